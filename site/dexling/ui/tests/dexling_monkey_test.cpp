// Random use of the Dexling window (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "site/dexling/ui/dexling_window.h"

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "dexling", 2000,
                       [] { return std::make_unique<monkey::WindowProgram<dexling::ui::DexlingWindow>>(); });
}
