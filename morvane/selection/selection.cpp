#include "morvane/selection/selection.h"

#include "common/numtext.h"
#include "morvane/core/run_design.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"

#include <cmath>
#include <algorithm>

namespace morvane {

namespace {

std::string utilisationText(const DesignCheck* check) {
    return check && std::isfinite(check->utilisation) ? common::fixedText(check->utilisation, 3) : "-";
}

}  // namespace

std::string checkTitle(const DesignCheck& check) {
    return check.combination > 0 ? check.name + "(组合" + common::toText(check.combination) + ")" : check.name;
}

SelectionCells selectionCells(const SelectionRow& row) {
    SelectionCells c;
    c.kgPerMetre = row.kgPerMetre ? common::fixedText(*row.kgPerMetre, 2) : "-";
    c.listedKgPerMetre = row.size.listedKgPerMetre ? common::fixedText(*row.size.listedKgPerMetre, 2) : "-";
    c.utilisation = utilisationText(row.ran() && row.governing ? &*row.governing : nullptr);
    for (std::size_t i = 0; i < kCheckFamilyCount; ++i) c.familyUtilisation[i] = utilisationText(row.governingOf(kCheckFamilies[i]));
    c.verdict = !row.ran() ? "计算停止" : row.passes() ? "通过" : "不通过";
    if (!row.ran()) {
        c.governing = row.stop;
    } else if (row.governing) {
        c.governing = checkTitle(*row.governing);
    }
    return c;
}

Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast) {
    Selection sel;
    for (const SectionSize& size : sizes) {
        FormInputs f = form;
        for (std::size_t i = 0; i < size.dims.size(); ++i) f.texts[kSectionFields[i]] = size.dims[i];
        DesignRecord record;
        ScriptedHost host(webRatios,
                          repeatLast ? ScriptedHost::WhenEmpty::repeatLast : ScriptedHost::WhenEmpty::noAnswer);
        RunOutcome outcome = runDesign(record, f, host);

        SelectionRow row;
        row.size = size;
        if (const std::optional<double> area = outcome.grossArea) row.kgPerMetre = kilogramsPerMetre(*area);
        row.checks = std::move(outcome.checks);
        row.prompts = static_cast<int>(host.prompts.size());
        row.stopReason = outcome.stop;
        row.stop = std::move(outcome.message);
        if (row.ran())
            if (const DesignCheck* g = row.checks.governing()) row.governing = *g;
        sel.rows.push_back(std::move(row));
    }
    std::stable_sort(sel.rows.begin(), sel.rows.end(), [](const SelectionRow& x, const SelectionRow& y) {
        if (x.kgPerMetre && y.kgPerMetre) return *x.kgPerMetre < *y.kgPerMetre;
        return x.kgPerMetre.has_value() && !y.kgPerMetre.has_value();
    });
    for (std::size_t i = 0; i < sel.rows.size(); ++i) {
        if (sel.rows[i].passes()) {
            sel.lightest = static_cast<int>(i);
            break;
        }
    }
    return sel;
}

}  // namespace morvane
