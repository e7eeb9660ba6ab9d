#include "morvane/engine/engine.h"

namespace morvane {

RunResult DesignEngine::run() { return RunResult::incomplete; }
void DesignEngine::combinations() {}
void DesignEngine::neili(float&, float&, float&, float&, std::int16_t&) {}
void DesignEngine::knownConditions() {}
void DesignEngine::strengthSelection() {}
void DesignEngine::stabilitySelection() {}
void DesignEngine::closing() {}

}  // namespace morvane
