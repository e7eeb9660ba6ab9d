#include "common/console.h"
#include "site/takeoff/takeoff.h"

#include <iostream>

int main(int argc, char** argv) {
    common::holdStandardDescriptors();
    common::StandardOutput output;
    const int status = takeoff::runTakeoff(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    return output.finish("site-takeoff") ? status : takeoff::kExitUsage;
}
