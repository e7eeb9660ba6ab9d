// Splits a report into its lines, checking that every line ends in CR LF and that no line
// holds a stray CR or LF of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace morvane::testing {

inline std::vector<std::string> reportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t crlf = report.find("\r\n", start);
        if (crlf == std::string::npos) {
            ADD_FAILURE() << "last line has no CR LF: " << report.substr(start);
            lines.push_back(report.substr(start));
            break;
        }
        std::string l = report.substr(start, crlf - start);
        EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "stray CR/LF in: " << l;
        lines.push_back(l);
        start = crlf + 2;
    }
    return lines;
}

// Index of the first line equal to `wanted` at or after `from`; -1 when absent.
inline int findLine(const std::vector<std::string>& lines, const std::string& wanted, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == wanted) return i;
    return -1;
}

// The lines from `from` on, `count` of them (fewer when the report ends first).
inline std::vector<std::string> linesAt(const std::vector<std::string>& lines, int from, int count) {
    std::vector<std::string> out;
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()) && count > 0; ++i, --count)
        out.push_back(lines[i]);
    return out;
}

// The hand-worked report lines kept in tests/data/<name>.txt, one line each, without CR LF.
inline std::vector<std::string> expectedLines(const std::string& name) {
    const auto path = std::filesystem::path(MORVANE_ENGINE_TEST_DATA) / (name + ".txt");
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace morvane::testing
