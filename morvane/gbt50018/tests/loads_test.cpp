// The steel of Table 4.2.1 and the six load combinations (GB 55001-2021 factors, GB 51022-2015
// wind and combination rules), worked by hand for a roof of slope 0.1 with dead 0.3, live 0.5,
// snow 0.35 and dust 0.2 kN/m² at 1.5 m spacing, w0 0.5, μz 1.2.
#include "morvane/gbt50018/loads.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::gbt50018 {
namespace {

TEST(Material, Table_4_2_1) {
    struct Row {
        Steel steel;
        double t;
        bool exists;
        const char* grade;
        double fy, f, fv;
    };
    const Row rows[] = {
        {Steel::Q235, 1.99, false, "", 0, 0, 0},  // the table has no row below 2 mm
        {Steel::Q235, 2.0, true, "Q235", 235, 205, 120},
        {Steel::Q235, 16.0, true, "Q235", 235, 205, 120},
        {Steel::Q235, 16.5, true, "Q235", 225, 195, 115},
        {Steel::Q345, 2.5, true, "Q355", 355, 300, 175},  // the window's Q345 is designed as Q355
        {Steel::Q345, 20.0, true, "Q355", 345, 290, 170},
        {Steel::Q345, 20.5, false, "", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        const auto m = material(r.steel, r.t);
        ASSERT_EQ(m.has_value(), r.exists);
        if (!m) continue;
        EXPECT_STREQ(m->grade, r.grade);
        EXPECT_EQ(m->fromQ345, r.steel == Steel::Q345);
        EXPECT_DOUBLE_EQ(m->fy, r.fy);
        EXPECT_DOUBLE_EQ(m->f, r.f);
        EXPECT_DOUBLE_EQ(m->fv, r.fv);
    }
}

Input roof(double shapeFactor) {
    Input in;
    in.spacing = 1.5;
    in.slope = 0.1;
    in.dead = 0.3;
    in.live = 0.5;
    in.snow = 0.35;
    in.dust = 0.2;
    in.construction = 0.6;  // below the 1.0 kN of GB 51022-2015 4.1.4
    in.windPressure = 0.5;
    in.heightFactor = 1.2;
    in.shapeFactor = shapeFactor;
    return in;
}

// Wind pressure: wk = 1.5·0.4·1.2·0.5 = 0.36 kN/m², every combination made: each variable load
// leads in turn (the dust with the wind too, the seventh).
TEST(Combinations, WindPressureGivesEveryVariableLoadItsTurnToLead) {
    const Loads L = buildLoads(roof(0.4));
    EXPECT_NEAR(L.wk, 0.36, 1e-15);
    EXPECT_NEAR(L.alphaDeg, 5.710593137499643, 1e-12);
    EXPECT_FALSE(L.snowGoverns);
    EXPECT_DOUBLE_EQ(L.roof, 0.5);
    EXPECT_TRUE(L.constructionRaised);
    EXPECT_DOUBLE_EQ(L.construction, 1.0);
    struct Want {
        const char* title;
        double gammaG, q, qx, qy, px, py;
    };
    const Want want[7] = {
        // 1: (1.3·0.3 + 1.5·0.5 + 0.9·1.5·0.2)·1.5
        {"<1.3恒+1.5活+0.9*1.5积灰>", 1.3, 2.115, 0.21045036572941275, 2.1045036572941274, 0, 0},
        // 2: (1.3·0.3 + 1.5·0.2 + 0.7·1.5·0.5)·1.5
        {"<1.3恒+1.5积灰+0.7*1.5活>", 1.3, 1.8225, 0.18134552791577058, 1.8134552791577054, 0, 0},
        // 3: 1.3·0.3·1.5, wind 1.5·0.36·1.5 = 0.81 on qy
        {"<1.3恒+1.5风>", 1.3, 0.585, 0.05820967562728437, 1.3920967562728437, 0, 0},
        // 4: as 1, wind 0.6·1.5·0.36·1.5 = 0.486
        {"<1.3恒+1.5活+0.9*1.5积灰+0.6*1.5风>", 1.3, 2.115, 0.21045036572941275, 2.5905036572941276, 0, 0},
        // 5: (1.3·0.3 + 0.7·1.5·0.5 + 0.9·1.5·0.2)·1.5, wind 0.81
        {"<1.3恒+1.5风+0.7*1.5活+0.9*1.5积灰>", 1.3, 1.7775, 0.17686786055982562, 2.578678605598256, 0, 0},
        // 6: 1.3·0.3·1.5 and P = 1.5·1.0 at midspan
        {"<1.3恒+1.5施工检修集中荷载>", 1.3, 0.585, 0.05820967562728437, 0.5820967562728436, 0.1492555785314984,
         1.4925557853149838},
        // 7: the dust leading with the wind: as 2, wind 0.6·1.5·0.36·1.5 = 0.486
        {"<1.3恒+1.5积灰+0.7*1.5活+0.6*1.5风>", 1.3, 1.8225, 0.18134552791577058, 2.2994552791577055, 0, 0},
    };
    for (int i = 0; i < 7; ++i) {
        const Combination& c = L.combinations[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(c.index, i + 1);
        EXPECT_TRUE(c.applicable);
        EXPECT_EQ(c.title, want[i].title);
        EXPECT_DOUBLE_EQ(c.gammaG, want[i].gammaG);
        EXPECT_NEAR(c.q, want[i].q, 1e-12);
        EXPECT_NEAR(c.qx, want[i].qx, 1e-12);
        EXPECT_NEAR(c.qy, want[i].qy, 1e-12);
        EXPECT_NEAR(c.px, want[i].px, 1e-12);
        EXPECT_NEAR(c.py, want[i].py, 1e-12);
        EXPECT_FALSE(c.windSuction);
    }
}

// Wind suction: wk = 1.5·(-1.3)·1.2·0.5 = -1.17; combination 3 takes γG = 1.0 (3.1.7); the
// gravity variables and the wind are never together, so 4, 5 and 7 are not made.
TEST(Combinations, WindSuctionTakesTheDeadLoadAsFavourable) {
    const Loads L = buildLoads(roof(-1.3));
    EXPECT_NEAR(L.wk, -1.17, 1e-15);
    const Combination& c3 = L.combinations[2];
    EXPECT_TRUE(c3.applicable);
    EXPECT_TRUE(c3.windSuction);
    EXPECT_DOUBLE_EQ(c3.gammaG, 1.0);
    EXPECT_EQ(c3.title, "<1.0恒+1.5风(吸力)>");
    EXPECT_NEAR(c3.q, 0.45, 1e-12);
    EXPECT_NEAR(c3.qy, -2.184733264405505, 1e-12);
    for (int i : {3, 4, 6}) {
        EXPECT_FALSE(L.combinations[i].applicable) << i + 1;
        EXPECT_NE(std::string(L.combinations[i].reason).find("吸力"), std::string::npos) << i + 1;
    }
}

TEST(Combinations, NoWindAndSnowAboveLive) {
    Input in = roof(-1.3);
    in.windPressure = 0;
    in.snow = 0.6;
    in.construction = 1.4;
    const Loads L = buildLoads(in);
    for (int i : {2, 3, 4, 6}) EXPECT_FALSE(L.combinations[i].applicable) << i + 1;
    EXPECT_TRUE(L.snowGoverns);
    EXPECT_EQ(L.combinations[0].title, "<1.3恒+1.5雪+0.9*1.5积灰>");
    EXPECT_NEAR(L.combinations[0].q, (1.3 * 0.3 + 1.5 * 0.6 + 0.9 * 1.5 * 0.2) * 1.5, 1e-12);
    EXPECT_FALSE(L.constructionRaised);
    EXPECT_NEAR(L.combinations[5].pointLoad, 2.1, 1e-12);
}

}  // namespace
}  // namespace morvane::gbt50018
