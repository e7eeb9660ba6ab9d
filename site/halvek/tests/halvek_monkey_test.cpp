// Random use of the Halvek window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/halvek/halvek_window.h"

namespace {

class HalvekProgram : public monkey::Program {
public:
    QWidget* start(monkey::Monkey&) override {
        window_ = std::make_unique<halvek::ui::HalvekWindow>();
        window_->show();
        return window_.get();
    }
    void stop() override { window_.reset(); }

private:
    std::unique_ptr<halvek::ui::HalvekWindow> window_;
};

}  // namespace

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "halvek", 2000, [] { return std::make_unique<HalvekProgram>(); });
}
