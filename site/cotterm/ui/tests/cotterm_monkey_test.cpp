// Random use of the Cotterm window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/cotterm/ui/cotterm_window.h"

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "cotterm", 2000,
                       [] { return std::make_unique<monkey::WindowProgram<cotterm::ui::CottermWindow>>(); });
}
