#include "unit/jinzhi.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* input;
    std::int16_t inBase, outBase;
    const char* inputAfter;
    const char* output;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << '"' << r.input << "\" " << r.inBase << "->" << r.outBase;
}

class NumberBase : public testing::TestWithParam<Row> {};

const std::string kAllOnes(32, '1');

}  // namespace

// The text taken as complete, as the command line reads it.
TEST_P(NumberBase, ReadsInTheInputBaseAndWritesInTheOutputBase) {
    const Row& r = GetParam();
    unit::JinzhiForm f;
    f.state.inBase = r.inBase;
    f.state.outBase = r.outBase;
    f.txtInput = r.input;
    f.txtOutput = "untouched";
    f.ReadInput();
    EXPECT_EQ(f.txtInput, r.inputAfter);
    EXPECT_EQ(f.txtOutput, r.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBase,
    testing::Values(
        Row{"255", 10, 16, "255", "FF"}, Row{"255", 10, 8, "255", "377"}, Row{"255", 10, 2, "255", "11111111"},
        Row{"10", 10, 10, "10", "10"}, Row{"10", 8, 10, "10", "8"}, Row{"10", 16, 10, "10", "16"},
        Row{"10", 2, 10, "10", "2"},
        // hexadecimal and octal through the 16/32-bit rule
        Row{"ff", 16, 10, "ff", "255"}, Row{"FF", 16, 10, "FF", "255"}, Row{"FFFF", 16, 10, "FFFF", "-1"},
        Row{"10000", 16, 10, "10000", "65536"}, Row{"7FFFFFFF", 16, 10, "7FFFFFFF", "2147483647"},
        Row{"FFFFFFFF", 16, 10, "FFFFFFFF", "-1"}, Row{"177777", 8, 10, "177777", "-1"},
        Row{"200000", 8, 10, "200000", "65536"}, Row{"1G", 16, 10, "1G", "1"}, Row{"8", 8, 10, "8", "0"},
        // negatives as the 32-bit pattern
        Row{"-1", 10, 16, "-1", "FFFFFFFF"}, Row{"-1", 10, 8, "-1", "37777777777"},
        Row{"-1", 10, 2, "-1", kAllOnes.c_str()}, Row{"-2147483648", 10, 16, "-2147483648", "80000000"},
        Row{"-2147483648", 10, 2, "-2147483648", "10000000000000000000000000000000"},
        Row{"0", 10, 2, "0", "0"}, Row{"1", 10, 2, "1", "1"},
        // the whole text, rounded halves to even, the range tested after rounding
        Row{"2.5", 10, 10, "2.5", "2"}, Row{"3.5", 10, 10, "3.5", "4"}, Row{"-2.5", 10, 10, "-2.5", "-2"},
        Row{"1,000", 10, 10, "1,000", "1000"}, Row{" 12 ", 10, 10, " 12 ", "12"},
        // "," only between thousands: "1,500" is 1500, "12,345.5" rounds to even
        Row{"1,500", 10, 16, "1,500", "5DC"}, Row{"12,345.5", 10, 10, "12,345.5", "12346"},
        Row{"-1,000,000", 10, 10, "-1,000,000", "-1000000"}, Row{"1,010", 2, 10, "1,010", "10"},
        // a literal is a number as a whole too
        Row{"&H10", 10, 10, "&H10", "16"}, Row{" &HFFFF ", 10, 16, " &HFFFF ", "FFFFFFFF"},
        Row{"2147483646.5", 10, 10, "2147483646.5", "2147483646"},
        Row{"-2147483648.5", 10, 10, "-2147483648.5", "-2147483648"},
        // errors: both fields to "0", the "0" read again in the output base
        Row{"", 10, 10, "0", "0"}, Row{"", 10, 16, "0", "0"}, Row{"", 10, 2, "0", "0"},
        Row{"abc", 10, 8, "0", "0"}, Row{"3000000000", 10, 16, "0", "0"},
        Row{"2147483647.5", 10, 10, "0", "0"}, Row{"abc", 2, 10, "0", "0"},
        Row{"123456789", 16, 10, "0", "0"}, Row{"40000000000", 8, 10, "0", "0"},
        // not numbers as a whole: a decimal comma, groups not of three, a blank inside
        Row{"1,5", 10, 10, "0", "0"}, Row{"1,50", 10, 16, "0", "0"}, Row{"1234,567", 10, 10, "0", "0"},
        Row{"25 0", 10, 10, "0", "0"}, Row{"1 0", 2, 10, "0", "0"}, Row{"1,01", 2, 10, "0", "0"},
        Row{"&H 10", 10, 10, "0", "0"},
        // an empty hexadecimal or octal text reads as 0 and stays empty
        Row{"", 16, 10, "", "0"}, Row{"", 8, 2, "", "0"},
        // binary digits are not checked; a minus sign counts as 0
        Row{"101", 2, 10, "101", "5"}, Row{"12", 2, 10, "12", "4"}, Row{"1111111111", 2, 10, "1111111111", "1023"},
        Row{"-101", 2, 10, "-101", "5"}, Row{"101", 2, 2, "101", "101"}));

// While typing, a text that more typing can make a number waits for it; any other error resets.
TEST(NumberBase, TypingWaitsForAnUnfinishedNumber) {
    struct Typed {
        const char* input;
        std::int16_t inBase;
        bool unfinished;
    };
    const Typed cases[] = {
        {"", 10, true}, {" ", 10, true}, {"-", 10, true}, {"+", 10, true}, {" -", 10, true},
        {"1,", 10, true}, {"1,2", 10, true}, {"1,23", 10, true}, {"12,345,", 10, true}, {".", 10, true},
        {"-.", 10, true}, {"2e", 10, true}, {"2E-", 10, true}, {"&", 10, true}, {"&H", 10, true},
        {"&o", 10, true}, {"", 2, true}, {"-", 2, true}, {"1,01", 2, true},
        // no number by typing on: reset
        {"x", 10, false}, {"-x", 10, false}, {"--", 10, false}, {"- ", 10, false}, {"1, ", 10, false},
        {"25 0", 10, false}, {"1234,", 10, false}, {"1,2345", 10, false}, {"&X", 10, false}, {"&H ", 10, false},
        {"2e5e", 10, false}, {"abc", 2, false},
        // already numbers, out of range: reset (more typing could only shrink them through an exponent)
        {"3000000000", 10, false}, {"&H123456789", 10, false},
    };
    for (const Typed& c : cases) {
        EXPECT_EQ(unit::isUnfinishedNumber(c.input, c.inBase), c.unfinished) << '"' << c.input << "\" " << c.inBase;
        unit::JinzhiForm f;
        f.state.inBase = c.inBase;
        f.state.outBase = 16;
        f.state.numValue = 99;
        f.txtInput = c.input;
        f.txtInput_Change();
        EXPECT_EQ(f.txtInput, c.unfinished ? c.input : "0") << c.input;
        EXPECT_EQ(f.txtOutput, c.unfinished ? "" : "0") << c.input;
        EXPECT_EQ(f.state.numValue, 0) << c.input;
    }
    // hexadecimal and octal texts are never unfinished: they read by their leading number
    for (std::int16_t base : {8, 16}) {
        EXPECT_FALSE(unit::isUnfinishedNumber("", base));
        EXPECT_FALSE(unit::isUnfinishedNumber("-", base));
    }
}

TEST(NumberBase, TypingANegativeNumberKeyByKey) {
    unit::JinzhiForm f;
    f.optOutput_Click(2);
    const std::pair<const char*, const char*> steps[] = {
        {"-", ""}, {"-5", "FFFFFFFB"}, {"-", ""}, {"", ""}, {"1", "1"}, {"1,", ""}, {"1,5", ""}, {"1,50", ""},
        {"1,500", "5DC"}, {"1,500x", "0"}};
    for (auto [typed, shown] : steps) {
        f.txtInput = typed;
        f.txtInput_Change();
        EXPECT_EQ(f.txtOutput, shown) << typed;
    }
    EXPECT_EQ(f.txtInput, "0");
    // an option click while the number is unfinished keeps it
    f.txtInput = "-";
    f.txtInput_Change();
    f.optInput_Click(3);
    EXPECT_EQ(f.txtInput, "-");
    EXPECT_EQ(f.txtOutput, "");
}

TEST(NumberBase, RecoveryReadsTheZeroAgain) {
    unit::JinzhiForm f;
    f.state.outBase = 16;
    f.state.numValue = 99;
    f.txtInput = "abc";
    f.txtInput_Change();
    EXPECT_EQ(f.state.numValue, 0);
    EXPECT_EQ(f.txtInput, "0");
    EXPECT_EQ(f.txtOutput, "0");
    // what the recovery leaves reads as itself: reading it once more changes nothing
    const unit::JinzhiForm after = f;
    f.txtInput_Change();
    EXPECT_EQ(f.txtInput, after.txtInput);
    EXPECT_EQ(f.txtOutput, after.txtOutput);
    EXPECT_EQ(f.state.numValue, after.state.numValue);
}

TEST(NumberBase, OptionsSetTheBaseAndConvertTheTextAlreadyThere) {
    unit::JinzhiForm f;
    EXPECT_EQ(f.optInput, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(f.txtOutput, "");  // loading converts nothing
    f.txtInput = "10";
    f.txtInput_Change();
    EXPECT_EQ(f.txtOutput, "10");
    const std::pair<int, const char*> asRead[] = {{1, "8"}, {2, "16"}, {3, "2"}, {0, "10"}};
    for (auto [index, shown] : asRead) {
        f.optInput_Click(index);
        EXPECT_EQ(f.txtOutput, shown) << index;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.optInput[i], i == index) << index;
        EXPECT_EQ(f.optOutput[0], true);
    }
    f.optOutput_Click(2);
    EXPECT_EQ(f.state.outBase, 16);
    EXPECT_EQ(f.optOutput, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(f.txtOutput, "A");
}

TEST(NumberBase, InputBaseSetsTheTypingLimit) {
    unit::JinzhiForm f;
    for (auto [base, limit] : {std::pair{10, 0}, std::pair{8, 8}, std::pair{16, 8}, std::pair{2, 10}}) {
        f.state.inBase = static_cast<std::int16_t>(base);
        f.txtInput.assign(1, '1');
        f.txtInput_Change();
        EXPECT_EQ(f.inputMaxLength, limit) << base;
    }
    EXPECT_EQ(unit::baseOfIndex(0), 10);
    EXPECT_EQ(unit::baseOfIndex(1), 8);
    EXPECT_EQ(unit::baseOfIndex(2), 16);
    EXPECT_EQ(unit::baseOfIndex(3), 2);
}
