/*
 * Runs the design engine on form texts and compares the report lines it writes, plus some stored
 * loads, with fixed expectations. Most tests fill a form, build a DesignEngine over a fresh record
 * and scripted host, call run(), then split the record's filestring into lines and look up
 * headings in report order. The moment tests call neili() again after a run, and the
 * dead-load-factor tests replace run() with its separate steps so that one input can be set
 * between them. Expected lines are literal report text, so wording, indentation and number
 * formatting all count.
 */
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/cecs_gbj/tests/report_lines.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::findLine;
using testing::linesAt;
using testing::reportLines;
using Lines = std::vector<std::string>;

// ---- which combinations the run checks ----

struct SelectionCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    const char* snow;   // Text16
    const char* dust;   // Text17
    const char* wind;   // text8
    const char* Qc;     // Text18
    bool restrained;    // Check1
    // The length of this list sets how many report lines are compared, so an empty list would
    // check nothing. The sentence giving the reason for the choice comes first, then the
    // sub-heading.
    Lines strength;     // the lines after "三、檩条强度计算"
    // True in the cases where Qc is nonzero. Combination six is then checked under its own heading
    // and left out of the combinations named in the choice sentence; with Qc "0" that sentence
    // names it among those outweighed.
    bool strengthSix;   // "<二>荷载组合六强度计算" written
    Lines stability;    // the lines after "四、檩条稳定计算"
    bool stabilitySix;  // "<三>荷载组合六稳定计算" written
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the struct's raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// Expected in every case, whichever combination governs strength: combination three is checked for
// stability even under a light wind or with Check1 set.
const char* const kStab3 = "   [因为荷载组合三设计值大于等于荷载组合四、五设计值,因此选载组合三进行檩条稳定计算]";

class Selection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, choice_texts_and_sub_headings) {
    const SelectionCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, "Text16") = c.snow;
    testing::textOf(form, "Text17") = c.dust;
    testing::textOf(form, "text8") = c.wind;
    testing::textOf(form, "Text18") = c.Qc;
    form.Check1 = c.restrained;
    DesignEngine eng(rec, form, host);
    const RunOutcome outcome = eng.run();
    ASSERT_TRUE(outcome.gaveReport()) << outcome.message;
    Lines lines = reportLines(rec.filestring);

    int three = findLine(lines, "三、檩条强度计算");
    ASSERT_GE(three, 0);
    EXPECT_EQ(linesAt(lines, three + 1, static_cast<int>(c.strength.size())), c.strength);
    // The search starts at the strength heading to keep the sections in order. Since three is at
    // least 0, the ASSERT_GT below also catches the -1 that means not found.
    int four = findLine(lines, "四、檩条稳定计算", three);
    ASSERT_GT(four, three);
    // This search runs on past the stability heading, but cannot mistake that section's
    // combination-six heading for this one, because the two differ in 强度 and 稳定.
    EXPECT_EQ(findLine(lines, "   <二>荷载组合六强度计算", three) != -1, c.strengthSix);
    EXPECT_EQ(linesAt(lines, four + 1, static_cast<int>(c.stability.size())), c.stability);
    int stab3 = findLine(lines, kStab3, four);
    ASSERT_GT(stab3, four);
    EXPECT_EQ(lines[stab3 + 1], "   <二>荷载组合三稳定计算");
    EXPECT_EQ(findLine(lines, "   <三>荷载组合六稳定计算", stab3) != -1, c.stabilitySix);
}

// With equal qy(1) and qy(2) the two sections choose differently: strength takes combination two,
// stability takes one. Changing either comparison between strict and non-strict would alter these
// reports.
INSTANTIATE_TEST_SUITE_P(
    Runs, Selection,
    ::testing::Values(
        // defaults: |qy(3)| = 2.25 >= 0.84 picks three; qy(1) = qy(2) goes to one for stability
        SelectionCase{"g3_with_Q", "0", "0", "0.75", "1.0", false,
                      {"   因为荷载组合三设计值大于等于组合一、二、四、五设计值,因此选取组合三进行强度计算",
                       "   <一>荷载组合三强度计算"},
                      true,
                      {"   [因为荷载组合一设计值大于等于荷载组合二设计值,因此选载组合一进行檩条稳定计算]",
                       "   <一>荷载组合一稳定计算"},
                      true},
        SelectionCase{"g3_without_Q", "0", "0", "0.75", "0", false,
                      {"   因为荷载组合三设计值大于等于组合一、二、四、五、六设计值,因此选取组合三进行强度计算",
                       "   <一>荷载组合三强度计算"},
                      false,
                      {"   [因为荷载组合一设计值大于等于荷载组合二、五设计值,因此选载组合一进行檩条稳定计算]",
                       "   <一>荷载组合一稳定计算"},
                      false},
        // a light wind: qy(3) = -0.15; qy(1) = qy(2) = 0.84, the tie goes to two
        SelectionCase{"g2_tie_with_Q", "0", "0", "0.1", "1.0", false,
                      {"   因为荷载组合二设计值大于等于组合一、三、四、五设计值,因此选取组合二进行强度计算",
                       "   <一>荷载组合二强度计算"},
                      true,
                      {"   [因为荷载组合一设计值大于等于荷载组合二设计值,因此选载组合一进行檩条稳定计算]",
                       "   <一>荷载组合一稳定计算"},
                      true},
        // snow 0.5: qy(1) = 1.89 > qy(2) = 0.84
        SelectionCase{"g1_with_Q", "0.5", "0", "0.1", "1.0", false,
                      {"   因为荷载组合一设计值大于等于组合二、三、四、五设计值,因此选取组合一进行强度计算",
                       "   <一>荷载组合一强度计算"},
                      true,
                      {"   [因为荷载组合一设计值大于等于荷载组合二设计值,因此选载组合一进行檩条稳定计算]",
                       "   <一>荷载组合一稳定计算"},
                      true},
        SelectionCase{"g1_without_Q", "0.5", "0", "0.1", "0", false,
                      {"   因为荷载组合一设计值大于等于组合二、三、四、五、六设计值,因此选取组合一进行强度计算",
                       "   <一>荷载组合一强度计算"},
                      false,
                      {"   [因为荷载组合一设计值大于等于荷载组合二、五设计值,因此选载组合一进行檩条稳定计算]",
                       "   <一>荷载组合一稳定计算"},
                      false},
        // dust 0.5: qy(2) = 1.89 > qy(1), stability takes two
        SelectionCase{"s2_without_Q", "0", "0.5", "0.1", "0", false,
                      {"   因为荷载组合二设计值大于等于组合一、三、四、五、六设计值,因此选取组合二进行强度计算",
                       "   <一>荷载组合二强度计算"},
                      false,
                      {"   [因为荷载组合一设计值小于等于荷载组合二或五设计值,因此选载组合二进行檩条稳定计算]",
                       "   <一>荷载组合二稳定计算"},
                      false},
        SelectionCase{"s2_with_Q", "0", "0.5", "0.1", "1.0", false,
                      {"   因为荷载组合二设计值大于等于组合一、三、四、五设计值,因此选取组合二进行强度计算",
                       "   <一>荷载组合二强度计算"},
                      true,
                      {"   [因为荷载组合一设计值小于等于荷载组合二设计值,因此选载组合二进行檩条稳定计算]",
                       "   <一>荷载组合二稳定计算"},
                      true},
        // Check1: combinations one and two are not checked for stability
        SelectionCase{"restrained", "0", "0", "0.75", "1.0", true,
                      {"   因为荷载组合三设计值大于等于组合一、二、四、五设计值,因此选取组合三进行强度计算",
                       "   <一>荷载组合三强度计算"},
                      true,
                      {"   因为屋面板能阻止檩条的侧向失稳,因此荷载组合一及二不必计算满足稳定要求!", kStab3,
                       "   <二>荷载组合三稳定计算"},
                      true}),
    [](const ::testing::TestParamInfo<SelectionCase>& i) { return std::string(i.param.name); });

// ---- the design moments ----

struct MomentCase {
    // The number of rods selects the divisor of My: 8 for none, 32 for one, 360 for two. Mx keeps
    // L^2/8 throughout, and a negative qy carries its sign into Mx.
    float qx, qy, Q;
    std::int16_t rods;
    const char* mx;
    const char* my;
};

class Moments : public ::testing::TestWithParam<MomentCase> {};

TEST_P(Moments, lines_of_neili) {
    const MomentCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    DesignEngine eng(rec, form, host);
    ASSERT_TRUE(eng.run().gaveReport());  // a section to check the moments against
    // Drops the run's own report so that the four lines from neili() start at index 0. The engine
    // keeps the roof angle from that run, which neili() needs for the Q terms but does not take as
    // an argument.
    rec.filestring.clear();
    eng.neili(c.qx, c.qy, c.Q, rec.Morvanelength, c.rods);
    Lines lines = reportLines(rec.filestring);
    EXPECT_EQ(linesAt(lines, 0, 4), (Lines{"       强轴弯矩设计值为:", std::string(11, ' ') + c.mx,
                                          "       弱轴弯矩设计值为:", std::string(11, ' ') + c.my}));
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, Moments,
    ::testing::Values(
        MomentCase{0.01f, -2.25f, 0, 0, "Mx=qy*L^2/8=-2.25*7.2^2/8=-14.58KN.m", "My=qx*L^2/8=0.01*7.2^2/8=0.06KN.m"},
        MomentCase{0.01f, -2.25f, 0, 1, "Mx=qy*L^2/8=-2.25*7.2^2/8=-14.58KN.m", "My=qx*L^2/32=0.01*7.2^2/32=0.01KN.m"},
        MomentCase{0.01f, -2.25f, 0, 2, "Mx=qy*L^2/8=-2.25*7.2^2/8=-14.58KN.m", "My=qx*L^2/360=0.01*7.2^2/360=0KN.m"},
        MomentCase{0.04f, 0.84f, 1.4f, 0, "Mx=qy*L^2/8+Q*L/2*cos(α)0.84*7.2^2/8+1.4*7.2/2*cos(3.43)=10.47KN.m",
                   "My=qx*L^2/8+Q*L/2*Sin(α)=0.04*7.2^2/8+1.4*7.2/2*sin(3.43)=0.56KN.m"},
        MomentCase{0.04f, 0.84f, 1.4f, 1, "Mx=qy*L^2/8+Q*L/2*cos(α)0.84*7.2^2/8+1.4*7.2/2*cos(3.43)=10.47KN.m",
                   "My=qx*L^2/32=0.04*7.2^2/32=0.06KN.m"},
        MomentCase{0.04f, 0.84f, 1.4f, 2, "Mx=qy*L^2/8+Q*L/2*cos(α)0.84*7.2^2/8+1.4*7.2/2*cos(3.43)=10.47KN.m",
                   "My=qx*L^2/360+0.175*Q*L/2*Sin(α)=0.04*7.2^2/360+0.175*1.4*7.2/2*sin(3.43)=0.05KN.m"},
        MomentCase{0.04f, 0.84f, 0, 1, "Mx=qy*L^2/8=0.84*7.2^2/8=5.44KN.m", "My=qx*L^2/32=0.04*7.2^2/32=0.06KN.m"}));

// ---- the dead-load factor of combination C ----

struct FactorCase {
    const char* dead;   // Text14
    const char* style;  // text10
    Lines lines;        // heading and the wind line
};

class DeadLoadFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(DeadLoadFactor, equality_counts_for_1_2) {
    // Level roof (α3 = 0, cos = 1), μz = 1, qW = 0.5, fcw = 1.0: the test compares qD with |μs|·0.5.
    FactorCase c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, "text13") = "0";
    testing::textOf(form, "text8") = "0.5";
    testing::textOf(form, "text10") = c.style;
    testing::textOf(form, "Text14") = c.dead;
    DesignEngine eng(rec, form, host);
    eng.digitalinput();
    // Set after digitalinput() so that nothing that call stores can replace it, and before
    // combinations(), which puts it into the wind load.
    rec.adjustfactor = 1.0;
    eng.roofAngles();
    eng.combinations();
    Lines lines = reportLines(rec.filestring);
    int c3 = findLine(lines, c.lines[0]);
    ASSERT_GE(c3, 0) << rec.filestring;
    // The wind line is expected two lines below the heading in both branches, although its item
    // number differs.
    EXPECT_EQ(lines[c3 + 2], c.lines[1]);
}

// The first two cases sit on either side of the limit |-1|·0.5 = 0.5: a dead load of 0.5 gets
// factor 1.2, 0.49 gets 1.0. The wind load is -1.05 in both, so the heading, the item number and
// the μz term are what tell the branches apart.
INSTANTIATE_TEST_SUITE_P(
    Combination3, DeadLoadFactor,
    ::testing::Values(
        FactorCase{"0.5", "-1",
                   {"   C.荷载组合三<1.2恒+1.4风>",
                    "     4.风荷载设计值为:q1=1.4*qW*μs*μz*fcw*a=1.4*0.5*(-1)*1*1*1.5=-1.05KN/m(负号表示垂直屋面向上吸力)"}},
        FactorCase{"0.49", "-1",
                   {"   C.荷载组合三<1.0恒+1.4风>",
                    "     2.风荷载设计值为:q1=1.4*qW*μs*fcw*a=1.4*0.5*(-1)*1*1.5=-1.05KN/m(负号表示垂直屋面向上吸力)"}},
        // pressure instead of suction: the same comparison with a positive wind
        FactorCase{"0.5", "1",
                   {"   C.荷载组合三<1.2恒+1.4风>",
                    "     4.风荷载设计值为:q1=1.4*qW*μs*μz*fcw*a=1.4*0.5*(1)*1*1*1.5=1.05KN/m(负号表示垂直屋面向上吸力)"}}));

// The sign of text10 decides whether wind adds to the dead load or opposes it. The same 2.4255 as
// suction gives 0.1797 - 2.4255 = -2.2458, stored as -2.25 in default_loads, so qy is cut
// downwards, towards minus infinity.
TEST(Combinations, pressure_makes_qy3_grow) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, "text10") = "1.4";
    DesignEngine eng(rec, form, host);
    ASSERT_TRUE(eng.run().gaveReport());
    // 0.18·cos(0.059) + 2.4255 = 2.6052 -> 2.6
    EXPECT_EQ(eng.loads().qy[3], 2.6f);
    Lines lines = reportLines(rec.filestring);
    EXPECT_NE(findLine(lines, "         qy=q0*cos(α)+q1=0.18*cos(3.43)+(2.4255)=2.6KN/m"), -1);
}

TEST(Combinations, default_loads) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    DesignEngine eng(rec, form, host);
    ASSERT_TRUE(eng.run().gaveReport());
    const CombinationLoads& l = eng.loads();
    // The arrays are indexed by combination number, starting at 1. Their elements are floats,
    // hence the f suffixes: exact comparison with a double 0.04 would fail.
    EXPECT_EQ(l.qx[1], 0.04f);
    EXPECT_EQ(l.qy[1], 0.84f);
    EXPECT_EQ(l.qx[2], 0.04f);
    EXPECT_EQ(l.qy[2], 0.84f);
    EXPECT_EQ(l.qx[3], 0.01f);
    // The largest magnitude of the set, 2.25 against 1.35 for four and five and 0.84 for one and
    // two, which is why the default run selects combination three for strength.
    EXPECT_EQ(l.qy[3], -2.25f);
    EXPECT_EQ(l.qx[4], 0.04f);
    EXPECT_EQ(l.qy[4], -1.35f);
    EXPECT_EQ(l.qx[5], 0.04f);
    EXPECT_EQ(l.qy[5], -1.35f);
    // Combination six is also held as a double pair, compared with unsuffixed literals because
    // 0.04f widens to about 0.0399999991, not 0.04. Both forms must agree with the float entries
    // at index 6.
    EXPECT_EQ(l.qx6, 0.04);
    EXPECT_EQ(l.qy6, 0.84);
    EXPECT_EQ(l.qx[6], 0.04f);
    EXPECT_EQ(l.qy[6], 0.84f);
    EXPECT_EQ(l.Q6, 1.4f);
}

}  // namespace
}  // namespace morvane
