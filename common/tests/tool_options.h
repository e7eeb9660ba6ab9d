// What every command-line tool answers to --version and --help, checked alike for each tool.
// The test target defines SUITE_EXPECTED_VERSION as the build's project version.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace testtools {

// "<program> (engineering-calculators) <version>" and a line end.
inline std::string expectedVersionText(const std::string& program) {
    return program + " (engineering-calculators) " SUITE_EXPECTED_VERSION "\n";
}

// The help names --version and states each exit status after its "退出状态" heading.
inline void expectHelpStatesExitStatuses(const std::string& help, std::initializer_list<int> statuses) {
    EXPECT_NE(help.find("--version"), std::string::npos) << help;
    const std::size_t heading = help.find("退出状态");
    ASSERT_NE(heading, std::string::npos) << help;
    for (int status : statuses)
        EXPECT_NE(help.find(std::to_string(status) + " ", heading), std::string::npos) << status << "\n" << help;
}

}  // namespace testtools
