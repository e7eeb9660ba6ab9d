// Random use of the Halvek window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/halvek/ui/halvek_window.h"

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "halvek", 2000,
                       [] { return std::make_unique<monkey::WindowProgram<halvek::ui::HalvekWindow>>(); });
}
