#include "morvane/selection/selection.h"

#include "common/numtext.h"
#include "morvane/engine/engine.h"
#include "morvane/engine/input_fields.h"
#include "morvane/engine/scripted_host.h"

#include <cmath>
#include <algorithm>

namespace morvane {

SelectionCells selectionCells(const SelectionRow& row) {
    SelectionCells c;
    c.kgPerMetre = row.kgPerMetre ? common::fixedText(*row.kgPerMetre, 2) : "-";
    c.utilisation = row.ran() && row.governing && std::isfinite(row.governing->utilisation)
                        ? common::fixedText(row.governing->utilisation, 3)
                        : "-";
    c.verdict = !row.ran() ? "计算停止" : row.passes() ? "通过" : "不通过";
    if (!row.ran()) {
        c.governing = row.stop;
    } else if (row.governing) {
        c.governing = row.governing->name;
        if (row.governing->combination > 0) c.governing += "(组合" + common::toText(row.governing->combination) + ")";
    }
    return c;
}

Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast) {
    Selection sel;
    for (const SectionSize& size : sizes) {
        FormInputs f = form;
        for (std::size_t i = 0; i < size.dims.size(); ++i) f.texts[kSectionFields[i]] = size.dims[i];
        DesignInput record;
        ScriptedHost host(webRatios,
                          repeatLast ? ScriptedHost::WhenEmpty::repeatLast : ScriptedHost::WhenEmpty::noAnswer);
        RunOutcome outcome = DesignEngine(record, f, host).run();

        SelectionRow row;
        row.size = size;
        if (const std::optional<double> area = outcome.grossArea()) row.kgPerMetre = kilogramsPerMetre(*area);
        row.checks = std::move(outcome.checks);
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
