// Random use of the Cotterm window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/cotterm/cotterm_window.h"

namespace {

class CottermProgram : public monkey::Program {
public:
    QWidget* start(monkey::Monkey&) override {
        window_ = std::make_unique<cotterm::ui::CottermWindow>();
        window_->show();
        return window_.get();
    }
    void stop() override { window_.reset(); }

private:
    std::unique_ptr<cotterm::ui::CottermWindow> window_;
};

}  // namespace

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "cotterm", 2000, [] { return std::make_unique<CottermProgram>(); });
}
