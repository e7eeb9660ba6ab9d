#include "common/console.h"
#include "site/takeoff/descriptor_input.h"
#include "site/takeoff/takeoff.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // A closed standard input is a table that cannot be read, not an empty one: known before the
    // descriptor is taken by /dev/null.
    const bool inputClosed = ::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF;
    common::holdStandardDescriptors();
    common::StandardOutput output;
    takeoff::DescriptorInput input(STDIN_FILENO);
    if (inputClosed) input.fail(EBADF);
    std::istream standardInput(&input);
    const int status =
        takeoff::runTakeoff(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, standardInput);
    return output.finish("site-takeoff") ? status : takeoff::kExitUsage;
}
