// Whole design runs, compared line by line from "三、檩条强度计算" to the end of the report with
// the report tails in tests/data, which were worked out by hand (an independent step-by-step
// recalculation of every formula with 32-bit steps where the numbers are 32-bit). Sections 一
// and 二 are compared in run_test.cpp.
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/cecs_gbj/tests/report_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {


std::vector<std::string> reportTail(const std::string& report) {
    auto lines = testing::reportLines(report);
    const int from = testing::findLine(lines, "三、檩条强度计算");
    EXPECT_GE(from, 0);
    return testing::linesAt(lines, from, static_cast<int>(lines.size()));
}

struct Scenario {
    const char* name;
    std::function<void(FormInputs&, ScriptedHost&)> set;
    std::size_t boxes = 0;
    std::size_t prompts = 0;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class WholeReport : public ::testing::TestWithParam<Scenario> {};

TEST_P(WholeReport, SectionsThreeToFiveLineByLine) {
    const Scenario& s = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    s.set(form, host);
    DesignEngine e(rec, form, host);
    const RunOutcome outcome = e.run();
    ASSERT_TRUE(outcome.gaveReport()) << outcome.message;
    const auto got = reportTail(rec.filestring);
    const auto want = testing::expectedLines(s.name);
    ASSERT_FALSE(want.empty());
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        ASSERT_EQ(i < got.size() ? got[i] : "<missing>", i < want.size() ? want[i] : "<extra>") << "line " << i;
    }
    EXPECT_EQ(host.boxes.size(), s.boxes);
    EXPECT_EQ(host.prompts.size(), s.prompts);
    EXPECT_EQ(rec.filestring.find("nan"), std::string::npos);
    EXPECT_EQ(rec.filestring.find("inf"), std::string::npos);
}

void answer(ScriptedHost& h, std::initializer_list<const char*> texts) {
    for (const char* t : texts) h.answers.push_back(std::string(t));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, WholeReport,
    ::testing::Values(
        Scenario{"default_cecs", [](FormInputs&, ScriptedHost&) {}},
        Scenario{"default_gbj", [](FormInputs& f, ScriptedHost& h) { f.code = DesignCode::gbj18; answer(h, {"100", "100"}); }, 0, 2},
        Scenario{"no_construction_load", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "Text18") = "0"; }},
        Scenario{"sheeting_restrains", [](FormInputs& f, ScriptedHost&) { f.Check1 = true; }},
        Scenario{"one_sag_rod", [](FormInputs& f, ScriptedHost&) { f.Combo3 = 1; }},
        Scenario{"two_sag_rods", [](FormInputs& f, ScriptedHost&) { f.Combo3 = 2; }},
        Scenario{"dust_above_snow", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "Text16") = "0.2"; testing::textOf(f, "Text17") = "0.5"; }},
        // Both strength checks reduce the web: the second one reads the recomputed section
        // (lever arms h/2 ∓ yc with yc ≠ 0) and the run recomputes once more afterwards.
        Scenario{"reduced_section_cecs", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "text5") = "100"; testing::textOf(f, "text7") = "1.6"; }},
        // A reduced flange with an effective web: the closing line is written, nothing recomputed.
        Scenario{"reduced_flange_web_effective", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "text5") = "100"; testing::textOf(f, "text7") = "2.0"; }},
        Scenario{"heavy_live_cecs", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "Text15") = "1.5"; }},
        Scenario{"heavy_live_gbj", [](FormInputs& f, ScriptedHost& h) { f.code = DesignCode::gbj18; testing::textOf(f, "Text15") = "1.5"; answer(h, {"100", "100"}); },
                 4, 2},
        Scenario{"strong_suction_cecs", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "text8") = "1.5"; }},
        // Wind pressure: the dead-and-wind deflection points down and is judged as the gravity case.
        Scenario{"wind_pressure_cecs", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "text10") = "0.5"; }},
        // No dead load and no wind: the dead-and-wind deflection is zero and satisfies the limit.
        Scenario{"no_dead_no_wind_cecs", [](FormInputs& f, ScriptedHost&) { testing::textOf(f, "Text14") = "0"; testing::textOf(f, "text8") = "0"; }},
        Scenario{"gbj_q345_two_rods_limit_360",
                 [](FormInputs& f, ScriptedHost& h) {
                     f.code = DesignCode::gbj18;
                     f.Combo1 = 1;
                     f.Combo2 = 2;
                     f.Combo3 = 2;
                     answer(h, {"50", "120"});
                 },
                 0, 2}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// What the scenarios above show only as text: the boxes, the prompts and the quick-result label.

TEST(WholeReportSignals, GbjPromptsCarryThePointStressesAndTheActualRatio) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbj18;
    answer(host, {"100", "100"});
    DesignEngine e(rec, form, host);
    ASSERT_TRUE(e.run().gaveReport());
    ASSERT_EQ(host.prompts.size(), 2u);
    EXPECT_EQ(host.prompts[0].text,
              "腹板两边支撑非均匀受压板件(实际应力σ4=170.67MPa,σ7=-173.72MPa;实际宽厚比btf=100)有效宽厚比输入:");
    EXPECT_EQ(host.prompts[1].text,
              "腹板两边支撑非均匀受压板件(实际应力σ4=-151.2MPa,σ7=122.81MPa;实际宽厚比btf=100)有效宽厚比输入:");
    EXPECT_EQ(host.prompts[0].title, "有效宽厚比输入");
    // The first flange reduction (combination six) leaves the flag set after the run.
    EXPECT_TRUE(rec.reduceflag);
    EXPECT_FLOAT_EQ(rec.be1, 28.92f * 2.5f);
}

TEST(WholeReportSignals, GbjOverstressShowsOneWarningPerPlateAndGoesOn) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbj18;
    testing::textOf(form, "Text15") = "1.5";
    answer(host, {"100", "100"});
    DesignEngine e(rec, form, host);
    ASSERT_TRUE(e.run().gaveReport());
    ASSERT_EQ(host.boxes.size(), 4u);
    const std::string title = "应力超过设计强度,请重新输入数据!";
    const std::string bottom = "下翼缘3或4处应力大于设计强度，查看计算结果后请重新调整檩条数据!";
    const std::string web = "腹板4或7处应力大于设计强度，查看计算结果后请重新调整檩条数据!";
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.boxes[i].text, i % 2 == 0 ? bottom : web);
        EXPECT_EQ(host.boxes[i].title, title);
        EXPECT_TRUE(host.boxes[i].exclamation);
    }
}

TEST(WholeReportSignals, CecsOverstressedBottomFlangeIsNamedInTheQuickResult) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, "Text15") = "1.5";
    DesignEngine e(rec, form, host);
    ASSERT_TRUE(e.run().gaveReport());
    const std::string progress = std::string("数据输入正确!") + std::string(18, ' ') + "截面特性计算完毕!" +
                                 std::string(14, ' ') + "荷载组合计算完毕!" + std::string(14, ' ');
    // Combinations one (strength) and six both overstress the tension flange.
    EXPECT_EQ(host.labout, progress + "下翼缘应力超标,不满足要求下翼缘应力超标,不满足要求");
    EXPECT_TRUE(host.boxes.empty());
}

TEST(WholeReportSignals, CecsSuctionOverstressLeavesTheQuickResultAlone) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    testing::textOf(form, "text8") = "1.5";
    DesignEngine e(rec, form, host);
    ASSERT_TRUE(e.run().gaveReport());
    EXPECT_NE(rec.filestring.find("檩条上翼缘最大应力σ7>fy=215MPa,上翼缘不满足要求!(************)"), std::string::npos);
    EXPECT_EQ(host.labout.find("超标"), std::string::npos);
}

// A cancelled web prompt reads as 0: the web is recorded with no effective height, which leaves
// the effective section without a usable warping constant; the run stops with one clear box.
TEST(WholeReportSignals, CancelledWebPromptsEndInOneClearStop) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbj18;
    rec.filestring = "earlier report\r\n";
    DesignEngine e(rec, form, host);
    const RunOutcome outcome = e.run();
    EXPECT_EQ(outcome.stop, StopReason::arithmetic);
    ASSERT_EQ(host.prompts.size(), 2u);
    EXPECT_TRUE(host.boxes.empty());  // the run leaves its stop to the caller
    showStop(host, outcome);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, kStoppedTitle);
    EXPECT_NE(host.boxes[0].text.find("腹板有效宽厚比"), std::string::npos) << host.boxes[0].text;
    EXPECT_EQ(rec.filestring, "earlier report\r\n");
}

// Nobody to answer the web prompt (a script out of answers) stops the run at the prompt.
TEST(WholeReportSignals, AnUnansweredWebPromptStopsTheRunThere) {
    DesignInput rec;
    ScriptedHost host({"100"}, ScriptedHost::WhenEmpty::noAnswer);
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbj18;
    rec.filestring = "earlier report\r\n";
    const RunOutcome outcome = DesignEngine(rec, form, host).run();
    EXPECT_EQ(outcome.stop, StopReason::promptUnanswered);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(outcome.message.find("--"), std::string::npos) << outcome.message;  // no command-line wording
    ASSERT_EQ(host.prompts.size(), 2u);
    EXPECT_TRUE(host.prompts[0].answered);
    EXPECT_FALSE(host.prompts[1].answered);
    EXPECT_TRUE(outcome.report.empty());
    EXPECT_EQ(rec.filestring, "earlier report\r\n");
    // What was decided before the prompt is kept: the gross section and the first checks.
    EXPECT_TRUE(outcome.grossArea);
    EXPECT_FALSE(outcome.checks.checks.empty());
}

}  // namespace
}  // namespace morvane
