// The stress, stability and deflection checks called directly on a record holding a known
// section, for the loads the whole designs do not reach: zero moments, α on a table point or past
// 2.0, ψb at and just past 0.7, a tie with a concentrated load, zero and suction loads, limits
// met exactly. Expected report blocks (tests/data) were worked out by hand.
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/cecs_gbj/tests/report_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {


// The 250×75×20×2.5 gross section, as its section procedure leaves it.
void grossSection(DesignInput& r) {
    r.h = 250;
    r.b = 75;
    r.a = 20;
    r.t = 2.5f;
    r.steelfy = 215;
    r.Morvanelength = 7.2f;
    r.degree = 0.06f;
    r.area = 1048.17;
    r.centerx = 18.093438194638026;
    r.centery = 0;
    r.ix = 9552870;
    r.iy = 713912;
    r.it = 2183;
    r.iw = 8968450549;
    r.d = 31.87;
    r.z0 = 19.6f;
    r.e0 = 51.47;
    r.uy = 138389822;
}

// A section with round numbers, so that the point stresses come out as chosen.
void roundSection(DesignInput& r, double centerx) {
    grossSection(r);
    r.ix = 1e6;
    r.iy = 1e6;
    r.centerx = centerx;
    r.z0 = 20;
}

void expectBlock(const std::string& report, const std::string& name) {
    const auto got = testing::reportLines(report);
    const auto want = testing::expectedLines(name);
    ASSERT_FALSE(want.empty());
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        ASSERT_EQ(i < got.size() ? got[i] : "<missing>", i < want.size() ? want[i] : "<extra>")
            << name << " line " << i;
    }
}

// ---- stress checks ----

struct StressCase {
    const char* name;
    bool code1;
    double centerx;  // 0: the gross section; otherwise the round section with this centroid
    double mx, my;
    std::size_t prompts;
    bool flag;
};

void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

class StressBlock : public ::testing::TestWithParam<StressCase> {};

TEST_P(StressBlock, EveryLine) {
    const StressCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    host.answers.push_back(std::string("100"));
    DesignEngine e(rec, form, host);
    if (c.centerx == 0) grossSection(rec); else roundSection(rec, c.centerx);
    if (c.code1) e.neilicheck_code1(c.mx, c.my); else e.neilicheck_code2(c.mx, c.my);
    expectBlock(rec.filestring, c.name);
    EXPECT_EQ(host.prompts.size(), c.prompts);
    EXPECT_EQ(rec.reduceflag, c.flag);
    EXPECT_TRUE(host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StressBlock,
    ::testing::Values(
        // mx = 0 takes the compressed-top path; the web call (both ends in tension, ratio 1)
        // leaves the flag set, so no closing line is written.
        StressCase{"stress_cecs_mx_zero", true, 0, 0, 60000, 0, true},
        // mx = 0: top word "受压", bottom word "受拉", both flanges checked as compressed, the
        // web gradient taken from σ4.
        StressCase{"stress_gbj_mx_zero", false, 0, 0, 60000, 1, false},
        // my = 0: equal stresses at both ends of a flange, α = 0.
        StressCase{"stress_gbj_my_zero", false, 0, -14580000, 0, 1, false},
        // α = 0.6 exactly: ξ is T(3) = 17 up to the last bit.
        StressCase{"stress_gbj_alpha_on_table_point", false, 25, 480000, 800000, 1, false},
        // α = 2.1: ξ = 47 and the allowable-ratio lines and verdict follow.
        StressCase{"stress_gbj_alpha_above_two", false, 50, 240000, 2800000, 1, false}),
    [](const ::testing::TestParamInfo<StressCase>& info) { return std::string(info.param.name); });

// A compressed flange whose edge-stress coefficient α is below 0.2 is taken as uniformly
// compressed and still judged whole against fy: over it, the flange's failure lines and the box
// a flange judged whole shows. σ8 = 205 + 15 = 220 (top) or σ3 = 220 (bottom), α = 0.10; the
// tension flange and the web stay within 215 (212.5).
struct UniformFlange {
    const char* name;
    double mx, my;
    const char* above;
    const char* failed;
    const char* box;
};

void PrintTo(const UniformFlange& c, std::ostream* os) { *os << c.name; }

class GbjUniformFlange : public ::testing::TestWithParam<UniformFlange> {};

TEST_P(GbjUniformFlange, OverFyFailsWithItsLinesAndBox) {
    const UniformFlange& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    host.answers.push_back(std::string("100"));
    DesignEngine e(rec, form, host);
    roundSection(rec, 25);
    e.neilicheck_code2(c.mx, c.my);
    const auto lines = testing::reportLines(rec.filestring);
    const std::string indent(11, ' ');
    const int uniform = testing::findLine(lines, indent + "一边支撑一边卷边σmax在卷边边板件截面边缘系数α<0.2,按一边支撑一边卷边均匀受压板件考虑");
    ASSERT_GE(uniform, 0) << rec.filestring;
    EXPECT_EQ(testing::linesAt(lines, uniform + 1, 2), (std::vector<std::string>{indent + c.above, indent + c.failed}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.box);
    EXPECT_EQ(host.boxes[0].title, "应力超过设计强度,请重新输入数据!");
    if (std::string(c.name) == "top") expectBlock(rec.filestring, "stress_gbj_uniform_flange_over_fy");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, GbjUniformFlange,
    ::testing::Values(UniformFlange{"top", 1640000, 300000, "但是σ8>fy=215MPa", "上翼缘不满足工程要求!(************)",
                                    "上翼缘7或8处应力大于设计强度，查看计算结果后请重新调整檩条数据!"},
                      UniformFlange{"bottom", -1640000, 300000, "但是σ3>fy=215MPa",
                                    "下翼缘不满足工程要求!(************)",
                                    "下翼缘3或4处应力大于设计强度，查看计算结果后请重新调整檩条数据!"}),
    [](const ::testing::TestParamInfo<UniformFlange>& info) { return std::string(info.param.name); });

TEST(StressChecks, CecsStartsFromFullWidthsAndRecomputesOnlyWhenTheWebIsReduced) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    grossSection(rec);
    rec.be11 = rec.be12 = rec.be21 = rec.be22 = 1;
    rec.he1 = rec.he2 = 1;
    double mx = 10470000, my = 560000;
    e.neilicheck_code1(mx, my);
    // Combination six of the default design: all plates effective, the section untouched.
    EXPECT_EQ(rec.be21, 37.5f);
    EXPECT_EQ(rec.be22, 37.5f);
    EXPECT_EQ(rec.ix, 9552870);
    EXPECT_FALSE(rec.reduceflag);
    EXPECT_NE(rec.filestring.find("       该荷载组合满足工程强度要求!\r\n"), std::string::npos);
}

TEST(StressChecks, GbjNeverClearsTheFlagAndRestoresFullWidthsAtEachCall) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    host.answers.push_back(std::string("100"));
    DesignEngine e(rec, form, host);
    grossSection(rec);
    rec.reduceflag = true;
    rec.he = 1;
    rec.be1 = 2;
    rec.be2 = 3;
    double mx = -14580000, my = 60000;
    e.neilicheck_code2(mx, my);
    EXPECT_TRUE(rec.reduceflag);
    EXPECT_EQ(rec.he, 250.0f);
    EXPECT_EQ(rec.be1, 75.0f);
    EXPECT_EQ(rec.be2, 75.0f);
}

// The web prompt's answer: a number read by the leading-number rule; anything else reads as 0.
struct WebAnswer {
    std::optional<std::string> answer;
    const char* htf3Line;
    bool reduced;
    float he;
};

void PrintTo(const WebAnswer& c, std::ostream* os) { *os << c.htf3Line; }

class GbjWebAnswer : public ::testing::TestWithParam<WebAnswer> {};

TEST_P(GbjWebAnswer, ReadAndJudged) {
    const WebAnswer& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    host.answers.push_back(c.answer);
    DesignEngine e(rec, form, host);
    grossSection(rec);
    double mx = -14580000, my = 60000;
    e.neilicheck_code2(mx, my);
    const auto lines = testing::reportLines(rec.filestring);
    EXPECT_GE(testing::findLine(lines, std::string(11, ' ') + c.htf3Line), 0) << rec.filestring;
    EXPECT_EQ(rec.reduceflag, c.reduced);
    EXPECT_EQ(rec.he, c.he);
    const std::string reducedLine = std::string(11, ' ') + "腹板有效宽厚比小于实际宽厚比,应进行有效截面的计算";
    EXPECT_EQ(testing::findLine(lines, reducedLine) >= 0, c.reduced);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, GbjWebAnswer,
    ::testing::Values(WebAnswer{std::string("100"), "腹板有效宽厚比为:htf3=100", false, 250},
                      WebAnswer{std::string("99.9"), "腹板有效宽厚比为:htf3=99.9", true, static_cast<float>(99.9 * 2.5f)},
                      WebAnswer{std::string(" 4 0abc"), "腹板有效宽厚比为:htf3=40", true, 100},
                      WebAnswer{std::string(""), "腹板有效宽厚比为:htf3=0", true, 0},
                      WebAnswer{std::string("abc"), "腹板有效宽厚比为:htf3=0", true, 0},
                      WebAnswer{std::nullopt, "腹板有效宽厚比为:htf3=0", true, 0}));

TEST(StressChecks, GbjZeroLipStressStopsTheRun) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    grossSection(rec);
    double mx = 0, my = 0;
    EXPECT_THROW(e.neilicheck_code2(mx, my), RunStopped);
}

TEST(StressChecks, GbjTensileLipUnderTheCompressedFlangeFormulaStopsTheRun) {
    // σ8 < 0 with α ≥ 0.2 would need the square root of a negative ratio.
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    roundSection(rec, 25);
    double mx = 80000, my = -600000;  // σ7 = 10 + 15 = 25, σ8 = 10 - 30 = -20
    try {
        e.neilicheck_code2(mx, my);
        FAIL() << "no stop";
    } catch (const RunStopped& stop) {
        EXPECT_NE(std::string(stop.what()).find("上翼缘卷边处应力σmax=-20为拉应力"), std::string::npos) << stop.what();
    }
}

// ---- stability ----

struct StabilityCase {
    const char* name;
    double ix;  // 0: the gross section's
    float qx, qy, Q;
    std::int16_t rods;
};

void PrintTo(const StabilityCase& c, std::ostream* os) { *os << c.name; }

class StabilityBlock : public ::testing::TestWithParam<StabilityCase> {};

TEST_P(StabilityBlock, EveryLine) {
    const StabilityCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    grossSection(rec);
    if (c.ix != 0) rec.ix = c.ix;
    e.stability_code2(c.qx, c.qy, c.Q, c.rods);
    expectBlock(rec.filestring, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StabilityBlock,
    ::testing::Values(
        // ψb = 0.7 after rounding stays; 0.701 gives 0.70012... written 0.7; 0.75 gives 0.725.
        StabilityCase{"stab_psib_0700", 3603445, 0.04f, 0.84f, 0, 0},
        StabilityCase{"stab_psib_0701", 3598308, 0.04f, 0.84f, 0, 0},
        StabilityCase{"stab_psib_0750", 3363375, 0.04f, 0.84f, 0, 0},
        // One tie with a concentrated load: ζ2 is 0 and η depends on βx alone.
        StabilityCase{"stab_one_rod_with_load", 0, 0.04f, 0.84f, 1.4f, 1},
        StabilityCase{"stab_two_rods_with_load", 0, 0.04f, 0.84f, 1.4f, 2},
        // qy = 0 takes the point-8 formula.
        StabilityCase{"stab_qy_zero", 0, 0.04f, 0, 0, 0},
        // Suction: point 3, the label's own minus then Mx's; passing and failing labels differ.
        StabilityCase{"stab_suction_passes", 0, 0.01f, -0.1f, 0, 0},
        StabilityCase{"stab_suction_fails", 0, 0.01f, -2.25f, 0, 0}),
    [](const ::testing::TestParamInfo<StabilityCase>& info) { return std::string(info.param.name); });

TEST(Stability, CoefficientsAndMomentsStayInTheRecord) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    grossSection(rec);
    float qx = 0.04f, qy = 0.84f, Q = 1.4f;
    std::int16_t rods = 1;
    e.stability_code2(qx, qy, Q, rods);
    EXPECT_EQ(rec.mub, 0.5);
    EXPECT_EQ(rec.zeta1, 1.83);
    EXPECT_EQ(rec.zeta2, 0);
    EXPECT_EQ(rec.zeta3, 0.94f);
    EXPECT_EQ(rec.Mx, 10470000);  // kN·m 10.47 in N·mm
    EXPECT_EQ(rec.My, 60000);     // qx·L²/32 ignores Q with one tie
}

TEST(Stability, ZeroSpanStopsTheRun) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    grossSection(rec);
    rec.Morvanelength = 0;
    float qx = 0.04f, qy = 0.84f, Q = 0;
    std::int16_t rods = 0;
    EXPECT_THROW(e.stability_code2(qx, qy, Q, rods), RunStopped);
}

// ---- slenderness and deflection ----

struct DeflectionCase {
    const char* name;
    std::function<void(DesignInput&, FormInputs&)> set;
    std::vector<std::string> lines;  // lines that must be present, with their indentation
};

void PrintTo(const DeflectionCase& c, std::ostream* os) { *os << c.name; }

class SectionFive : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(SectionFive, Lines) {
    const DeflectionCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    grossSection(rec);
    rec.Morvanebay = 1.5;
    rec.kdeadload = 0.12;
    rec.kliveload = 0.3;
    rec.ksnowload = 0;
    rec.kdurtload = 0;
    rec.kwindload = 0.75;
    rec.windhigh = 1;
    rec.windstyle = -1.4;
    rec.latiaonum = 0;
    c.set(rec, form);
    DesignEngine e(rec, form, host);
    e.roofAngles();
    ASSERT_DOUBLE_EQ(e.alpha(), 3.43);
    e.slenderness_deflection();
    const auto lines = testing::reportLines(rec.filestring);
    for (const auto& l : c.lines) EXPECT_GE(testing::findLine(lines, l), 0) << l << "\n" << rec.filestring;
    EXPECT_EQ(rec.filestring.find("nan"), std::string::npos);
    EXPECT_EQ(rec.filestring.find("inf"), std::string::npos);
}

std::string at(int indent, const std::string& s) { return std::string(indent, ' ') + s; }

INSTANTIATE_TEST_SUITE_P(
    Checks, SectionFive,
    ::testing::Values(
        DeflectionCase{"Defaults",
                       [](DesignInput&, FormInputs&) {},
                       {at(6, "强轴平面内计算长度为Lx=7200mm"), at(6, "强轴平面外计算长度为Ly=1*7200=7200mm"),
                        at(6, "檩条弯矩作用平面内的长细比λx=Lx/Sqr(Ix/A)=7200/Sqr(9552870/1048.17)=75.41<=[220],满足要求!"),
                        at(6, "檩条弯矩作用平面外的长细比λy=Ly/Sqr(Iy/A)=7200/Sqr(713912/1048.17)=275.88>[220],不满足要求!(*************)"),
                        at(9, "qk=(qD+qL+qS)*a*cos(α)=(0.12+0.3+0)*1.5*cos(3.43)=0.62KN/m"),
                        at(9, "f=5*qk*L^4/(384*E*Ix)=5*620*7200^4/(384*206000*9552870)=11.02mm"),
                        at(9, "f/L=11.02/7200=1/653<=1/150,挠度满足要求!"),
                        at(9, "qk=qD*a*cos(α)+μs*μz*qW*a=0.12*1.5*cos(3.43)-1.4*1*0.75*1.5=-1.4KN/m"),
                        at(9, "f=5*qk*L^4/(384*E*Ix)=5*-1400*7200^4/(384*206000*9552870)=-24.9mm"),
                        at(9, "f/L=-24.9/7200=1/289.3<=1/150,挠度满足要求!")}},
        // Slenderness of exactly 220 meets the limit.
        DeflectionCase{"SlendernessOfExactly220",
                       [](DesignInput& r, FormInputs&) {
                           r.Morvanelength = 6.6f;
                           r.area = 1000;
                           r.ix = 900000;
                       },
                       {at(6, "檩条弯矩作用平面内的长细比λx=Lx/Sqr(Ix/A)=6600/Sqr(900000/1000)=220<=[220],满足要求!")}},
        DeflectionCase{"SlendernessJustAbove220",
                       [](DesignInput& r, FormInputs&) {
                           r.Morvanelength = 6.6f;
                           r.area = 1000;
                           r.ix = 899900;
                       },
                       {at(6, "檩条弯矩作用平面内的长细比λx=Lx/Sqr(Ix/A)=6600/Sqr(899900/1000)=220.01>[220],不满足要求!(*************)")}},
        // A ratio equal to the limit's denominator meets it (f just under 48 mm over 7200 mm).
        DeflectionCase{"RatioEqualToTheLimit",
                       [](DesignInput& r, FormInputs&) {
                           const double L4 = std::pow(static_cast<double>(7.2f), 4);
                           r.ix = 5 * 0.62 * L4 * 1e12 / (79104000.0 * 48) * (1 + 1e-12);
                       },
                       {at(9, "f/L=47.99/7200=1/150<=1/150,挠度满足要求!")}},
        DeflectionCase{"DustAboveSnowIsNotRounded",
                       [](DesignInput& r, FormInputs&) {
                           r.ksnowload = 0.2;
                           r.kdurtload = 0.5;
                       },
                       {at(3, "<二>在恒载、活载、积灰荷载作用下的变形计算"),
                        at(9, "qk=(qD+qL+qA)*a*cos(α)=(0.12+0.3+0.5)*1.5*cos(3.43)=1.37759880666742KN/m")}},
        DeflectionCase{"SnowEqualToDustTakesSnow",
                       [](DesignInput& r, FormInputs&) {
                           r.ksnowload = 0.5;
                           r.kdurtload = 0.5;
                       },
                       {at(3, "<二>在恒载、活载、雪载作用下的变形计算"),
                        at(9, "qk=(qD+qL+qS)*a*cos(α)=(0.12+0.3+0.5)*1.5*cos(3.43)=1.37KN/m")}},
        DeflectionCase{"TwoRods",
                       [](DesignInput& r, FormInputs&) { r.latiaonum = 2; },
                       {at(6, "强轴平面外计算长度为Ly=0.33*7200=2376mm"),
                        at(6, "檩条弯矩作用平面外的长细比λy=Ly/Sqr(Iy/A)=2376/Sqr(713912/1048.17)=91.04<=[220],满足要求!")}},
        DeflectionCase{"LimitOf360",
                       [](DesignInput&, FormInputs& f) { f.Combo2 = 2; },
                       {at(9, "f/L=11.02/7200=1/653<=1/360,挠度满足要求!"),
                        at(9, "f/L=-24.9/7200=1/289.3>1/360,挠度不满足要求!(*************)")}},
        // Dead load exactly balanced by the wind: no deflection, no division.
        DeflectionCase{"ZeroDeflection",
                       [](DesignInput& r, FormInputs&) {
                           r.kdeadload = 0;
                           r.kwindload = 0;
                       },
                       {at(9, "qk=qD*a*cos(α)+μs*μz*qW*a=0*1.5*cos(3.43)-1.4*1*0*1.5=0KN/m"),
                        at(9, "f=5*qk*L^4/(384*E*Ix)=5*0*7200^4/(384*206000*9552870)=0mm"),
                        at(9, "f/L=0/7200=0<=1/150,挠度满足要求!")}},
        // A dust load so small that span/deflection has no finite value reads as no deflection.
        DeflectionCase{"DeflectionTooSmallForARatio",
                       [](DesignInput& r, FormInputs&) {
                           r.kdeadload = 1e-310;
                           r.kliveload = 0;
                           r.kdurtload = 1e-310;
                       },
                       {at(3, "<二>在恒载、活载、积灰荷载作用下的变形计算"), at(9, "f/L=0/7200=0<=1/150,挠度满足要求!")}},
        // Wind pressure: a downward dead-and-wind deflection is judged like the gravity case.
        DeflectionCase{"DownwardDeadAndWind",
                       [](DesignInput& r, FormInputs&) { r.windstyle = 0.5; },
                       {at(9, "qk=qD*a*cos(α)+μs*μz*qW*a=0.12*1.5*cos(3.43)0.5*1*0.75*1.5=0.74KN/m"),
                        at(9, "f/L=13.15/7200=1/547.1<=1/150,挠度满足要求!")}}),
    [](const ::testing::TestParamInfo<DeflectionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
