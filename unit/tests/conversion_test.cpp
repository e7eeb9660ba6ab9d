#include "unit/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int positionOf(const std::vector<std::string>& texts, const std::string& text) {
    auto it = std::find(texts.begin(), texts.end(), text);
    EXPECT_NE(it, texts.end()) << text;
    return static_cast<int>(it - texts.begin());
}

struct Row {
    std::int16_t index;
    const char* input;
    const char* from;
    const char* to;
    const char* expected;
};

void PrintTo(const Row& r, std::ostream* os) { *os << '"' << r.input << "\" " << r.from << " -> " << r.to; }

class Conversion : public testing::TestWithParam<Row> {};

}  // namespace

TEST_P(Conversion, ShowsTheTextOfValueTimesFactorOverFactor) {
    const Row& r = GetParam();
    unit::Converter converter;
    auto texts = converter.SelectCategory(r.index);
    ASSERT_TRUE(texts);
    double baseValue = 0;
    EXPECT_EQ(unit::recompute(converter, r.input, positionOf(*texts, r.from), positionOf(*texts, r.to), baseValue),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Conversion,
    testing::Values(Row{0, "1", "英尺(ft)", "米(m)", "0.3048"},
                    Row{3, "1", "年(a)", "天、日(d)", "365"},
                    Row{31, "100", "千米每时(km/h)", "米每秒(m/s)", "27.7777777777778"},
                    Row{0, "1", "米(m)", "光年", "1.0577248071986E-16"},
                    Row{0, "-2.5", "英尺(ft)", "英寸(in)", "-30"},
                    // the leading-number reading of what is typed
                    Row{0, "1 2", "米(m)", "米(m)", "12"}, Row{0, "1e3", "米(m)", "米(m)", "1000"},
                    Row{0, "1,5", "米(m)", "米(m)", "1"}, Row{0, "&H10", "米(m)", "米(m)", "16"},
                    Row{0, "&HFFFF", "米(m)", "米(m)", "-1"}, Row{0, "12abc", "米(m)", "米(m)", "12"},
                    Row{0, "", "米(m)", "米(m)", "0"}, Row{0, "abc", "米(m)", "米(m)", "0"}));

TEST(Conversion, BeyondTheRangeShowsOutOfRangeAndKeepsTheBaseValue) {
    unit::Converter converter;
    auto texts = converter.SelectCategory(0);
    ASSERT_TRUE(texts);
    const int metre = 0, angstrom = positionOf(*texts, "埃"), lightYear = positionOf(*texts, "光年");
    struct Case {
        const char* input;
        int from, to;
    };
    for (Case c : {Case{"1e400", metre, metre}, Case{"&H123456789", metre, metre}, Case{"1e300", lightYear, angstrom}}) {
        double baseValue = 7;
        EXPECT_EQ(unit::recompute(converter, c.input, c.from, c.to, baseValue), "超出范围") << c.input;
        EXPECT_EQ(baseValue, 7) << c.input;
    }
    // the product fits, only the quotient does not: the product is kept for the next output unit
    double baseValue = 0;
    EXPECT_EQ(unit::recompute(converter, "1e300", metre, angstrom, baseValue), "超出范围");
    EXPECT_EQ(baseValue, 1e300);
    EXPECT_EQ(unit::showResult(converter, baseValue, positionOf(*texts, "千米、公里(km)")), "1E+297");
}

TEST(Conversion, OutputUnitRedividesTheStoredBaseValue) {
    unit::Converter converter;
    auto texts = converter.SelectCategory(0);
    ASSERT_TRUE(texts);
    double baseValue = 0;
    EXPECT_EQ(unit::recompute(converter, "1", positionOf(*texts, "英尺(ft)"), 0, baseValue), "0.3048");
    EXPECT_EQ(baseValue, 0.3048);
    // 0.3048 / 0.0254 = 12.000000000000002, 15 digits
    EXPECT_EQ(unit::showResult(converter, baseValue, positionOf(*texts, "英寸(in)")), "12");
}

namespace {

// The conversion window's record after a quantity button, as the main window drives it.
struct Window {
    unit::Converter converter;
    unit::JsForm form{converter};
    void choose(std::int16_t index) {
        auto texts = converter.SelectCategory(index);
        ASSERT_TRUE(texts);
        form.quantityChosen(unit::catalogue()[index].caption, *texts);
    }
    void type(const char* text) {
        form.txtInput = text;
        form.txtInput_Change();
    }
};

}  // namespace

TEST(ConversionWindow, TypingSelectsTheFirstUnitOfBothListsAndConverts) {
    Window w;
    w.type("5");  // no quantity yet: nothing to select, nothing shown
    EXPECT_EQ(w.form.lstInput, -1);
    EXPECT_EQ(w.form.txtOutput, "");
    w.type("");
    w.choose(0);
    EXPECT_EQ(w.form.caption, "单位换算：长度");
    EXPECT_EQ(w.form.units.size(), 16u);
    EXPECT_EQ(w.form.lstInput, -1);
    EXPECT_EQ(w.form.lstOutput, -1);
    w.type("2");
    EXPECT_EQ(w.form.lstInput, 0);
    EXPECT_EQ(w.form.lstOutput, 0);
    EXPECT_EQ(w.form.txtOutput, "2");
    w.form.lstInput = 8;  // 英尺(ft)
    w.form.lstInput_Click();
    EXPECT_EQ(w.form.txtOutput, "0.6096");
    EXPECT_EQ(w.form.baseValue, 2 * 0.3048);
    // an output click divides the stored value again and does not read the input
    w.form.txtInput = "7";
    w.form.lstOutput = 9;  // 英寸(in)
    w.form.lstOutput_Click();
    EXPECT_EQ(w.form.txtOutput, "24");
}

TEST(ConversionWindow, AnInputUnitClickChoosesTheFirstOutputUnit) {
    Window w;
    w.choose(3);
    w.form.txtInput = "1";  // there already, no change event
    w.form.lstInput = 0;    // 年(a)
    w.form.lstInput_Click();
    EXPECT_EQ(w.form.lstOutput, 0);
    EXPECT_EQ(w.form.txtOutput, "1");
    EXPECT_EQ(w.form.baseValue, 8760.0);
}

TEST(ConversionWindow, ChoosingAQuantityEmptiesATypedInputAsAChangeOfIt) {
    Window w;
    w.choose(3);
    w.type("1");
    ASSERT_EQ(w.form.baseValue, 8760.0);
    // emptying "1" is a change: the empty text converts as 0 with the first units selected,
    // then the result text is emptied
    w.choose(0);
    EXPECT_EQ(w.form.lstInput, 0);
    EXPECT_EQ(w.form.lstOutput, 0);
    EXPECT_EQ(w.form.baseValue, 0.0);
    EXPECT_EQ(w.form.txtOutput, "");
    // an input that is empty already: no change, nothing selected
    w.choose(31);
    EXPECT_EQ(w.form.lstInput, -1);
    EXPECT_EQ(w.form.lstOutput, -1);
    EXPECT_EQ(w.form.units.size(), 3u);
}
