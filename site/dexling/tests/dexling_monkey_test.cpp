// Random use of the Dexling window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/dexling/dexling_window.h"

namespace {

class DexlingProgram : public monkey::Program {
public:
    QWidget* start(monkey::Monkey&) override {
        window_ = std::make_unique<dexling::ui::DexlingWindow>();
        window_->show();
        return window_.get();
    }
    void stop() override { window_.reset(); }

private:
    std::unique_ptr<dexling::ui::DexlingWindow> window_;
};

}  // namespace

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "dexling", 2000, [] { return std::make_unique<DexlingProgram>(); });
}
