#include "site/cotterm/cotterm_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using cotterm::CottermForm;

namespace {
CottermForm withInputs(const char* D, const char* delta, const char* L) {
    CottermForm f;
    f.text = {"", D, delta, L, "4", "5", "6"};
    return f;
}
}  // namespace

struct Case {
    const char *D, *delta, *L;
    const char *S1, *S2, *V;
};
class CottermResults : public testing::TestWithParam<Case> {};

TEST_P(CottermResults, FifteenDigitResults) {
    const Case& c = GetParam();
    CottermForm f = withInputs(c.D, c.delta, c.L);
    EXPECT_TRUE(f.onCommand1().empty());
    EXPECT_EQ(f.text[4], c.S1);
    EXPECT_EQ(f.text[5], c.S2);
    EXPECT_EQ(f.text[6], c.V);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CottermResults,
    testing::Values(
        Case{"100", "50", "10", "3.1415916", "6.2831832", "0.23561937"},
        // no pipe: S2 = 2*delta*pi*L/1000, V = pi*L*(delta/1000)^2
        Case{"0", "50", "10", "0", "3.1415916", "0.07853979"},
        // blanks around and a thousands separator are still a number
        Case{" 1,000 ", "0", "1", "3.1415916", "3.1415916", "0"},
        Case{"1,500", "0", "1", "4.7123874", "4.7123874", "0"},
        Case{"100", "5e1", "1,000.0", "314.15916", "628.31832", "23.561937"}));

TEST(CottermCommand1, EmptyFieldsGiveOneMessageEachAndKeepTheResults) {
    CottermForm f = withInputs("", "50", "");
    std::vector<cotterm::Message> m = f.onCommand1();
    ASSERT_EQ(m.size(), 2u);
    for (const auto& msg : m) {
        EXPECT_EQ(msg.text, "输入参数不能为空！");
        EXPECT_EQ(msg.title, "输入出错");
    }
    EXPECT_EQ(f.text[4], "4");
    EXPECT_EQ(f.text[5], "5");
    EXPECT_EQ(f.text[6], "6");
}

TEST(CottermCommand1, EmptyFieldsAreReportedBeforeNonNumericOnes) {
    CottermForm f = withInputs("abc", "", "10");
    std::vector<cotterm::Message> m = f.onCommand1();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "输入参数不能为空！");
}

TEST(CottermCommand1, NonNumericTextsAreNamedAndNothingIsComputed) {
    CottermForm f = withInputs("100mm", "50", "1e400");
    std::vector<cotterm::Message> m = f.onCommand1();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "管道外径（MM）不是有效的数字！");
    EXPECT_EQ(m[1].text, "管道长度（M）超出范围！");
    EXPECT_EQ(m[0].title, "输入出错");
    EXPECT_EQ(f.text[4], "4");
    EXPECT_EQ(f.text[6], "6");

    CottermForm g = withInputs("100", " ", "10");
    m = g.onCommand1();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "保温厚度（MM）不是有效的数字！");
}

// A text is a number only as a whole: "," between groups of exactly three digits, blanks only
// around it. Anything else is named, and nothing is computed from a part of it.
class CottermNotANumber : public testing::TestWithParam<const char*> {};

TEST_P(CottermNotANumber, IsNamedAndNothingIsComputed) {
    CottermForm f = withInputs("100", GetParam(), "10");
    std::vector<cotterm::Message> m = f.onCommand1();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "保温厚度（MM）不是有效的数字！");
    EXPECT_EQ(f.text[4], "4");
    EXPECT_EQ(f.text[5], "5");
    EXPECT_EQ(f.text[6], "6");
}

INSTANTIATE_TEST_SUITE_P(Texts, CottermNotANumber,
                         testing::Values("1,5",     // a decimal comma, not a thousands group
                                         "1,50", "1,5000", ",5", "5,", "25 0", "5 0.5", "50mm", "&H 10"));

TEST(CottermCommand1, HugeValuesShowOutOfRange) {
    CottermForm f = withInputs("1e300", "1e300", "1e300");
    EXPECT_TRUE(f.onCommand1().empty());
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(f.text[i], "超出范围");
}

TEST(CottermCommand2, EmptiesAllSixBoxes) {
    CottermForm f = withInputs("100", "50", "10");
    f.onCommand1();
    f.onCommand2();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.text[i], "");
}

// The captions beside the window's fields, which the messages name the fields by.
TEST(CottermFields, CaptionsAreTheWindowsTexts) {
    std::vector<std::pair<std::string, std::string>> captions;
    for (const site::Field& f : cotterm::kFields) captions.emplace_back(f.control, f.label);
    EXPECT_EQ(captions, (std::vector<std::pair<std::string, std::string>>{
                            {"Text1", "管道外径（MM）"}, {"Text2", "保温厚度（MM）"}, {"Text3", "管道长度（M）"},
                            {"Text4", "管道外表面积（M2）"}, {"Text5", "保温层表面积（M2）"}, {"Text6", "保温层体积（M3）"}}));
}
