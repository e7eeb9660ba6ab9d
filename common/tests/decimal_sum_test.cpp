// Totals as a hand adds the printed column: exact decimal sums, written by the numbers' rules.
#include "common/decimal_sum.h"

#include "common/numtext.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

common::DecimalSum sumOf(std::initializer_list<const char*> texts) {
    common::DecimalSum s;
    for (const char* t : texts) EXPECT_TRUE(s.add(t)) << t;
    return s;
}

}  // namespace

TEST(DecimalSum, AddsTheShownDigitsExactlyAndRoundsOnlyTheTotal) {
    struct Case {
        std::initializer_list<const char*> column;
        const char* total;
    };
    const Case cases[] = {
        // the README's spiral bars and pipes: 2360934.50988659205 and 11309.733552923244 exactly
        {{"2358.95054844102", "2358.95054844103", "2356216.60878971"}, "2360934.50988659"},
        {{"942.477796076937", "942.477796076937", "9424.77796076937"}, "11309.7335529232"},
        {{"3331.42834451796", "3331.42834451797", "2365676.38675048"}, "2372339.24343952"},
        {{"3.1415916", "25.1123124546", "624.3913305"}, "652.6452345546"},
        // a tie at the sixteenth digit goes away from zero, on either side
        {{"0.123456789012345", "0.0000000000000005"}, "0.123456789012346"},
        {{"-0.123456789012345", "-0.0000000000000005"}, "-0.123456789012346"},
        {{"5", "-7.25"}, "-2.25"},
        {{"2.5", "-2.5"}, "0"},
        {{"1E+15", "1"}, "1E+15"},
        {{"999999999999999", "1"}, "1E+15"},
        {{"5E-05", "5E-05"}, "0.0001"},
        {{"1E-05", "2E-05"}, "3E-05"},
        {{"1E+300", "1E-300", "-1E+300"}, "1E-300"},
        {{"1.7E+308", "1.7E+308"}, common::kOutOfRange},
        {{"1.7E+308", "1.7E+308", "-1.7E+308"}, "1.7E+308"},
        {{}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(sumOf(c.column).text(), c.total) << c.total;
}

// A total no window shows keeps every digit of the exact sum; up to 15 it reads as text() does.
TEST(DecimalSum, ExactTextKeepsEveryDigit) {
    struct Case {
        std::initializer_list<const char*> column;
        const char* total;
    };
    const Case cases[] = {
        {{"2358.95054844102", "2358.95054844103", "2356216.60878971"}, "2360934.50988659205"},
        {{"942.477796076937", "942.477796076937", "9424.77796076937"}, "11309.733552923244"},
        {{"0.123456789012345", "0.0000000000000005"}, "0.1234567890123455"},
        {{"-0.123456789012345", "-0.0000000000000005"}, "-0.1234567890123455"},
        {{"3.1415916", "25.1123124546", "624.3913305"}, "652.6452345546"},
        {{"999999999999999", "1"}, "1E+15"},
        {{"999999999999999", "2.5"}, "1000000000000001.5"},
        {{"1E+300", "1E-300", "-1E+300"}, "1E-300"},
        {{"1E+20", "3"}, "100000000000000000003"},
        {{"1.5E-05", "1E-20"}, "1.500000000000001E-05"},
        {{"1.7E+308", "1.7E+308"}, common::kOutOfRange},
        {{"2.5", "-2.5"}, "0"},
        {{}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(sumOf(c.column).exactText(), c.total) << c.total;
}

TEST(DecimalSum, FixedDecimalsAsTheWindowsWriteThem) {
    EXPECT_EQ(sumOf({"0.333", "0.333", "0.333"}).fixed(3), "0.999");
    EXPECT_EQ(sumOf({"184.922", "24.000", "219.394", "106.920"}).fixed(3), "535.236");
    EXPECT_EQ(sumOf({"0.0005"}).fixed(3), "0.001");
    EXPECT_EQ(sumOf({"-0.0004"}).fixed(3), "0.000");
    EXPECT_EQ(sumOf({"1.5", "-1.5"}).fixed(2), "0.00");
}

// A million rows: the sum of 64-bit values is off in its last shown digits, the exact one not.
TEST(DecimalSum, AMillionRowsAddUpToTheLastDigit) {
    common::DecimalSum exact;
    double binary = 0;
    for (int i = 0; i < 1000000; ++i) {
        exact.add("0.1");
        exact.add("3.1415916");
        binary += 0.1 + 3.1415916;
    }
    EXPECT_EQ(exact.text(), "3241591.6");
    EXPECT_NE(common::toText(binary), "3241591.6");
}

TEST(DecimalSum, OnlyNumbersAsTheSuiteWritesThemAreAdded) {
    common::DecimalSum s = sumOf({"1.25"});
    for (const char* text : {"", "超出范围", "1,500", "&H10", "1e", "--1", "+1", "1.2.3", " 1", "1E+9999", "1E-9999",
                             "inf", "nan"})
        EXPECT_FALSE(s.add(text)) << text;
    EXPECT_EQ(s.text(), "1.25");
}
