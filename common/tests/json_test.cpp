#include "common/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Json, numbers_read_back_and_never_show_infinity) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{1048.17, "1048.17"}, Case{0.5, "0.5"}, Case{-2.25, "-2.25"}, Case{215, "215"},
                          Case{-0.0, "0"}, Case{1e20, "1e+20"}, Case{1.0 / 3, "0.3333333333333333"},
                          Case{std::numeric_limits<double>::infinity(), "null"}, Case{std::nan(""), "null"}})
        EXPECT_EQ(common::jsonNumber(c.value), c.text) << c.text;
    // A 32-bit field keeps its own shortest form.
    EXPECT_EQ(common::jsonNumber(7.2f), "7.2");
    EXPECT_EQ(common::jsonNumber(static_cast<double>(7.2f)), "7.199999809265137");
}

TEST(Json, strings_escape_quotes_backslashes_and_controls) {
    EXPECT_EQ(common::jsonString("檩条\"C\"\\\r\n\t\x01"), "\"檩条\\\"C\\\"\\\\\\r\\n\\t\\u0001\"");
    EXPECT_EQ(common::jsonString("a\"b\\c\nd\re\tf\x01名"), "\"a\\\"b\\\\c\\nd\\re\\tf\\u0001名\"");
}

}  // namespace
