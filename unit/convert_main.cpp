#include "common/console.h"
#include "unit/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    common::holdStandardDescriptors();
    common::StandardOutput output;
    const int status = unit::runUnitConvert(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    return output.finish("unit-convert") ? status : unit::kExitUsage;
}
