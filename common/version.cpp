#include "common/version.h"

namespace common {

std::string_view suiteVersion() { return SUITE_VERSION; }

std::string versionText(std::string_view program) {
    std::string text(program);
    text += " (" SUITE_PACKAGE ") " SUITE_VERSION "\n";
    return text;
}

}  // namespace common
