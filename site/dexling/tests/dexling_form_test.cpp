#include "site/dexling/dexling_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using dexling::DexlingForm;

namespace {

// A loaded window with the user's typing replayed field by field, as the change events come.
class Dexling : public testing::Test {
protected:
    DexlingForm f;
    void SetUp() override { f.onLoad(); }
    void type(int i, const std::string& t) {
        f.text[i] = t;
        f.onTextChanged(i);
    }
    void choose(int soilClass, int method) {
        f.Combo1 = soilClass;
        f.onCombo1Click();
        f.Combo2 = method;
        f.onCombo2Click();
    }
    void expectCoefficients(const std::string& c) {
        for (int i = 5; i <= 8; ++i) EXPECT_EQ(f.text[i], c) << "Text" << i;
    }
    void expectNoResults() {
        for (int i = 9; i <= 11; ++i) EXPECT_EQ(f.text[i], "") << "Text" << i;
    }
};

}  // namespace

TEST_F(Dexling, StartsWithTheTableAndEmptyResults) {
    EXPECT_TRUE(f.Option1);
    EXPECT_FALSE(f.Option2);
    EXPECT_EQ(f.Combo1, 0);
    EXPECT_EQ(f.Combo2, 0);
    ASSERT_EQ(f.Combo1Items.size(), 4u);
    EXPECT_EQ(f.Combo1Items[3], "四类土");
    ASSERT_EQ(f.Combo2Items.size(), 3u);
    EXPECT_EQ(f.Combo2Items[2], "机施坑内");
    EXPECT_TRUE(f.listsEnabled);
    EXPECT_TRUE(f.coefficientsReadOnly);
    expectCoefficients("放坡系数");
    expectNoResults();
}

TEST_F(Dexling, ClassThreeByHandGivesTheVolumes) {
    choose(2, 0);  // 三类土, 人工施工
    type(1, "2");
    expectCoefficients("0.33");
    type(3, "10");
    type(4, "8");
    EXPECT_EQ(f.text[9], "184.922");
    EXPECT_EQ(f.text[10], "");
    EXPECT_EQ(f.text[11], "184.922");  // no wet depth: the total is dry
    type(2, "1");
    EXPECT_EQ(f.text[9], "184.922");
    EXPECT_EQ(f.text[10], "86.085");
    EXPECT_EQ(f.text[11], "98.836");
}

TEST_F(Dexling, ChangingTheListsRecalculates) {
    type(1, "2");
    type(3, "10");
    type(4, "8");
    choose(2, 0);
    EXPECT_EQ(f.text[9], "184.922");
    f.Combo2 = 1;  // 机施坑上: 0.67; V = (10 + 1.34)(8 + 1.34)*2 + 1.34^2*8/12
    f.onCombo2Click();
    expectCoefficients("0.67");
    EXPECT_EQ(f.text[9], "213.028");
}

struct SlopeCase {
    int soilClass, method;
    const char* depth;
    const char* coefficient;
};
class DexlingSlope : public testing::TestWithParam<SlopeCase> {};

TEST_P(DexlingSlope, TableGivesTheCoefficientAboveTheStartDepth) {
    DexlingForm f;
    f.onLoad();
    f.Combo1 = GetParam().soilClass;
    f.Combo2 = GetParam().method;
    f.text[1] = GetParam().depth;
    f.onTextChanged(1);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(f.text[i], GetParam().coefficient);
}

INSTANTIATE_TEST_SUITE_P(Rows, DexlingSlope,
                         testing::Values(SlopeCase{0, 0, "1.2", "0.00"},  // at the start depth: no slope
                                         SlopeCase{0, 0, "1.21", "0.50"}, SlopeCase{0, 1, "3", "0.75"},
                                         SlopeCase{1, 2, "3", "0.33"}, SlopeCase{1, 0, "0", "0.00"},
                                         SlopeCase{2, 0, "1.5", "0.00"}, SlopeCase{2, 1, "1.6", "0.67"},
                                         SlopeCase{2, 2, "1.6", "0.25"}, SlopeCase{3, 0, "2", "0.00"},
                                         SlopeCase{3, 1, "2.01", "0.33"}, SlopeCase{3, 2, "2.5", "0.10"},
                                         SlopeCase{3, 2, " 1,002.5 ", "0.10"}));

TEST_F(Dexling, NonNumericDepthLeavesTheCoefficients) {
    choose(2, 0);
    type(1, "2");
    type(3, "10");
    type(4, "8");
    type(2, "1");
    type(1, "2m");
    expectCoefficients("0.33");
    EXPECT_EQ(f.text[9], "");
    EXPECT_EQ(f.text[10], "86.085");  // the wet part is still known
    EXPECT_EQ(f.text[11], "");
    type(1, "");
    expectCoefficients("0.33");
    EXPECT_EQ(f.text[9], "");
}

TEST_F(Dexling, AnyMissingOrNonNumericDimensionEmptiesTheResults) {
    choose(2, 0);
    type(1, "2");
    type(2, "1");
    type(3, "10");
    type(4, "8");
    EXPECT_EQ(f.text[9], "184.922");
    for (const char* bad : {"", "abc", "8x", "1e400", "8,0", "8 0"}) {
        type(4, bad);
        expectNoResults();
    }
    type(4, "8");
    EXPECT_EQ(f.text[9], "184.922");
}

// A typed dimension is the number its whole text shows: "," only between groups of three
// digits, blanks only around it. Depth 2, width 8, class three by hand (coefficient 0.33).
struct LengthCase {
    const char* length;
    const char* total;  // Text9, empty when the length is no number
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << '"' << c.length << '"'; }
class DexlingLength : public Dexling, public testing::WithParamInterface<LengthCase> {};

TEST_P(DexlingLength, TheWholeTextIsTheLength) {
    choose(2, 0);
    type(1, "2");
    type(4, "8");
    type(3, GetParam().length);
    EXPECT_EQ(f.text[9], GetParam().total);
    EXPECT_EQ(f.text[11], GetParam().total);
}

// (1000 + 0.66)(8 + 0.66)*2 + 0.66*0.66*8/12 = 17331.7216
INSTANTIATE_TEST_SUITE_P(Texts, DexlingLength,
                         testing::Values(LengthCase{"10", "184.922"}, LengthCase{" 10\t", "184.922"},
                                         LengthCase{"1000", "17331.722"}, LengthCase{"1,000", "17331.722"},
                                         LengthCase{" 1,000.0 ", "17331.722"}, LengthCase{"1e3", "17331.722"},
                                         LengthCase{"1,0", ""},     // a decimal comma, not a thousands group
                                         LengthCase{"1,00", ""},    // a group of two
                                         LengthCase{"1 0", ""},     // a blank inside
                                         LengthCase{"1,000,0", ""}, LengthCase{"10,", ""}));

TEST_F(Dexling, TypedCoefficientsAfterOption2) {
    type(1, "2");
    type(2, "1");
    type(3, "10");
    type(4, "8");
    f.Option1 = false;
    f.Option2 = true;
    f.onOption2Click();
    EXPECT_FALSE(f.listsEnabled);
    EXPECT_FALSE(f.coefficientsReadOnly);
    expectCoefficients("放坡系数");
    expectNoResults();
    type(5, "0.5");
    type(6, "0.25");
    type(7, "0.5");
    expectNoResults();  // three of four typed
    type(8, "0.25");
    // k1 + k2 = 1 along the length, k3 + k4 = 0.5 along the width:
    // V = (10 + 1)(8 + 0.5)*2 + 1*0.5*8/12 = 187.3333...; Vw = (10.5)(8.25)*1 + 0.5/12 = 86.666...
    EXPECT_EQ(f.text[9], "187.333");
    EXPECT_EQ(f.text[10], "86.667");
    EXPECT_EQ(f.text[11], "100.667");
    // A depth typed now leaves the typed coefficients alone.
    type(1, "3");
    EXPECT_EQ(f.text[5], "0.5");
}

TEST_F(Dexling, Option1AgainTakesTheTableValue) {
    f.Option1 = false;
    f.Option2 = true;
    f.onOption2Click();
    type(1, "3");
    expectCoefficients("放坡系数");
    f.Option2 = false;
    f.Option1 = true;
    f.onOption1Click();
    EXPECT_TRUE(f.listsEnabled);
    EXPECT_TRUE(f.coefficientsReadOnly);
    expectCoefficients("0.50");
}

TEST_F(Dexling, FocusSelectionFollowsTheOption) {
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(f.selectsAllOnFocus(i));
    for (int i = 5; i <= 8; ++i) EXPECT_FALSE(f.selectsAllOnFocus(i));
    f.Option1 = false;
    f.Option2 = true;
    f.onOption2Click();
    for (int i = 5; i <= 8; ++i) EXPECT_TRUE(f.selectsAllOnFocus(i));
    for (int i = 9; i <= 11; ++i) EXPECT_FALSE(f.selectsAllOnFocus(i));
}

TEST(DexlingVJK, EqualCoefficientsMatchTheShortForm) {
    // (a + kH)(b + kH)H + k^2 H^3 / 3
    for (double H : {0.5, 2.0, 7.25})
        for (double k : {0.0, 0.33, 1.0}) {
            double shortForm = (10 + k * H) * (8 + k * H) * H + k * k * H * H * H / 3;
            EXPECT_NEAR(dexling::VJK(H, 10, 8, k, k, k, k), shortForm, 1e-9 * shortForm);
        }
}

TEST_F(Dexling, HugeDimensionsShowOutOfRangeNotInf) {
    choose(2, 0);
    type(1, "1e200");
    type(3, "1e200");
    type(4, "1e200");
    for (int i = 9; i <= 11; i += 2) {
        EXPECT_EQ(f.text[i].find("inf"), std::string::npos);
        EXPECT_EQ(f.text[i], "超出范围");
    }
}

// The captions beside the window's fields (the slope boxes have none: they show a placeholder).
TEST(DexlingFields, CaptionsAreTheWindowsTexts) {
    std::vector<std::pair<std::string, std::string>> captions;
    for (const site::Field& f : dexling::kFields) captions.emplace_back(f.control, *f.label ? f.label : f.placeholder);
    EXPECT_EQ(captions, (std::vector<std::pair<std::string, std::string>>{
                            {"Text1", "挖土深度"}, {"Text2", "湿土深度"}, {"Text3", "坑底长度"}, {"Text4", "坑底宽度"},
                            {"Combo1", "土壤类别"}, {"Combo2", "施工方法"}, {"Text5", "放坡系数"}, {"Text6", "放坡系数"},
                            {"Text7", "放坡系数"}, {"Text8", "放坡系数"}, {"Text9", "土方体积"}, {"Text10", "湿土体积"},
                            {"Text11", "干土体积"}}));
}
