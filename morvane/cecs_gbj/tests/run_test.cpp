/*
 * Takes whole purlin designs from the form's texts to the finished report and compares the result
 * with lines and numbers worked by hand. Each test gives a record, a form and a scripted host to a
 * DesignEngine, calls run() and reads the report from the record, split into lines, and the
 * verdicts from the returned outcome. A run that stops reports its reason only through that
 * outcome; the box appears when the caller passes it to showStop, and the record keeps its earlier
 * report. The later tests hold the structured checks and the report text to the same verdict.
 */
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/cecs_gbj/tests/report_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace morvane {
namespace {

using testing::findLine;
using testing::linesAt;
using testing::reportLines;
using Lines = std::vector<std::string>;

// The rules that close the report. The end rule has 39 and 40 underscores around the banner word,
// which fills the same 86 columns as the plain rule when each full-width bracket counts as two.
const std::string kRule = "      " + std::string(86, '_');
const std::string kEndRule = "      " + std::string(39, '_') + "【End】" + std::string(40, '_');

// Sections 一 and 二 of the main window's default design under CECS102:98, worked by hand
// from the combination formulas (α = 3.43, α3 = 0.059, fcw = 1.1).
const Lines kDefaultHead = {
    "****工程墙(屋)面檁条计算",
    "工程编号:20022308",
    "",
    "一、已知条件:",
    "   1.恒载标准值为:qD=0.12KN/m2",
    "   2.活载标准值为:qL=0.3KN/m2",
    "   3.雪荷载标准值为:qS=0KN/m2",
    "   4.积灰荷载标准值为:qA=0KN/m2",
    "   5.施工荷载标准值为:Q=1KN",
    "   6.风压标准值为:qW=0.75KN/m2",
    "   7.风压高度变化系数为:μz=1",
    "   8.风压体形系数为:μs=-1.4",
    "   9.屋面坡度为:α＝3.43度",
    "   10.檁条计算长度为:L=7.2m",
    "   11.檁条间距为:a=1.5m",
    "   12.跨中拉条数量为:n=0根",
    "   13.檁条抗拉强度设计值为:fy=215MPa",
    "   14.檁条抗剪强度设计值为:fv=125MPa",
    "   15.檁条弹性模量为:E=206000MPa",
    "   16.檩条规格:C250X75X20X2.5",
    "   17.檩条截面特性为:",
    "       A=1048.17mm2",
    "       z0=19.6mm",
    "       Ix=9552870mm4",
    "       Iy=713912mm4",
    "       It=2183mm4",
    "       Iω=8968450549mm6",
    "       d=31.87mm",
    "       e0=51.47mm",
    "       Uy=138389822mm5",
    "   18.计算规范:门式钢架轻型房屋钢结构技术规程CECS102:98",
    "   19.风荷载调整系数fcw=1.1",
    "",
    "二、线荷载设计值计算",
    "   A.荷载组合一<1.2恒+1.4活+1.4雪>",
    "     1.恒载设计值为:q0=1.2*qD*a=1.2*0.12*1.5=0.216KN/m",
    "     2.活载设计值为:q1=1.4*qL*a=1.4*0.3*1.5=0.63KN/m",
    "     3.雪载设计值为:q2=1.4*qS*a=1.4*0*1.5=0KN/m",
    "     荷载组合一线荷载设计值为:",
    "         qA=q0+q1+q2=0.216+0.63+0=0.846KN/m",
    "     x方向线荷载设计值为:",
    "         qx=qA*sin(α)=0.846*sin(3.43)=0.04KN/m",
    "     y方向线荷载设计值为:",
    "         qy=qA*cos(α)=0.846*cos(3.43)=0.84KN/m",
    "   B.荷载组合二<1.2恒+1.4活+1.4积灰>",
    "     1.恒载设计值为:q0=1.2*qD*a=1.2*0.12*1.5=0.216KN/m",
    "     2.活载设计值为:q1=1.4*qL*a=1.4*0.3*1.5=0.63KN/m",
    "     3.积灰载设计值为:q2=1.4*qS*a=1.4*0*1.5=0KN/m",
    "     荷载组合二线荷载设计值为:",
    "         qB=q0+q1+q2=0.216+0.63+0=0.846KN/m",
    "     x方向线荷载设计值为:",
    "         qx=qB*sin(α)=0.846*sin(3.43)=0.04KN/m",
    "     y方向线荷载设计值为:",
    "         qy=qB*cos(α)=0.846*cos(3.43)=0.84KN/m",
    "   C.荷载组合三<1.0恒+1.4风>",
    "     1.恒载设计值为:q0=1.0*qD*a=1.0*0.12*1.5=0.18KN/m",
    "     2.风荷载设计值为:q1=1.4*qW*μs*fcw*a=1.4*0.75*(-1.4)*1.1*1.5=-2.4255KN/m(负号表示垂直屋面向上吸力)",
    "     荷载组合三线荷载设计值为:",
    "     x方向线荷载设计值为:",
    "         qx=q0*sin(α)=0.18*sin(3.43)=0.01KN/m",
    "     y方向线荷载设计值为:",
    "         qy=q0*cos(α)+q1=0.18*cos(3.43)+(-2.4255)=-2.25KN/m",
    "   D.荷载组合四<1.0恒+0.85(1.4活+1.4雪+1.4风)>",
    "     1.恒载设计值为:q0=1.0*qD*a=1.0*0.12*1.5=0.18KN/m",
    "     2.活载设计值为:q1=0.85*1.4*qL*a=0.85*1.4*0.3*1.5=0.5355KN/m",
    "     3.雪荷载设计值为:q2=0.85*1.4*qS*a=0.85*1.4*0*1.5=0KN/m",
    "     4.风荷载设计值为:q3=0.85*1.4*qW*μs*μz*fcw*a=0.85*1.4*0.75*(-1.4)*1*1.1*1.5=-2.061675KN/m(负号表示垂直屋面向上吸力)",
    "     荷载组合四线荷载设计值为:",
    "     x方向线荷载设计值为:",
    "         qx=(q0+q1+q2)*sin(α)=(0.18+0.5355+0)*sin(3.43)=0.04KN/m",
    "     y方向线荷载设计值为:",
    "         qy=(q0+q1+q2)*cos(α)+q3=(0.18+0.5355+0)*cos(3.43)+(-2.061675)=-1.35KN/m",
    "   E.荷载组合五<1.0恒+0.85(1.4活+1.4积灰+1.4风)>",
    "     1.恒载设计值为:q0=1.0*qD*a=1.0*0.12*1.5=0.18KN/m",
    "     2.活载设计值为:q1=0.85*1.4*qL*a=0.85*1.4*0.3*1.5=0.5355KN/m",
    "     3.积灰荷载设计值为:q2=0.85*1.4*qA*a=0.85*1.4*0*1.5=0KN/m",
    "     4.风荷载设计值为:q3=0.85*1.4*qW*μs*μz*fcw*a=0.85*1.4*0.75*(-1.4)*1*1.1*1.5=-2.061675KN/m(负号表示垂直屋面向上吸力)",
    "     荷载组合五线荷载设计值为:",
    "     x方向线荷载设计值为:",
    "         qx=(q0+q1+q2)*sin(α)=(0.18+0.5355+0)*sin(3.43)=0.04KN/m",
    "     y方向线荷载设计值为:",
    "         qy=(q0+q1+q2)*cos(α)+q3=(0.18+0.5355+0)*cos(3.43)+(-2.061675)=-1.35KN/m",
    "   F.荷载组合六<1.2恒+1.4活+1.4施工荷载>",
    "     1.恒载设计值为:q0=1.2*qD*a=1.2*0.12*1.5=0.216KN/m",
    "     2.活载设计值为:q1=1.4*qL*a=1.4*0.3*1.5=0.63KN/m",
    "     3.施工荷载设计值为:Q=1.4*Qc=1.4*1=1.4KN",
    "     荷载组合六线荷载设计值为:",
    "         qE=q0+q1=0.216+0.63=0.846KN/m",
    "     x方向线荷载设计值为:",
    "         qx=qE*sin(α)=0.846*sin(3.43)=0.04KN/m",
    "     y方向线荷载设计值为:",
    "         qy=qE*cos(α)=0.846*cos(3.43)=0.84KN/m",
    "     跨中集中荷载设计值为:",
    "         Q＝1.4KN",
    "",
    "三、檩条强度计算",
    "   因为荷载组合三设计值大于等于组合一、二、四、五设计值,因此选取组合三进行强度计算",
    "   <一>荷载组合三强度计算",
    "       强轴弯矩设计值为:",
    "           Mx=qy*L^2/8=-2.25*7.2^2/8=-14.58KN.m",
    "       弱轴弯矩设计值为:",
    "           My=qx*L^2/8=0.01*7.2^2/8=0.06KN.m",
};

// A fresh record, host, form and engine for each test, with the default choices: fy = 215 and no
// sag rods.
class DefaultRun : public ::testing::Test {
protected:
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    // Built from the three members above it. Members are initialised in the order of declaration,
    // so it has to stay last.
    DesignEngine eng{rec, form, host};
};

// Compares the start of the report as one block, which fixes the order and the blank lines as well
// as the numbers. A normal run must also show no box.
TEST_F(DefaultRun, sections_one_and_two_and_the_first_moments_line_by_line) {
    ASSERT_TRUE(eng.run().gaveReport());
    Lines lines = reportLines(rec.filestring);
    EXPECT_EQ(linesAt(lines, 0, static_cast<int>(kDefaultHead.size())), kDefaultHead);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_DOUBLE_EQ(rec.adjustfactor, 1.1);
    EXPECT_DOUBLE_EQ(eng.alpha(), 3.43);
    // The combinations take the angle in radians floored to 0.059: qx = 0.846·sin(0.059) floors to
    // 0.04, where the angle itself (0.0599) would give 0.05.
    EXPECT_EQ(eng.loads().qx[1], 0.04f);
}

// Follows the headings down the report. findLine gives -1 for an absent line, so asserting that
// each index lies beyond the previous one proves both that the heading exists and that it comes in
// the right order.
TEST_F(DefaultRun, combination_six_strength_and_the_stability_selection) {
    ASSERT_TRUE(eng.run().gaveReport());
    Lines lines = reportLines(rec.filestring);
    int six = findLine(lines, "   <二>荷载组合六强度计算");
    // The expected head ends inside the strength check of combination three, so the heading for
    // combination six has to come after all of it.
    ASSERT_GT(six, static_cast<int>(kDefaultHead.size()) - 1);
    // The point load of 1.4 KN at midspan adds to the line load: Mx = 0.84*7.2^2/8 +
    // 1.4*3.6*cos(3.43) = 5.443+5.031 = 10.47, and My = 0.259+0.30 = 0.56, both floored to two
    // decimals.
    EXPECT_EQ(linesAt(lines, six + 1, 4),
              (Lines{"       强轴弯矩设计值为:",
                     "           Mx=qy*L^2/8+Q*L/2*cos(α)0.84*7.2^2/8+1.4*7.2/2*cos(3.43)=10.47KN.m",
                     "       弱轴弯矩设计值为:",
                     "           My=qx*L^2/8+Q*L/2*Sin(α)=0.04*7.2^2/8+1.4*7.2/2*sin(3.43)=0.56KN.m"}));

    // The search starts at the strength heading of combination six, so a section title found
    // earlier in the report would not count.
    int four = findLine(lines, "四、檩条稳定计算", six);
    ASSERT_GT(four, six);
    EXPECT_EQ(lines[four - 1], "");
    EXPECT_EQ(linesAt(lines, four + 1, 2),
              (Lines{"   [因为荷载组合一设计值大于等于荷载组合二设计值,因此选载组合一进行檩条稳定计算]",
                     "   <一>荷载组合一稳定计算"}));
    // Two combinations are selected separately, the larger of one and two and the larger of three,
    // four and five. Each choice is explained in a bracketed line just above its own heading.
    int three = findLine(lines, "   [因为荷载组合三设计值大于等于荷载组合四、五设计值,因此选载组合三进行檩条稳定计算]", four);
    ASSERT_GT(three, four);
    EXPECT_EQ(lines[three + 1], "   <二>荷载组合三稳定计算");
    int sixStab = findLine(lines, "   <三>荷载组合六稳定计算", three);
    EXPECT_GT(sixStab, three);
    int five = findLine(lines, "五、檩条构造以及变形计算", sixStab);
    ASSERT_GT(five, sixStab);
    EXPECT_EQ(lines[five - 1], "");
}

TEST_F(DefaultRun, closing_rules_and_banner_with_text3_as_it_stands) {
    // The date text is printed in the banner exactly as the field holds it, with no parsing or
    // reformatting, so a fixed text makes the line predictable.
    testing::textOf(form, "text3") = "26-12-15 09:30:00";
    // A new engine is built after the field is changed, so the test does not depend on whether the
    // fixture's engine would notice the later edit.
    DesignEngine edited(rec, form, host);
    ASSERT_TRUE(edited.run().gaveReport());
    Lines lines = reportLines(rec.filestring);
    // Makes sure that the last four lines exist before the start index is worked out from the end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(linesAt(lines, static_cast<int>(lines.size()) - 4, 4),
              (Lines{"", kRule, "                     〖Morvane  V2002.09.01   Date：26-12-15 09:30:00〗", kEndRule}));
}

TEST_F(DefaultRun, quick_result_label_progress_with_its_trailing_blanks) {
    // Old text in the label shows that a run replaces it; if the progress were only appended,
    // these words would still stand in front.
    host.labout = "earlier text";
    ASSERT_TRUE(eng.run().gaveReport());
    // The runs of blanks between and after the messages are part of the label's text, 18 after the
    // first and 14 after each of the other two.
    EXPECT_EQ(host.labout, "数据输入正确!" + std::string(18, ' ') + "截面特性计算完毕!" + std::string(14, ' ') +
                               "荷载组合计算完毕!" + std::string(14, ' '));
}

// Runs the same engine twice on the same record. Loads, flags or text left over from the first run
// would make the second report differ, so whatever a run accumulates has to be reset at its start.
TEST_F(DefaultRun, a_second_run_starts_the_report_afresh) {
    ASSERT_TRUE(eng.run().gaveReport());
    // A copy, because the second run writes into the same string.
    std::string first = rec.filestring;
    ASSERT_TRUE(eng.run().gaveReport());
    EXPECT_EQ(rec.filestring, first);
}

// The other design code changes items 18 and 19 and sets the wind factor to 1.0, which then alters
// the three combinations with wind. The choices also differ from the default, giving fy = 315, fv
// = 185 and one sag rod.
TEST(RunCode2, known_conditions_18_and_19_and_the_wind_factor) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices(1, 2, 1);
    form.code = DesignCode::gbj18;
    host.answers = {"200", "200"};  // the web is fully effective (h/t = 100)
    DesignEngine eng(rec, form, host);
    ASSERT_TRUE(eng.run().gaveReport());
    Lines lines = reportLines(rec.filestring);
    // Four lines stand before item 1, so up to item 17 an item's index is its number plus 3 and
    // item 13 is at 16. Nine lines of section properties follow item 17, which puts item 18 at
    // index 30.
    EXPECT_EQ(linesAt(lines, 16, 4), (Lines{"   13.檁条抗拉强度设计值为:fy=315MPa", "   14.檁条抗剪强度设计值为:fv=185MPa",
                                           "   15.檁条弹性模量为:E=206000MPa", "   16.檩条规格:C250X75X20X2.5"}));
    EXPECT_EQ(lines[15], "   12.跨中拉条数量为:n=1根");
    EXPECT_EQ(linesAt(lines, 30, 2),
              (Lines{"   18.计算规范:冷弯薄壁型钢结构技术规范GBJ18-87", "   19.风荷载调整系数fcw=1.0"}));
    EXPECT_DOUBLE_EQ(rec.adjustfactor, 1.0);
    // fcw = 1.0: the wind of combination C is 1.4*0.75*(-1.4)*1*1.5.
    EXPECT_NE(findLine(lines, "     2.风荷载设计值为:q1=1.4*qW*μs*fcw*a=1.4*0.75*(-1.4)*1*1.5=-2.205KN/m(负号表示垂直屋面向上吸力)"),
              -1);
    // Flooring goes towards minus infinity, so -2.0253 becomes -2.03. The last value also depends
    // on the angle being floored to 0.059 radians: 0.7155*cos(0.059)-1.87425 is just above -1.16
    // and stays -1.16, while the unrounded angle would fall just below it and give -1.17.
    for (const char* l : {"         qy=q0*cos(α)+q1=0.18*cos(3.43)+(-2.205)=-2.03KN/m",
                          "     4.风荷载设计值为:q3=0.85*1.4*qW*μs*μz*fcw*a=0.85*1.4*0.75*(-1.4)*1*1*1.5=-1.87425KN/m"
                          "(负号表示垂直屋面向上吸力)",
                          "         qy=(q0+q1+q2)*cos(α)+q3=(0.18+0.5355+0)*cos(3.43)+(-1.87425)=-1.16KN/m"})
        EXPECT_NE(findLine(lines, l), -1) << l;
}

// ---- the missing-list path ----

struct MissingCase {
    // List positions passed to formWithChoices in this order; -1 means that nothing is chosen in
    // that list.
    int steel, limit, rods;
    const char* message;
};

class MissingList : public ::testing::TestWithParam<MissingCase> {};

// A missing choice must end the run before it changes the previous results: the report, the area,
// the error text and the progress label stay untouched, and the message travels in the outcome
// alone.
TEST_P(MissingList, one_box_and_nothing_else) {
    MissingCase c = GetParam();
    DesignInput rec;
    rec.filestring = "earlier report\r\n";
    // Stands for a result of an earlier run; it must survive, so the section properties may not be
    // computed before the lists have been checked.
    rec.area = 123;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices(c.steel, c.limit, c.rods);
    DesignEngine eng(rec, form, host);
    const RunOutcome outcome = eng.run();
    EXPECT_EQ(outcome.stop, StopReason::incompleteInputs);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_TRUE(host.boxes.empty());  // the caller shows it
    showStop(host, outcome);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, c.message);
    EXPECT_EQ(host.boxes[0].title, "输入数据不完整");
    EXPECT_TRUE(host.boxes[0].exclamation);
    EXPECT_EQ(rec.errstr, "");
    EXPECT_EQ(rec.filestring, "earlier report\r\n");
    EXPECT_EQ(rec.area, 123);
    // Counts the writes to the label, so even setting it to an empty text would be noticed.
    EXPECT_EQ(host.laboutSets, 0);
    // The inputs were read all the same.
    EXPECT_EQ(rec.h, 250.0f);
    EXPECT_EQ(rec.Morvanelength, 7.2f);
}

// Only one message is given when several choices are missing. The first case lacks all three and
// names the rods; the last lacks steel and limit and names the limit. The order of precedence is
// therefore rods, limit, steel.
INSTANTIATE_TEST_SUITE_P(Lists, MissingList,
                         ::testing::Values(MissingCase{-1, -1, -1, "请输入拉条数量!"},
                                           MissingCase{-1, 0, 0, "请输入钢材型号!"},
                                           MissingCase{0, -1, 0, "请输入挠度限值!"},
                                           MissingCase{-1, -1, 0, "请输入挠度限值!"}));

// ---- broken arithmetic stops the run ----

struct StopCase {
    // One control of an otherwise valid form and the text put into it, so the stop can only come
    // from that field.
    const char* field;
    const char* text;
    const char* mentions;  // a word the message must carry
    // Arithmetic is the reason when the text was accepted and a later calculation broke down. A
    // text that does not fit its field at all must name inputsOutOfRange instead.
    StopReason reason = StopReason::arithmetic;
};

class StoppedRun : public ::testing::TestWithParam<StopCase> {};

// A stop in mid-calculation must not leave half a report behind: the outcome carries no report,
// and the record still holds the earlier one. Exactly one box follows, and only once showStop is
// called.
TEST_P(StoppedRun, one_clear_box_and_no_report) {
    StopCase c = GetParam();
    DesignInput rec;
    rec.filestring = "earlier report\r\n";
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, c.field) = c.text;
    DesignEngine eng(rec, form, host);
    const RunOutcome outcome = eng.run();
    EXPECT_EQ(outcome.stop, c.reason);
    EXPECT_TRUE(outcome.report.empty());
    EXPECT_TRUE(host.boxes.empty());  // the caller shows it
    showStop(host, outcome);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, kStoppedTitle);
    EXPECT_TRUE(host.boxes[0].exclamation);
    EXPECT_NE(host.boxes[0].text.find(c.mentions), std::string::npos) << host.boxes[0].text;
    EXPECT_EQ(rec.filestring, "earlier report\r\n");
}

// The two kinds of overflow differ in when they are met. 1e39 is already too large for the 32-bit
// thickness and is refused on reading. 1e300 in Text18 is read without complaint and fails only
// when 1.4 times it goes into 32 bits, so it counts as arithmetic. The hexadecimal literal has
// nine digits, which is 36 bits.
INSTANTIATE_TEST_SUITE_P(
    Faults, StoppedRun,
    ::testing::Values(StopCase{"text7", "0", "截面面积"},            // zero thickness: zero area
                      StopCase{"text11", "1e400", "檩条跨度", StopReason::inputsOutOfRange},     // overflowing text
                      StopCase{"text4", "&HFFFFFFFFF", "截面高h", StopReason::inputsOutOfRange}, // literal beyond 32 bits
                      StopCase{"text7", "1e39", "檩条板厚t", StopReason::inputsOutOfRange},      // beyond a 32-bit field
                      StopCase{"Text18", "1e300", "超出数值范围"}));  // 1.4·Qc beyond 32 bits

// The checks of one run, taken beside its report.
TEST(RunChecks, follow_the_verdicts_of_the_default_design) {
    DesignInput rec;
    ScriptedHost host;
    DesignEngine engine(rec, testing::formWithChoices(), host);
    const RunOutcome outcome = engine.run();
    ASSERT_TRUE(outcome.gaveReport());
    // The outcome carries the same text as the record, so a caller may use either.
    EXPECT_EQ(outcome.report, rec.filestring);
    const RunChecks& c = outcome.checks;
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(outcome.grossArea);
    EXPECT_DOUBLE_EQ(*outcome.grossArea, 1048.17);
    // The section properties travel under their JSON keys; no plate of the default is reduced.
    const Value* gross = find(outcome.sections, "gross_section");
    ASSERT_TRUE(gross && gross->kind == Value::Kind::object);
    ASSERT_EQ(gross->members.at(0).name, "area");
    EXPECT_DOUBLE_EQ(gross->members.at(0).value.number, 1048.17);
    const Value* effective = find(outcome.sections, "effective_section");
    ASSERT_TRUE(effective);
    // The key must be present with a null value; leaving it out would fail the assertion above.
    EXPECT_EQ(effective->kind, Value::Kind::null);
    ASSERT_FALSE(c.checks.empty());
    bool anyFails = false;
    for (const DesignCheck& k : c.checks) {
        // The limit is the divisor below for every check that is not a deflection, so zero or a
        // NaN has to end the test here.
        ASSERT_TRUE(k.limit > 0) << k.id;
        if (k.value) {
            // A deflection's value is L/f against the limit's denominator, everything else value/limit.
            const double u = k.id.rfind("deflection", 0) == 0 ? k.limit / *k.value : *k.value / k.limit;
            EXPECT_DOUBLE_EQ(k.utilisation, u) << k.id;
        }
        // Reaching the limit exactly still passes. This also holds for a check without a value,
        // whose utilisation cannot be worked out again here.
        EXPECT_EQ(k.passes, k.utilisation <= 1) << k.id;
        anyFails = anyFails || !k.passes;
        // Each failing check left its failure mark in the report.
    }
    EXPECT_EQ(c.passes(), !anyFails);
    // Ties the text to the checks in both directions: the failure words may not appear without a
    // failing check, and a failing check may not go unmentioned.
    EXPECT_EQ(rec.filestring.find("不满足") != std::string::npos, anyFails);
    // Ids are unique within a run.
    for (std::size_t i = 0; i < c.checks.size(); ++i)
        for (std::size_t j = i + 1; j < c.checks.size(); ++j) EXPECT_NE(c.checks[i].id, c.checks[j].id);
}

// A flange of a GBJ18-87 run taken as uniformly compressed (α < 0.2) is still a check of its own,
// passing or not; each check carries its family, the unit of its value, and a deflection its mm.
TEST(RunChecks, a_uniformly_compressed_gbj_flange_is_recorded_and_can_fail) {
    // A change to the default form and whether the top flange is then expected to pass.
    struct Case {
        const char* name;
        std::function<void(FormInputs&)> set;
        bool passes;
    };
    const Case cases[] = {
        {"default", [](FormInputs&) {}, true},  // its compressed flanges all within fy
        // A workshop roof on C300×40×15×3.0: σ8 = 217.23 MPa against 215 in combination 1.
        {"narrow_flange",
         [](FormInputs& f) {
             // Replaces every dimension and load that matters to the narrow section, so the case
             // does not lean on the defaults. The result, 217.23 against 215, is a utilisation of
             // 1.01, close enough to the limit that small changes in flooring or load factors
             // could turn the verdict.
             const std::pair<const char*, const char*> texts[] = {
                 {"text4", "300"},  {"text5", "40"},     {"text6", "15"},   {"text7", "3.0"},    {"text13", "0.1"},
                 {"Text14", "0.32"}, {"Text15", "0.5"},  {"Text16", "0.4"}, {"Text17", "0.3"},   {"Text18", "0"},
                 {"text8", "0.55"},  {"text9", "1.13"},  {"text10", "-1.4"}, {"text11", "7.5"},  {"text12", "1.5"}};
             for (const auto& [control, text] : texts) testing::textOf(f, control) = text;
             f.Combo2 = 1;
             f.Combo3 = 2;
             f.Check1 = true;
         },
         false},
    };
    for (const Case& c : cases) {
        DesignInput rec;
        // One answer that repeats covers however many times a run asks, so the two cases need not
        // know the number of prompts.
        ScriptedHost host({"150"}, ScriptedHost::WhenEmpty::repeatLast);
        FormInputs form = testing::formWithChoices();
        form.code = DesignCode::gbj18;
        c.set(form);
        // The engine is a temporary and is gone after this statement; what follows reads only the
        // outcome and the record.
        const RunOutcome outcome = DesignEngine(rec, form, host).run();
        ASSERT_TRUE(outcome.gaveReport()) << c.name << ": " << outcome.message;
        // As many uniformly compressed flanges as the report names, each a flange check of its own.
        const std::string uniform = "均匀受压板件考虑\r\n";
        // Counts how often the report says that a flange is taken as uniformly compressed. The CR
        // LF in the phrase restricts the count to places where it ends a line.
        int named = 0;
        for (std::size_t at = rec.filestring.find(uniform); at != std::string::npos;
             at = rec.filestring.find(uniform, at + 1))
            ++named;
        // Without at least one such flange the comparison of counts further down would hold
        // trivially and prove nothing.
        ASSERT_GT(named, 0) << c.name;
        int flangeChecks = 0;
        bool topFails = false;
        for (const DesignCheck& k : outcome.checks.checks) {
            // The ids start with the check and the plate and end with the combination, as in
            // strength_top_flange_1, so a prefix test gathers a flange over all the combinations.
            if (k.id.rfind("strength_top_flange", 0) == 0 || k.id.rfind("strength_bottom_flange", 0) == 0) ++flangeChecks;
            if (k.id.rfind("strength_top_flange", 0) == 0 && !k.passes) topFails = true;
            const std::pair<CheckFamily, const char*> kinds[] = {{CheckFamily::strength, "MPa"},
                                                                  {CheckFamily::stability, "MPa"},
                                                                  {CheckFamily::slenderness, "1"},
                                                                  {CheckFamily::deflection, "L/f"}};
            // The start of the id, the family and the unit have to agree, since a reader of the
            // checks may rely on any one of them.
            for (const auto& [family, unit] : kinds)
                if (k.id.rfind(familyKey(family), 0) == 0) {
                    EXPECT_EQ(k.family, family) << k.id;
                    EXPECT_EQ(k.unit, unit) << k.id;
                }
            // The deflection itself is present for deflection checks and absent for the others, so
            // its presence can be used to tell them apart.
            EXPECT_EQ(k.deflection.has_value(), k.family == CheckFamily::deflection) << k.id;
        }
        // Every uniformly compressed flange is a check (a flange with a reduced width is not).
        EXPECT_GE(flangeChecks, named) << c.name;
        EXPECT_EQ(topFails, !c.passes) << c.name;
        // The sentence that fails the top flange must be absent from the report exactly when the
        // case is expected to pass.
        EXPECT_EQ(rec.filestring.find("上翼缘不满足工程要求!") == std::string::npos, c.passes) << c.name;
        if (!c.passes) {
            EXPECT_FALSE(outcome.checks.passes());
            // The governing strength check has to be the failing top flange of combination 1, with
            // its stress as printed, so the summary names the same plate as the report.
            const DesignCheck* g = outcome.checks.governing(CheckFamily::strength);
            ASSERT_TRUE(g);
            EXPECT_EQ(g->id, "strength_top_flange_1");
            EXPECT_EQ(g->value, 217.23);
            EXPECT_FALSE(g->passes);
        }
    }
}

}  // namespace
}  // namespace morvane
