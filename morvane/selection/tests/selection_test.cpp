// The design run once per size of a section table: how the runs are ranked and what a run that
// stops leaves in its row.
#include "morvane/core/run_design.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/selection/selection.h"

#include "common/gbk.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace morvane {
namespace {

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
        ASSERT_TRUE(sel.rows[i].ran()) << sel.rows[i].stop;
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
    EXPECT_FALSE(sel.rows[0].ran());
    EXPECT_EQ(sel.rows[0].stopReason, StopReason::incompleteInputs);
    EXPECT_FALSE(sel.rows[0].stop.empty());
    EXPECT_EQ(sel.lightest, -1);
}

TEST(Selection, gbj_runs_take_the_same_web_answers_for_every_size) {
    const auto table = parseSectionTable("designation,h,b,a,t\nA,250,75,20,2.5\nB,200,70,20,3\n");
    ASSERT_TRUE(table.sizes);
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbj18;
    const Selection none = selectSection(form, *table.sizes, {});
    for (const SelectionRow& r : none.rows) {
        EXPECT_FALSE(r.ran());
        EXPECT_EQ(r.stopReason, StopReason::promptUnanswered);
        EXPECT_TRUE(r.kgPerMetre);  // the gross section comes before the first prompt
    }
    const Selection repeated = selectSection(form, *table.sizes, {"200"}, true);
    for (const SelectionRow& r : repeated.rows) {
        EXPECT_TRUE(r.ran()) << r.stop;
        EXPECT_EQ(r.prompts, 2);  // one answer given, asked twice
    }
}

// A spreadsheet on Chinese Windows saves GBK and quotes names with commas: the same sections
// chosen, in the same order, as from the UTF-8 copy.
TEST(Selection, a_gbk_table_with_quotes_selects_what_its_utf8_copy_selects) {
    const std::string utf8 =
        "# 供应商目录\ndesignation,h,b,a,t,listed_kg_per_m\n\"卷边槽钢 C250,75\",250,75,20,2.5,8.23\n"
        "\"卷边槽钢 C220,75\",220,75,20,2.5,7.64\n\"卷边槽钢 \"\"厚\"\" C300\",300,100,25,3,\n";
    const auto fromUtf8 = parseSectionTable(utf8, "utf8.csv");
    const auto fromGbk = parseSectionTable(common::utf8ToGbk(utf8).value(), "gbk.csv");
    ASSERT_TRUE(fromUtf8.sizes) << fromUtf8.message;
    ASSERT_TRUE(fromGbk.sizes) << fromGbk.message;
    const FormInputs form = testing::formWithChoices();
    const Selection a = selectSection(form, *fromUtf8.sizes, {});
    const Selection b = selectSection(form, *fromGbk.sizes, {});
    ASSERT_EQ(a.rows.size(), 3u);
    ASSERT_EQ(b.rows.size(), a.rows.size());
    EXPECT_EQ(b.lightest, a.lightest);
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        EXPECT_EQ(b.rows[i].size.designation, a.rows[i].size.designation);
        EXPECT_EQ(b.rows[i].size.listedKgPerMetre, a.rows[i].size.listedKgPerMetre);
        EXPECT_EQ(b.rows[i].kgPerMetre, a.rows[i].kgPerMetre);
        EXPECT_EQ(b.rows[i].passes(), a.rows[i].passes());
    }
    EXPECT_EQ(b.rows[2].size.designation, "卷边槽钢 \"厚\" C300");
}

// Each family of checks has its own governing check, the highest of them the row's.
TEST(Selection, every_family_of_checks_has_its_margin) {
    const auto table = parseSectionTable("designation,h,b,a,t\nA,250,75,20,2.5\n");
    ASSERT_TRUE(table.sizes);
    const Selection sel = selectSection(testing::formWithChoices(), *table.sizes, {});
    const SelectionRow& row = sel.rows[0];
    ASSERT_TRUE(row.ran());
    const SelectionCells cells = selectionCells(row);
    double highest = 0;
    for (std::size_t f = 0; f < kCheckFamilyCount; ++f) {
        const DesignCheck* g = row.governingOf(kCheckFamilies[f]);
        ASSERT_TRUE(g) << familyKey(kCheckFamilies[f]);
        EXPECT_EQ(g->family, kCheckFamilies[f]);
        for (const DesignCheck& k : row.checks.checks)
            if (k.family == g->family) {
                EXPECT_LE(k.utilisation, g->utilisation) << k.id;
            }
        EXPECT_EQ(cells.familyUtilisation[f], common::fixedText(g->utilisation, 3));
        highest = std::max(highest, g->utilisation);
    }
    EXPECT_EQ(row.governing->utilisation, highest);
    EXPECT_EQ(cells.listedKgPerMetre, "-");
    EXPECT_EQ(row.prompts, 0);
}

// The shipped table lists its source's mass per metre; the gross area of each size gives the
// same figure to the listed digits, so the two agree as the section properties compute them.
TEST(Selection, the_shipped_masses_agree_with_the_gross_areas) {
    const auto table = readSectionTable(MORVANE_SECTION_TABLE);
    ASSERT_TRUE(table.sizes) << table.message;
    const Selection sel = selectSection(testing::formWithChoices(), *table.sizes, {});
    for (const SelectionRow& row : sel.rows) {
        ASSERT_TRUE(row.kgPerMetre && row.size.listedKgPerMetre) << row.size.designation;
        EXPECT_NEAR(*row.kgPerMetre, *row.size.listedKgPerMetre, 0.005 + 1e-9) << row.size.designation;
    }
}

// Under GB/T 50018-2025 the mass comes from that code's gross section; a size it refuses (no
// design strength below t = 2 mm) is listed with the refusal and no mass, after the others.
TEST(Selection, gbt50018_runs_rank_by_that_codes_gross_area) {
    const auto table = parseSectionTable("designation,h,b,a,t\nthin,250,75,20,1.8\nA,250,75,20,2.5\nB,200,70,20,3\n");
    ASSERT_TRUE(table.sizes);
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbt50018;
    const Selection sel = selectSection(form, *table.sizes, {});
    ASSERT_EQ(sel.rows.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SelectionRow& r = sel.rows[i];
        ASSERT_TRUE(r.ran()) << r.stop;
        FormInputs one = form;
        for (std::size_t d = 0; d < r.size.dims.size(); ++d) one.texts[kSectionFields[d]] = r.size.dims[d];
        DesignRecord rec;
        ScriptedHost host;
        const RunOutcome alone = runDesign(rec, one, host);
        ASSERT_TRUE(alone.grossArea);
        ASSERT_TRUE(r.kgPerMetre);
        EXPECT_DOUBLE_EQ(*r.kgPerMetre, kilogramsPerMetre(*alone.grossArea));
        ASSERT_TRUE(r.governing);
        EXPECT_EQ(r.governing->id, alone.checks.governing()->id);
        ASSERT_TRUE(find(r.governing->stated, "clause"));
        EXPECT_FALSE(find(r.governing->stated, "clause")->text.empty());
    }
    EXPECT_LT(*sel.rows[0].kgPerMetre, *sel.rows[1].kgPerMetre);
    EXPECT_EQ(sel.rows[2].size.designation, "thin");
    EXPECT_EQ(sel.rows[2].stopReason, StopReason::outsideCode);
    EXPECT_FALSE(sel.rows[2].kgPerMetre);
}

}  // namespace
}  // namespace morvane
