#include "unit/modmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using unit::catalogue;
using unit::Converter;

namespace {

// Position of a text in the lists a quantity fills.
int positionOf(Converter& converter, std::int16_t index, const std::string& text) {
    auto texts = converter.SelectCategory(index);
    EXPECT_TRUE(texts.has_value());
    auto it = std::find(texts->begin(), texts->end(), text);
    EXPECT_NE(it, texts->end()) << text;
    return static_cast<int>(it - texts->begin());
}

int positionOf(std::int16_t index, const std::string& text) {
    Converter converter;
    return positionOf(converter, index, text);
}

double factorOf(std::int16_t index, const std::string& text) {
    Converter converter;
    return converter.factorAt(positionOf(converter, index, text));
}

// The whole factor table, slot by slot.
std::array<double, unit::kFactorSlots> table(const Converter& converter) {
    std::array<double, unit::kFactorSlots> slots{};
    for (int i = 0; i < unit::kFactorSlots; ++i) slots[i] = converter.factorAt(i);
    return slots;
}

}  // namespace

TEST(Catalogue, HoldsThirtyTwoQuantitiesAndOneHundredEightyOneUnits) {
    std::size_t total = 0;
    for (const auto& c : catalogue()) {
        EXPECT_GE(c.entries.size(), 2u) << c.caption;
        EXPECT_LE(c.entries.size(), 19u) << c.caption;
        total += c.entries.size();
    }
    EXPECT_EQ(catalogue().size(), 32u);
    EXPECT_EQ(total, 181u);
    EXPECT_EQ(catalogue()[0].caption, "长度");
    EXPECT_EQ(catalogue()[7].caption, "力、重力");
    EXPECT_EQ(catalogue()[31].caption, "速度");
    EXPECT_EQ(catalogue()[6].entries.size(), 19u);
    EXPECT_EQ(catalogue()[3].entries[6].text, "微妙(μs)");
    EXPECT_EQ(catalogue()[11].entries[5].text, "15℃卡(cal 15)");
    EXPECT_EQ(catalogue()[15].entries[3].text, "静欧、静电欧姆(sΩ)");
}

TEST(Catalogue, ReferenceUnitIsFirstExceptHourInTime) {
    Converter converter;
    for (std::int16_t i = 0; i < unit::kCategoryCount; ++i) {
        auto texts = converter.SelectCategory(i);
        ASSERT_TRUE(texts.has_value());
        int reference = i == 3 ? 2 : 0;
        EXPECT_EQ(converter.factorAt(reference), 1.0) << catalogue()[i].caption;
        if (i == 3) {
            EXPECT_EQ((*texts)[2], "小时(h)");
            EXPECT_NE(converter.factorAt(0), 1.0);
        }
    }
    // one text, the reference of two quantities
    EXPECT_EQ(positionOf(13, "安培(A)"), 0);
    EXPECT_EQ(positionOf(23, "安培(A)"), 0);
}

struct EqualPair {
    std::int16_t index;
    const char* a;
    const char* b;
};
class EqualFactors : public testing::TestWithParam<EqualPair> {};
TEST_P(EqualFactors, ConvertOneToOne) {
    const EqualPair& p = GetParam();
    EXPECT_EQ(factorOf(p.index, p.a), factorOf(p.index, p.b));
}
INSTANTIATE_TEST_SUITE_P(Pairs, EqualFactors,
                         testing::Values(EqualPair{8, "托(Torr)", "毫米汞柱(mmHg)"},
                                         EqualPair{8, "毫米水柱", "千克力每平方米"},
                                         EqualPair{4, "赫兹(Hz)", "周(C)"},
                                         EqualPair{12, "瓦特(W)", "伏安(VA)"},
                                         EqualPair{12, "瓦特(W)", "乏(var)"},
                                         EqualPair{22, "安培每米(A/m)", "楞次"},
                                         EqualPair{22, "安培每米(A/m)", "安匝每米"},
                                         EqualPair{6, "克(g)", "公分"},
                                         EqualPair{26, "坎德拉每平方米", "尼特(nt)"}));

TEST(Catalogue, ComputedFactorsAreTheStatedDivisions) {
    EXPECT_EQ(factorOf(3, "年(a)") / factorOf(3, "天、日(d)"), 365.0);
    EXPECT_EQ(factorOf(3, "润年") / factorOf(3, "天、日(d)"), 366.0);
    EXPECT_EQ(factorOf(3, "秒(s)"), 1.0 / 3600);
    EXPECT_EQ(factorOf(3, "纳秒(ns)"), 1e-9 / 3600);
    EXPECT_EQ(factorOf(0, "市尺"), 1.0 / 3);
    // the 16-digit literal, not 4π: 79.57747154594774 against 79.57747154594767
    EXPECT_EQ(factorOf(22, "奥斯特(Oe)"), 79.57747154594774);
    EXPECT_EQ(factorOf(23, "吉伯(Gb)"), 0.7957747154594775);
    EXPECT_EQ(factorOf(31, "千米每时(km/h)"), 0.2777777777777778);
    EXPECT_EQ(factorOf(31, "节(kn)"), 1852.0 / 3600);
    // 36 km/h is 10 m/s up to the rounding of 1000 ÷ 3600
    EXPECT_DOUBLE_EQ(36 * factorOf(31, "千米每时(km/h)") / factorOf(31, "米每秒(m/s)"), 10.0);
    EXPECT_EQ(factorOf(0, "光年"), 9.454254955488e15);
}

TEST(SelectCategory, LeavesSlotsBeyondTheListAsAnEarlierQuantitySetThem) {
    Converter converter;
    ASSERT_TRUE(converter.SelectCategory(6));   // 质量, 19 entries
    auto texts = converter.SelectCategory(18);  // 电导, 2 entries
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<std::string>{"西门子(S)", "静电西门子(sS)"}));
    const auto unitFactors = table(converter);
    EXPECT_EQ(unitFactors[0], 1.0);
    EXPECT_EQ(unitFactors[1], 1.11265e-12);
    EXPECT_EQ(unitFactors[2], 1000000.0);  // 吨(t)
    EXPECT_EQ(unitFactors[10], 453.592);   // 磅(lb)
    EXPECT_EQ(unitFactors[18], 1.6605402e-24);
    EXPECT_EQ(unitFactors[19], 0.0);  // no quantity reaches slot 19
}

TEST(SelectCategory, EachConverterHasATableOfItsOwn) {
    Converter window, tool;
    EXPECT_EQ(table(window), (std::array<double, unit::kFactorSlots>{}));  // all 0 before the first choice
    ASSERT_TRUE(window.SelectCategory(6));
    ASSERT_TRUE(tool.SelectCategory(18));
    EXPECT_EQ(window.factorAt(1), 1000.0);  // 千克(kg), untouched by the other's choice
    EXPECT_EQ(tool.factorAt(1), 1.11265e-12);
    EXPECT_EQ(tool.factorAt(2), 0.0);
}

TEST(SelectCategory, IndexOutsideTheCatalogueChangesNothing) {
    Converter converter;
    ASSERT_TRUE(converter.SelectCategory(1));
    const auto before = table(converter);
    for (std::int16_t index : {std::int16_t(32), std::int16_t(-1), std::int16_t(-32768), std::int16_t(32767)}) {
        const std::int16_t passed = index;
        EXPECT_FALSE(converter.SelectCategory(index).has_value()) << index;
        EXPECT_EQ(index, passed);
        EXPECT_EQ(table(converter), before) << index;
    }
}

TEST(SelectCategory, PositionOutsideTheTableIsAnError) {
    const Converter converter;
    EXPECT_THROW(converter.factorAt(26), std::out_of_range);
    EXPECT_THROW(converter.factorAt(-1), std::out_of_range);
    EXPECT_NO_THROW(converter.factorAt(25));
}
