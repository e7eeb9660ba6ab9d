// Choosing the section: the design run once for each size of a section table, with every other
// input as the window holds it, ranked by mass per metre.
#pragma once

#include "morvane/core/checks.h"
#include "morvane/core/design_input.h"
#include "morvane/core/run_design.h"
#include "morvane/files/section_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// Mass per metre of steel (7850 kg/m³) of a gross area in mm².
inline double kilogramsPerMetre(double areaMm2) { return areaMm2 * 7850e-6; }

// One size's run.
struct SelectionRow {
    SectionSize size;
    std::optional<double> kgPerMetre;  // from the gross area, once the run computed it
    StopReason stopReason = StopReason::none;  // why the run gave no report
    std::string stop;                          // the run's message when it gave none
    RunChecks checks;
    std::optional<DesignCheck> governing;  // the check with the highest utilisation
    int prompts = 0;                       // how often the run asked for the web's effective ratio
    bool ran() const { return stopReason == StopReason::none; }  // the run gave a report
    bool passes() const { return ran() && checks.passes(); }
    // The check of `family` with the highest utilisation, when the run gave a report and made one.
    const DesignCheck* governingOf(CheckFamily family) const { return ran() ? checks.governing(family) : nullptr; }
};

// A row's cells as the selection table shows them, alike in the window and on the command line:
// kg/m to 2 decimals (the table's listed figure too, "-" without one), the governing utilisation
// and that of each family of checks to 3 ("-" without one), the verdict ("通过", "不通过",
// "计算停止"), and the governing check's name with its combination, or the stop's message.
struct SelectionCells {
    std::string kgPerMetre;
    std::string listedKgPerMetre;
    std::string utilisation;
    std::array<std::string, kCheckFamilyCount> familyUtilisation;  // in the order of kCheckFamilies
    std::string verdict;
    std::string governing;
};
SelectionCells selectionCells(const SelectionRow& row);
// A check's name as the selection names it: with its load combination, "檁条稳定(组合1)".
std::string checkTitle(const DesignCheck& check);

// The sizes of a table: how many, and the least and the most of each dimension (h, b, a, t) as
// the table writes them.
struct SizeRange {
    std::size_t count = 0;
    std::array<std::string, 4> least, most;
    std::array<double, 4> leastMm{}, mostMm{};
};
SizeRange sizeRange(const SectionSize* first, std::size_t count);
// "17个截面, h 140~220, b 50~75, a 20, t 2.0~2.5 mm (17 sections)"
std::string rangeText(const SizeRange& range);

struct Selection {
    std::vector<SelectionRow> rows;  // lightest first; sizes without a mass last, in table order
    int lightest = -1;               // the lightest passing row, or -1
    // When no size passes and the design's own section passes or lies outside the sizes of the
    // tables, that section's run (named from its fields, of no table), and what it tells: a table
    // of the wrong sizes rather than a design that cannot pass.
    std::optional<SelectionRow> own;
    bool ownOutsideRange = false;
    std::string ownNote;
};

// The design's own section as a size: the section's fields as the form holds them.
SectionSize ownSection(const FormInputs& form);
// The design code a selection runs under, as the design file names it.
std::string codeLine(const FormInputs& form);

// Runs the design of `form` once for each size (the section's fields replaced by the size, as if
// typed); when none passes, the design's own section too (see Selection::own).
// Each run that asks for the web's effective ratio is answered from `webRatios`, from the first
// each time; a run that asks more often than there are answers stops for that size
// (StopReason::promptUnanswered), unless `repeatLast` answers every further prompt with the last
// answer.
Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast = false);

}  // namespace morvane
