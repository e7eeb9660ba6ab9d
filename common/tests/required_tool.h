// A test that needs a program which scripts/bootstrap installs (pdftotext, soffice, ...). On CI
// (CI set, not "0" or "false") its absence fails the test, naming the program: a test that skips
// there would pass unseen on a machine the bootstrap left short. Elsewhere it skips with a message.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace testtools {

inline bool onPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (true) {
        const std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + std::string(program);
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        dirs.remove_prefix(colon + 1);
    }
}

inline bool onCi() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string_view(ci) != "0" && std::string_view(ci) != "false";
}

inline std::string missingTool(std::string_view program) {
    return std::string(program) + " is not installed (scripts/bootstrap installs it): this check did not run";
}

}  // namespace testtools

// GoogleTest: fails on CI, else skips, when `program` is not on PATH.
#define SUITE_REQUIRE_TOOL(program)                                                      \
    do {                                                                                 \
        if (!::testtools::onPath(program)) {                                             \
            if (::testtools::onCi()) FAIL() << ::testtools::missingTool(program);        \
            GTEST_SKIP() << ::testtools::missingTool(program);                           \
        }                                                                                \
    } while (0)

// Qt Test: the same.
#define SUITE_QREQUIRE_TOOL(program)                                                     \
    do {                                                                                 \
        if (!::testtools::onPath(program)) {                                             \
            if (::testtools::onCi()) QFAIL(::testtools::missingTool(program).c_str());   \
            QSKIP(::testtools::missingTool(program).c_str());                            \
        }                                                                                \
    } while (0)
