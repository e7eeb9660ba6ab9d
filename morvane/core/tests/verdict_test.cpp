// The verdict of one check as data: which side of the limit passes, the utilisation, the id of a
// check of one combination, and a check with nothing to measure.
#include "morvane/core/verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvane {
namespace {

constexpr CheckSpec kStress{"strength_web", "腹板强度"};
constexpr CheckSpec kRatio{"deflection_wind", "恒载、风载作用下的挠度", kSpanOverDeflection};

TEST(Judge, the_limit_itself_passes_on_either_side_and_utilisation_is_measured_toward_failure) {
    struct Case {
        const CheckSpec* described;
        double value, limit;
        bool passes;
        double utilisation;
    };
    const Case cases[] = {
        {&kStress, 215, 215, true, 1.0},   {&kStress, 215.01, 215, false, 215.01 / 215},
        {&kStress, -300, 215, true, -300.0 / 215},  // a stress of the other sign is within fy
        {&kRatio, 150, 150, true, 1.0},    {&kRatio, 149.9, 150, false, 150 / 149.9},
        {&kRatio, 360, 150, true, 150.0 / 360},
    };
    for (const Case& c : cases) {
        const DesignCheck d = judge(*c.described, 0, c.value, c.limit);
        EXPECT_EQ(d.passes, c.passes) << c.value;
        EXPECT_DOUBLE_EQ(d.utilisation, c.utilisation) << c.value;
        EXPECT_EQ(d.value, c.value);
        EXPECT_EQ(d.limit, c.limit);
    }
}

TEST(Judge, a_ratio_of_zero_fails_without_a_finite_utilisation_and_no_value_passes) {
    const DesignCheck zero = judge(kRatio, 0, 0.0, 150, "note");
    EXPECT_FALSE(zero.passes);
    EXPECT_EQ(zero.utilisation, std::numeric_limits<double>::infinity());
    EXPECT_EQ(zero.note, "note");
    const DesignCheck none = judge(kRatio, 0, std::nullopt, 150, "挠度为零");
    EXPECT_TRUE(none.passes);
    EXPECT_FALSE(none.value);
    EXPECT_EQ(none.utilisation, 0);
    EXPECT_EQ(none.note, "挠度为零");
}

TEST(Judge, a_check_of_one_combination_carries_it_in_its_id) {
    EXPECT_EQ(judge(kStress, 6, 100.0, 215).id, "strength_web_6");
    EXPECT_EQ(judge(kStress, 6, 100.0, 215).combination, 6);
    EXPECT_EQ(judge(kStress, 0, 100.0, 215).id, "strength_web");
    EXPECT_EQ(judge(kStress, 0, 100.0, 215).name, "腹板强度");
}

TEST(Judge, a_check_carries_the_family_and_unit_of_its_kind) {
    const DesignCheck stress = judge(kStress, 1, 100.0, 215);
    EXPECT_EQ(stress.family, CheckFamily::strength);
    EXPECT_EQ(stress.unit, "MPa");
    const DesignCheck ratio = judge(kRatio, 0, 300.0, 150);
    EXPECT_EQ(ratio.family, CheckFamily::deflection);
    EXPECT_EQ(ratio.unit, "L/f");
    EXPECT_EQ(familyKey(ratio.family), std::string("deflection"));
}

TEST(Verdict, picks_the_words_of_its_side) {
    EXPECT_STREQ(Verdict(true).pick("<=fy", ">fy"), "<=fy");
    EXPECT_STREQ(Verdict(false).pick("<=fy", ">fy"), ">fy");
}

}  // namespace
}  // namespace morvane
