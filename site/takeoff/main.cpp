#include "site/takeoff/takeoff.h"

#include <iostream>

int main(int argc, char** argv) {
    return takeoff::runTakeoff(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
