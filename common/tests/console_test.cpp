// Texts named in messages on a terminal.
#include "common/console.h"

#include <gtest/gtest.h>

TEST(EscapeControls, ShowsWhatCouldDriveATerminalAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"管道外径（MM）, item 1", "管道外径（MM）, item 1"},
        {"列\x1b[31m红\x1b]0;title\x07", "列\\x1b[31m红\\x1b]0;title\\x07"},
        {"a\tb\r\nc", "a\\x09b\\x0d\\x0ac"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x7f", "\\x7f"},
        {"\xC2\x9B" "2J", "\\xc2\\x9b2J"},       // C1 CSI as UTF-8
        {"\x9B" "2J", "\\x9b2J"},                // and as a lone byte
        {"\xFF\xFE", "\\xff\\xfe"},              // no UTF-8
        {"\xC0\xAF", "\\xc0\\xaf"},              // an overlong '/'
        {"\xE4\xB8", "\\xe4\\xb8"},              // cut short
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},     // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xC2\xA0", "\xC2\xA0"},                // the first character after C1 stays
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(common::escapeControls(text), shown) << shown;
}
