// The section table and the design run once per size: what a malformed table is refused with,
// and how the runs are ranked.
#include "morvane/engine/engine.h"
#include "morvane/engine/section_choice.h"
#include "morvane/engine/tests/fake_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace morvane {
namespace {

const char* const kHeader = "# a comment\n\ndesignation,h,b,a,t\n";

TEST(SectionTable, reads_sizes_with_their_lines_past_comments_bom_and_crlf) {
    const auto o = parseSectionTable(std::string("\xEF\xBB\xBF") + kHeader + "C160×60×20×2.5, 160,60,20,2.5\r\n# x\r\nB,200,70,20,3\n");
    ASSERT_TRUE(o.sizes) << o.message;
    ASSERT_EQ(o.sizes->size(), 2u);
    const SectionSize& first = (*o.sizes)[0];
    EXPECT_EQ(first.designation, "C160×60×20×2.5");
    EXPECT_EQ(first.h, "160");
    EXPECT_EQ(first.t, "2.5");
    EXPECT_EQ(first.line, 4);
    EXPECT_EQ((*o.sizes)[1].line, 6);
}

TEST(SectionTable, a_malformed_row_refuses_the_whole_table_naming_its_line) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"h,b,a,t\nC,160,60,20,2.5\n", "第1行"},                              // no header
        {"designation,h,b,a,t\nC,160,60,20\n", "第2行"},                      // four fields
        {"designation,h,b,a,t\nC,160,60,20,2.5,9\n", "实有6列"},              // six fields
        {"designation,h,b,a,t\n,160,60,20,2.5\n", "缺少截面名称"},            // no designation
        {"designation,h,b,a,t\nC,160,60,20,2.5\nD,120,60,20,2.5\n", "第3行"},  // h must exceed 120
        {"designation,h,b,a,t\nC,160,39,20,2.5\n", "翼缘宽b"},                // b below 40
        {"designation,h,b,a,t\nC,160,60,0,2.5\n", "自由翼缘a"},               // a must exceed 0
        {"designation,h,b,a,t\nC,160,60,20,2.5mm\n", "檩条板厚t"},            // not a number
        {"designation,h,b,a,t\nC,160,60,20,1e400\n", "檩条板厚t"},            // overflows
        {"designation,h,b,a,t\n# nothing\n", "没有截面"},                      // no rows
    };
    for (const Case& c : cases) {
        const auto o = parseSectionTable(c.text);
        EXPECT_FALSE(o.sizes) << c.text;
        EXPECT_NE(o.message.find(c.expected), std::string::npos) << c.text << " -> " << o.message;
    }
}

TEST(SectionTable, an_unreadable_file_is_refused_with_its_name) {
    const auto o = readSectionTable("/nonexistent/sections.csv");
    EXPECT_FALSE(o.sizes);
    EXPECT_NE(o.message.find("/nonexistent/sections.csv"), std::string::npos);
}

TEST(SectionTable, the_shipped_table_is_whole_and_inside_the_window_ranges) {
    const auto o = readSectionTable(MORVANE_SECTION_TABLE);
    ASSERT_TRUE(o.sizes) << o.message;
    EXPECT_GE(o.sizes->size(), 10u);
}

// The checks of one run, taken beside its report.
TEST(RunChecks, follow_the_verdicts_of_the_default_design) {
    DesignInput rec;
    testing::FakeHost host;
    DesignEngine engine(rec, testing::formWithChoices(), host);
    ASSERT_EQ(engine.run(), RunResult::report);
    const RunChecks& c = engine.checks();
    ASSERT_TRUE(c.gross);
    EXPECT_DOUBLE_EQ(c.gross->area, 1048.17);
    ASSERT_FALSE(c.checks.empty());
    bool anyFails = false;
    for (const DesignCheck& k : c.checks) {
        ASSERT_TRUE(k.limit > 0) << k.id;
        if (k.value) {
            // A deflection's value is L/f against the limit's denominator, everything else value/limit.
            const double u = k.id.rfind("deflection", 0) == 0 ? k.limit / *k.value : *k.value / k.limit;
            EXPECT_DOUBLE_EQ(k.utilisation, u) << k.id;
        }
        EXPECT_EQ(k.passes, k.utilisation <= 1) << k.id;
        anyFails = anyFails || !k.passes;
        // Each failing check left its failure mark in the report.
    }
    EXPECT_EQ(c.passes(), !anyFails);
    EXPECT_EQ(rec.filestring.find("不满足") != std::string::npos, anyFails);
    // Ids are unique within a run.
    for (std::size_t i = 0; i < c.checks.size(); ++i)
        for (std::size_t j = i + 1; j < c.checks.size(); ++j) EXPECT_NE(c.checks[i].id, c.checks[j].id);
}

TEST(Selection, ranks_by_mass_and_marks_the_lightest_passing_size) {
    const auto table = parseSectionTable(
        "designation,h,b,a,t\n"
        "heavy,300,100,25,4\n"
        "light,140,50,20,2\n"
        "middle,250,75,20,2.5\n");
    ASSERT_TRUE(table.sizes) << table.message;
    const Selection sel = selectSection(testing::formWithChoices(), *table.sizes, {});
    ASSERT_EQ(sel.rows.size(), 3u);
    EXPECT_EQ(sel.rows[0].size.designation, "light");
    EXPECT_EQ(sel.rows[1].size.designation, "middle");
    EXPECT_EQ(sel.rows[2].size.designation, "heavy");
    ASSERT_TRUE(sel.rows[1].kgPerMetre);
    EXPECT_DOUBLE_EQ(*sel.rows[1].kgPerMetre, 1048.17 * 7850e-6);
    for (std::size_t i = 0; i < sel.rows.size(); ++i) {
        ASSERT_TRUE(sel.rows[i].ran) << sel.rows[i].stop;
        ASSERT_TRUE(sel.rows[i].governing);
        if (sel.rows[i].passes()) {
            EXPECT_EQ(sel.lightest, static_cast<int>(i));
            break;
        }
    }
}

TEST(Selection, a_run_that_stops_is_listed_with_its_message_and_the_rest_go_on) {
    const auto table = parseSectionTable("designation,h,b,a,t\nfine,250,75,20,2.5\n");
    ASSERT_TRUE(table.sizes);
    FormInputs form = testing::formWithChoices();
    form.Combo2 = -1;  // no deflection limit chosen: every run stops at the list check
    const Selection sel = selectSection(form, *table.sizes, {});
    ASSERT_EQ(sel.rows.size(), 1u);
    EXPECT_FALSE(sel.rows[0].ran);
    EXPECT_FALSE(sel.rows[0].stop.empty());
    EXPECT_EQ(sel.lightest, -1);
}

TEST(Selection, gbj_runs_take_the_same_web_answers_for_every_size) {
    const auto table = parseSectionTable("designation,h,b,a,t\nA,250,75,20,2.5\nB,200,70,20,3\n");
    ASSERT_TRUE(table.sizes);
    FormInputs form = testing::formWithChoices();
    form.Optcode1 = false;
    const Selection none = selectSection(form, *table.sizes, {});
    for (const SelectionRow& r : none.rows) EXPECT_FALSE(r.ran);
    const Selection repeated = selectSection(form, *table.sizes, {"200"}, true);
    for (const SelectionRow& r : repeated.rows) EXPECT_TRUE(r.ran) << r.stop;
}

}  // namespace
}  // namespace morvane
