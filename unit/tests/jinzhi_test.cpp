#include "unit/jinzhi.h"

#include <gtest/gtest.h>

namespace {

// The window as ReadInput sees it: setting the input text is a change and reads it again.
class FakeView : public unit::JinzhiView {
public:
    unit::JinzhiState state;
    std::string input, output = "untouched";
    int maxLength = -1;
    int reads = 0;

    std::string inputText() const override { return input; }
    void setInputText(const std::string& text) override {
        if (text == input) return;
        input = text;
        read();
    }
    void setOutputText(const std::string& text) override { output = text; }
    void setInputMaxLength(int length) override { maxLength = length; }
    void read() {
        ++reads;
        unit::ReadInput(state, *this);
    }
};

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

TEST_P(NumberBase, ReadsInTheInputBaseAndWritesInTheOutputBase) {
    const Row& r = GetParam();
    FakeView v;
    v.state.inBase = r.inBase;
    v.state.outBase = r.outBase;
    v.input = r.input;
    v.read();
    EXPECT_EQ(v.input, r.inputAfter);
    EXPECT_EQ(v.output, r.output);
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
        Row{"2147483646.5", 10, 10, "2147483646.5", "2147483646"},
        Row{"-2147483648.5", 10, 10, "-2147483648.5", "-2147483648"},
        // errors: both fields to "0", the "0" read again in the output base
        Row{"", 10, 10, "0", "0"}, Row{"", 10, 16, "0", "0"}, Row{"", 10, 2, "0", "0"},
        Row{"abc", 10, 8, "0", "0"}, Row{"3000000000", 10, 16, "0", "0"},
        Row{"2147483647.5", 10, 10, "0", "0"}, Row{"abc", 2, 10, "0", "0"},
        Row{"123456789", 16, 10, "0", "0"}, Row{"40000000000", 8, 10, "0", "0"},
        // an empty hexadecimal or octal text reads as 0 and stays empty
        Row{"", 16, 10, "", "0"}, Row{"", 8, 2, "", "0"},
        // binary digits are not checked; a minus sign counts as 0
        Row{"101", 2, 10, "101", "5"}, Row{"12", 2, 10, "12", "4"}, Row{"1111111111", 2, 10, "1111111111", "1023"},
        Row{"-101", 2, 10, "-101", "5"}, Row{"101", 2, 2, "101", "101"}));

TEST(NumberBase, RecoveryReadsTheZeroAgain) {
    FakeView v;
    v.state.outBase = 16;
    v.state.numValue = 99;
    v.input = "abc";
    v.read();
    EXPECT_EQ(v.reads, 2);
    EXPECT_EQ(v.state.numValue, 0);
    EXPECT_EQ(v.input, "0");
    EXPECT_EQ(v.output, "0");
}

TEST(NumberBase, InputBaseSetsTheTypingLimit) {
    FakeView v;
    for (auto [base, limit] : {std::pair{10, 0}, std::pair{8, 8}, std::pair{16, 8}, std::pair{2, 10}}) {
        v.state.inBase = static_cast<std::int16_t>(base);
        v.input.assign(1, '1');
        v.read();
        EXPECT_EQ(v.maxLength, limit) << base;
    }
    EXPECT_EQ(unit::baseOfIndex(0), 10);
    EXPECT_EQ(unit::baseOfIndex(1), 8);
    EXPECT_EQ(unit::baseOfIndex(2), 16);
    EXPECT_EQ(unit::baseOfIndex(3), 2);
}
