#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/run_design.h"

namespace morvane {

void DesignEngine::digitalinput() { unreadable_ = readInputs(in, window_); }

void DesignEngine::setLabout(const std::string& text) {
    labout_ = text;
    host.setLabout(labout_);
}

void DesignEngine::appendLabout(const std::string& text) {
    labout_ += text;
    host.setLabout(labout_);
}

}  // namespace morvane
