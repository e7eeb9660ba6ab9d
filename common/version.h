// The suite's name and version as every command-line tool's --version prints them. The version
// is the top CMakeLists.txt's project version, the one the Debian package carries.
#pragma once

#include <string>
#include <string_view>

namespace common {

std::string_view suiteVersion();

// "<program> (engineering-calculators) <version>" and a line end, as GNU tools word it.
std::string versionText(std::string_view program);

}  // namespace common
