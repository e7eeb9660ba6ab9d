#include "common/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

using namespace common;

struct ReadCase {
    const char* text;
    double value;
    bool overflow;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LeadingNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
    const ReadCase& c = GetParam();
    NumberReading r = readLeadingNumber(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.overflow, c.overflow) << '"' << c.text << '"';
    EXPECT_EQ(leadingNumber(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, LeadingNumber, testing::Values(
    ReadCase{"250", 250, false},
    ReadCase{"1 2", 12, false},            // blanks inside the digits are skipped
    ReadCase{" \t1\n2 3", 123, false},
    ReadCase{"1\r2", 1, false},            // a carriage return ends the number
    ReadCase{"1e3", 1000, false},
    ReadCase{"1E+3", 1000, false},
    ReadCase{"2.5e-2", 0.025, false},
    ReadCase{"1e", 1, false},
    ReadCase{"1e+", 1, false},
    ReadCase{"1,5", 1, false},
    ReadCase{"12abc", 12, false},
    ReadCase{"7.2m", 7.2, false},
    ReadCase{"-2.5", -2.5, false},
    ReadCase{"- 2.5", -2.5, false},
    ReadCase{"+4", 4, false},
    ReadCase{".5", 0.5, false},
    ReadCase{"5.", 5, false},
    ReadCase{"1.2.3", 1.2, false},
    ReadCase{"", 0, false},
    ReadCase{"abc", 0, false},
    ReadCase{"-", 0, false},
    ReadCase{".", 0, false},
    ReadCase{"e5", 0, false},
    ReadCase{"１２", 0, false},            // full-width digits are not digits
    ReadCase{"&H10", 16, false},
    ReadCase{"&h10", 16, false},
    ReadCase{"&HFFFF", -1, false},         // 16-bit two's complement
    ReadCase{"&H8000", -32768, false},
    ReadCase{"&H7FFF", 32767, false},
    ReadCase{"&H10000", 65536, false},     // beyond 16 bits: a 32-bit value
    ReadCase{"&HFFFFFFFF", -1, false},
    ReadCase{"&H80000000", -2147483648.0, false},
    ReadCase{"&H100000000", 0, true},      // beyond 32 bits
    ReadCase{"&O177777", -1, false},
    ReadCase{"&o17", 15, false},
    ReadCase{"&O18", 1, false},            // 8 is no octal digit
    ReadCase{"&H", 0, false},
    ReadCase{"&X1", 0, false},
    ReadCase{"1e400", 0, true},
    ReadCase{"-1e400", 0, true},
    ReadCase{"1e-400", 0, false}));

TEST(LeadingNumber, EndMarksWhereTheNumberStops) {
    EXPECT_EQ(readLeadingNumber("12abc").end, 2u);
    EXPECT_EQ(readLeadingNumber(" 7.2 ").end, 4u);
    EXPECT_EQ(readLeadingNumber("1e+").end, 1u);
    EXPECT_EQ(readLeadingNumber("&H1F ").end, 4u);
    EXPECT_FALSE(readLeadingNumber("abc").found);
    EXPECT_TRUE(readLeadingNumber("0").found);
}

struct WholeCase {
    const char* text;
    WholeStatus status;
    double value;
};
void PrintTo(const WholeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class WholeNumberReading : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberReading, AcceptsOnlyACompleteNumber) {
    const WholeCase& c = GetParam();
    WholeNumber w = readWholeNumber(c.text);
    EXPECT_EQ(w.status, c.status) << '"' << c.text << '"';
    if (c.status == WholeStatus::ok) {
        EXPECT_EQ(w.value, c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(isWholeNumber(c.text), c.status == WholeStatus::ok);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeNumberReading, testing::Values(
    WholeCase{"10", WholeStatus::ok, 10},
    WholeCase{"  -2.5\t", WholeStatus::ok, -2.5},
    WholeCase{"+3", WholeStatus::ok, 3},
    WholeCase{"1,000", WholeStatus::ok, 1000},
    WholeCase{"1,234,567.5", WholeStatus::ok, 1234567.5},
    WholeCase{"12,345.5", WholeStatus::ok, 12345.5},
    WholeCase{"-1,500e2", WholeStatus::ok, -150000},
    WholeCase{"1,5", WholeStatus::notANumber, 0},          // a decimal comma, not thousands
    WholeCase{"1,50", WholeStatus::notANumber, 0},
    WholeCase{"1,5000", WholeStatus::notANumber, 0},
    WholeCase{"1234,567", WholeStatus::notANumber, 0},     // a first group of four digits
    WholeCase{"1,,000", WholeStatus::notANumber, 0},
    WholeCase{"25 0", WholeStatus::notANumber, 0},
    WholeCase{".5", WholeStatus::ok, 0.5},
    WholeCase{"5.", WholeStatus::ok, 5},
    WholeCase{"1e3", WholeStatus::ok, 1000},
    WholeCase{"2.5E-1", WholeStatus::ok, 0.25},
    WholeCase{",5", WholeStatus::notANumber, 0},
    WholeCase{"5,", WholeStatus::notANumber, 0},
    WholeCase{"1.5,0", WholeStatus::notANumber, 0},
    WholeCase{"1 2", WholeStatus::notANumber, 0},
    WholeCase{"12abc", WholeStatus::notANumber, 0},
    WholeCase{"1e", WholeStatus::notANumber, 0},
    WholeCase{"&H10", WholeStatus::ok, 16},
    WholeCase{" &hFFFF ", WholeStatus::ok, -1},
    WholeCase{"&O17", WholeStatus::ok, 15},
    WholeCase{"&O18", WholeStatus::notANumber, 0},
    WholeCase{"&H 10", WholeStatus::notANumber, 0},
    WholeCase{"&H", WholeStatus::notANumber, 0},
    WholeCase{"-&H10", WholeStatus::notANumber, 0},
    WholeCase{"&H100000000", WholeStatus::overflow, 0},
    WholeCase{"", WholeStatus::notANumber, 0},
    WholeCase{"   ", WholeStatus::notANumber, 0},
    WholeCase{"-", WholeStatus::notANumber, 0},
    WholeCase{".", WholeStatus::notANumber, 0},
    WholeCase{"放坡系数", WholeStatus::notANumber, 0},
    WholeCase{"1e400", WholeStatus::overflow, 0}));

// A field read later by the leading-number rule takes a text only when both rules agree.
TEST(FieldNumber, RefusesATextWhoseLeadingNumberDiffers) {
    EXPECT_EQ(readFieldNumber("120").value, 120);
    EXPECT_EQ(readFieldNumber(" &H10 ").value, 16);
    EXPECT_EQ(readFieldNumber("0,000").value, 0);          // leads with 0 and is 0
    EXPECT_FALSE(readFieldNumber("1,500").ok());            // leads with 1
    EXPECT_FALSE(readFieldNumber("12,345.5").ok());
    EXPECT_FALSE(readFieldNumber("7 2").ok());
    EXPECT_EQ(readFieldNumber("1e400").status, WholeStatus::overflow);
}

struct TextCase {
    double value;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class DoubleText : public testing::TestWithParam<TextCase> {};
TEST_P(DoubleText, Keeps15SignificantDigits) { EXPECT_EQ(toText(GetParam().value), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Table, DoubleText, testing::Values(
    TextCase{0.12, "0.12"},
    TextCase{-0.12, "-0.12"},
    TextCase{double(7.2f), "7.19999980926514"},
    TextCase{7.2, "7.2"},
    TextCase{942.477796076937, "942.477796076937"},
    TextCase{2358.95054844, "2358.95054844"},
    TextCase{100, "100"},
    TextCase{-3, "-3"},
    TextCase{0, "0"},
    TextCase{-0.0, "0"},
    TextCase{0.0001, "0.0001"},
    TextCase{0.00001, "1E-05"},
    TextCase{-0.00001, "-1E-05"},
    TextCase{1.05772480413653e-16, "1.05772480413653E-16"},
    TextCase{999999999999999, "999999999999999"},
    TextCase{1e15, "1E+15"},
    TextCase{9.4607304725808e15, "9.4607304725808E+15"},
    TextCase{1e100, "1E+100"},
    TextCase{0.1 + 0.2, "0.3"},
    TextCase{2.0 / 3, "0.666666666666667"}));

TEST(FloatText, Keeps7SignificantDigits) {
    EXPECT_EQ(toText(7.2f), "7.2");
    EXPECT_EQ(toText(0.12f), "0.12");
    EXPECT_EQ(toText(-43.26f), "-43.26");
    EXPECT_EQ(toText(1234567.0f), "1234567");
    EXPECT_EQ(toText(1e7f), "1E+07");
    EXPECT_EQ(toText(17.90123f), "17.90123");
    EXPECT_EQ(toText(2.0f / 3), "0.6666667");
    EXPECT_EQ(toText(-0.0f), "0");
}

// A saved 32-bit value must open showing what was saved. Seven digits are enough for the typed
// values of every design; near a power of ten they are coarser than the 32-bit grid, and the
// saved text then carries the digits that pin the value down.
TEST(FloatText, SavedTextReadsBackShowingTheSame) {
    EXPECT_EQ(toSavedText(7.2f), "7.2");
    EXPECT_EQ(toSavedText(-43.26f), "-43.26");
    EXPECT_EQ(toSavedText(1e7f), "1E+07");
    const float nearPowerOfTen = 1.0000001803302931e+28f;  // found by the design-file fuzzer
    ASSERT_EQ(toText(nearPowerOfTen), "1E+28");
    EXPECT_EQ(toText(static_cast<float>(leadingNumber("1E+28"))), "9.999999E+27");
    EXPECT_EQ(toSavedText(nearPowerOfTen), "1.0000002E+28");
    EXPECT_EQ(toSavedText(std::numeric_limits<float>::infinity()), kOutOfRange);

    // Every 32-bit value around every power of ten, where the two grids meet, and random ones.
    int longer = 0;
    const auto check = [&](float v) {
        const std::string saved = toSavedText(v);
        EXPECT_EQ(toText(static_cast<float>(leadingNumber(saved))), toText(v)) << saved;
        if (saved != toText(v)) ++longer;
    };
    for (int k = -37; k <= 38; ++k) {
        float v = static_cast<float>(std::pow(10.0, k));
        for (int i = 0; i < 64; ++i) v = std::nextafter(v, 0.0f);
        for (int i = 0; i < 128; ++i, v = std::nextafter(v, std::numeric_limits<float>::max())) check(v);
    }
    std::mt19937 bits(20261216);
    for (int i = 0; i < 100000; ++i) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (std::isfinite(v)) check(v);
    }
    EXPECT_GT(longer, 0);  // the sweep met the case it is about
}

TEST(IntegerText, KeepsAllDigits) {
    EXPECT_EQ(toText(8968450549LL), "8968450549");
    EXPECT_EQ(toText(-32768), "-32768");
    EXPECT_EQ(toText(0LL), "0");
}

TEST(NonFiniteText, NeverShowsInfOrNan) {
    EXPECT_EQ(toText(std::numeric_limits<double>::infinity()), kOutOfRange);
    EXPECT_EQ(toText(std::numeric_limits<float>::quiet_NaN()), kOutOfRange);
    EXPECT_EQ(fixedText(-std::numeric_limits<double>::infinity(), 2), kOutOfRange);
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.text; }

class FixedPattern : public testing::TestWithParam<FixedCase> {};
TEST_P(FixedPattern, RoundsHalfAwayFromZero) {
    EXPECT_EQ(fixedText(GetParam().value, GetParam().decimals), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, FixedPattern, testing::Values(
    FixedCase{184.9216, 3, "184.922"},
    FixedCase{86.0852, 3, "86.085"},
    FixedCase{98.8364, 3, "98.836"},
    FixedCase{double(0.33f), 2, "0.33"},
    FixedCase{0, 2, "0.00"},
    FixedCase{0.5, 0, "1"},
    FixedCase{2.675, 2, "2.68"},
    FixedCase{-2.675, 2, "-2.68"},
    FixedCase{0.0005, 3, "0.001"},
    FixedCase{0.0004, 3, "0.000"},
    FixedCase{-0.0004, 3, "0.000"},
    FixedCase{9.9996, 3, "10.000"},
    FixedCase{123456.789, 2, "123456.79"},
    FixedCase{1e-9, 2, "0.00"},
    FixedCase{1e20, 1, "100000000000000000000.0"}));

TEST(Floor, RoundsTowardMinusInfinity) {
    EXPECT_EQ(floor2(-1.234), -1.24);
    EXPECT_EQ(floor2(1.239), 1.23);
    EXPECT_EQ(floor3(2.71828), 2.718);
    EXPECT_EQ(floor3(-2.71828), -2.719);
    EXPECT_EQ(floor2(5.0), 5.0);
}

TEST(Floor, A32BitValueIsFlooredFromItsWidening) {
    // The float nearest 43.26 lies just below it, so flooring lowers it by one hundredth.
    EXPECT_EQ(floor2(43.26f), 43.25f);
    EXPECT_EQ(floor2(47.8f), 47.79f);
    EXPECT_EQ(floor2(-1.234f), -1.24f);
    EXPECT_EQ(floor2(0.5f), 0.5f);
    EXPECT_EQ(floor3(0.125f), 0.125f);
    static_assert(std::is_same_v<decltype(floor2(1.0f)), float>);
    static_assert(std::is_same_v<decltype(floor3(1.0)), double>);
}
