// This code as a row of the table of codes: the one run every caller starts (runDesign) gives
// the module's design, its report, its checks with their clauses and φ values, and its sections
// and steel as named values; its stops come back as every code's do.
#include "morvane/core/run_design.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/gbt50018/gbt50018.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::gbt50018 {
namespace {

// The value of a check's stated `name`, as the JSON shows it.
const Value* stated(const DesignCheck& c, const char* name) { return find(c.stated, name); }

FormInputs gbtForm() {
    FormInputs form = testing::formWithChoices();
    form.code = DesignCode::gbt50018;
    return form;
}

TEST(RunGbt50018, gives_that_codes_report_checks_and_sections_as_the_module_does) {
    const FormInputs form = gbtForm();
    DesignRecord rec;
    rec.filestring = "earlier\r\n";
    ScriptedHost host;
    const RunOutcome outcome = morvane::runDesign(rec, form, host);
    ASSERT_TRUE(outcome.gaveReport()) << outcome.message;

    DesignRecord read;
    for (const InputField& f : kInputFields) copyField(f, form, read);
    const Outcome direct = run(inputFromRecord(read, 0, 0, 0, false));
    ASSERT_FALSE(direct.stopped);
    EXPECT_EQ(outcome.report, direct.report);
    EXPECT_EQ(rec.filestring, direct.report);
    ASSERT_EQ(outcome.checks.checks.size(), direct.checks.size());
    for (std::size_t i = 0; i < direct.checks.size(); ++i) {
        const DesignCheck& k = outcome.checks.checks[i];
        const Check& d = direct.checks[i];
        SCOPED_TRACE(d.id);
        EXPECT_EQ(k.id, d.id);
        EXPECT_EQ(k.name, d.name);
        EXPECT_EQ(k.combination, d.combination);
        EXPECT_EQ(k.value, d.value);
        EXPECT_EQ(k.limit, d.limit);
        EXPECT_EQ(k.utilisation, d.utilisation);
        EXPECT_EQ(k.passes, d.passes);
        EXPECT_EQ(k.unit, d.unit);
        EXPECT_FALSE(k.unit.empty());
        ASSERT_TRUE(stated(k, "clause"));
        EXPECT_FALSE(d.clause.empty());
        EXPECT_EQ(stated(k, "clause")->text, d.clause);
        EXPECT_EQ(stated(k, "phi_bx") != nullptr, d.phiBx.has_value());
        if (d.phiBx) {
            EXPECT_EQ(stated(k, "phi_bx")->number, *d.phiBx);
        }
        EXPECT_EQ(stated(k, "phi_bx_prime") != nullptr, d.phiBxPrime.has_value());
        if (d.phiBxPrime) {
            EXPECT_EQ(stated(k, "phi_bx_prime")->number, *d.phiBxPrime);
        }
    }
    ASSERT_NE(outcome.checks.governing(), nullptr);
    // The conclusion names the governing check by the rule every code uses.
    EXPECT_NE(direct.report.find("(" + outcome.checks.governing()->id + "),利用率"), std::string::npos);

    // The sections and the steel in this code's own terms, as named values.
    ASSERT_TRUE(outcome.grossArea);
    EXPECT_EQ(*outcome.grossArea, direct.gross->area);
    const Value* gross = find(outcome.sections, "gross_section");
    ASSERT_TRUE(gross && gross->kind == Value::Kind::object);
    EXPECT_EQ(find(gross->members, "iw")->number, direct.gross->iw);
    const Value* effective = find(outcome.sections, "effective_sections");
    ASSERT_TRUE(effective && effective->kind == Value::Kind::list);
    EXPECT_EQ(effective->items.size(), direct.effective.size());
    EXPECT_EQ(find(outcome.inputs, "design_grade")->text, "Q235");
    EXPECT_EQ(find(outcome.inputs, "yield_strength")->number, 235);
    // The record keeps the design strengths of Table 4.2.1 (Q235, t ≤ 16 mm).
    EXPECT_EQ(rec.steelfy, 205);
    EXPECT_EQ(rec.steelfv, 120.0f);

    // The progress the other codes show, and nothing asked or warned.
    EXPECT_EQ(host.labout, "数据输入正确!" + std::string(18, ' ') + "截面特性计算完毕!" + std::string(14, ' ') +
                               "荷载组合计算完毕!" + std::string(14, ' '));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.prompts.empty());
}

struct GbtStop {
    const char* control;  // a field typed, or nullptr: the sag rods left without a choice
    const char* text;
    StopReason reason;
    const char* mentions;
};

class StoppedGbtRun : public ::testing::TestWithParam<GbtStop> {};

TEST_P(StoppedGbtRun, comes_back_as_the_other_codes_stops_do) {
    const GbtStop& c = GetParam();
    FormInputs form = gbtForm();
    if (c.control) testing::textOf(form, c.control) = c.text;
    else form.Combo3 = -1;
    DesignRecord rec;
    rec.filestring = "earlier\r\n";
    ScriptedHost host;
    const RunOutcome outcome = morvane::runDesign(rec, form, host);
    EXPECT_EQ(outcome.stop, c.reason);
    EXPECT_NE(outcome.message.find(c.mentions), std::string::npos) << outcome.message;
    EXPECT_TRUE(outcome.report.empty());
    EXPECT_EQ(rec.filestring, "earlier\r\n");
    EXPECT_EQ(host.laboutSets, 0);
    EXPECT_TRUE(host.boxes.empty());
    showStop(host, outcome);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, c.reason == StopReason::incompleteInputs ? kIncompleteTitle : kStoppedTitle);
    EXPECT_TRUE(host.boxes[0].exclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedGbtRun,
    ::testing::Values(GbtStop{nullptr, "", StopReason::incompleteInputs, "请输入拉条数量!"},
                      GbtStop{"text11", "1e400", StopReason::inputsOutOfRange, "檩条跨度"},
                      GbtStop{"text7", "1.5", StopReason::outsideCode, "表4.2.1"},  // no design strength below 2 mm
                      GbtStop{"text7", "0", StopReason::outsideCode, "檩条板厚t"},
                      GbtStop{"text5", "150", StopReason::outsideCode, "表3.2.2"}));  // b/t 60 with an inadequate lip

}  // namespace
}  // namespace morvane::gbt50018
