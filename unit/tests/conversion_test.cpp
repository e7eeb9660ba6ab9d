#include "unit/conversion.h"
#include "unit/modmain.h"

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
    auto texts = unit::SelectCategory(r.index);
    ASSERT_TRUE(texts);
    double baseValue = 0;
    EXPECT_EQ(unit::recompute(r.input, positionOf(*texts, r.from), positionOf(*texts, r.to), baseValue), r.expected);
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
    auto texts = unit::SelectCategory(0);
    ASSERT_TRUE(texts);
    const int metre = 0, angstrom = positionOf(*texts, "埃"), lightYear = positionOf(*texts, "光年");
    struct Case {
        const char* input;
        int from, to;
    };
    for (Case c : {Case{"1e400", metre, metre}, Case{"&H123456789", metre, metre}, Case{"1e300", lightYear, angstrom}}) {
        double baseValue = 7;
        EXPECT_EQ(unit::recompute(c.input, c.from, c.to, baseValue), "超出范围") << c.input;
        EXPECT_EQ(baseValue, 7) << c.input;
    }
    // the product fits, only the quotient does not: the product is kept for the next output unit
    double baseValue = 0;
    EXPECT_EQ(unit::recompute("1e300", metre, angstrom, baseValue), "超出范围");
    EXPECT_EQ(baseValue, 1e300);
    EXPECT_EQ(unit::showResult(baseValue, positionOf(*texts, "千米、公里(km)")), "1E+297");
}

TEST(Conversion, OutputUnitRedividesTheStoredBaseValue) {
    auto texts = unit::SelectCategory(0);
    ASSERT_TRUE(texts);
    double baseValue = 0;
    EXPECT_EQ(unit::recompute("1", positionOf(*texts, "英尺(ft)"), 0, baseValue), "0.3048");
    EXPECT_EQ(baseValue, 0.3048);
    // 0.3048 / 0.0254 = 12.000000000000002, 15 digits
    EXPECT_EQ(unit::showResult(baseValue, positionOf(*texts, "英寸(in)")), "12");
}
