// Choosing the section: a table of lipped-channel sizes (a CSV file, shipped with the programs
// or a supplier's own), and the design run once per size with every other input as the window
// holds it, ranked by mass per metre.
#pragma once

#include "morvane/engine/checks.h"
#include "morvane/engine/design_input.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// One size of the table: the section's designation and its four dimensions in mm, as the
// fields text4..text7 take them.
struct SectionSize {
    std::string designation;
    std::string h, b, a, t;  // the texts of the table, each accepted by its field's Enter check
    int line = 0;            // where it stands in the file (1-based)
};

struct SectionTableOutcome {
    std::optional<std::vector<SectionSize>> sizes;  // the whole table, or nothing
    std::string message;                            // why it was refused, naming the line
};

// The name of the table the programs ship; found beside the program (a build) or in the shared
// data folder of an installed one.
inline constexpr const char* kSectionTableName = "lipped-channels.csv";
inline constexpr const char* kSectionTableShareDir = "share/engineering-calculators/morvane";

// Where the shipped table can be, for a program in `programDir`, in the order to try.
std::vector<std::string> sectionTableCandidates(const std::string& programDir);

// A table in UTF-8 (a leading BOM is allowed): lines starting with '#' and blank lines are
// comments; the first other line is the header "designation,h,b,a,t"; each further line one
// size. A row without five fields, with an empty designation, or with a dimension its field's
// Enter check refuses makes the whole table refused, with a message naming the line.
SectionTableOutcome parseSectionTable(std::string_view text);
SectionTableOutcome readSectionTable(const std::string& path);

// Mass per metre of steel (7850 kg/m³) of a gross area in mm².
inline double kilogramsPerMetre(double areaMm2) { return areaMm2 * 7850e-6; }

// One size's run.
struct SelectionRow {
    SectionSize size;
    std::optional<double> kgPerMetre;  // from the gross area, once the run computed it
    bool ran = false;                  // the run gave a report
    std::string stop;                  // why it gave none: the run's message
    RunChecks checks;
    std::optional<DesignCheck> governing;  // the check with the highest utilisation
    bool passes() const { return ran && checks.passes(); }
};

// A row's cells as the selection table shows them, alike in the window and on the command line:
// kg/m to 2 decimals, the governing utilisation to 3 ("-" without one), the verdict ("通过",
// "不通过", "计算停止"), and the governing check's name with its combination, or the stop's message.
struct SelectionCells {
    std::string kgPerMetre;
    std::string utilisation;
    std::string verdict;
    std::string governing;
};
SelectionCells selectionCells(const SelectionRow& row);

struct Selection {
    std::vector<SelectionRow> rows;  // lightest first; sizes without a mass last, in table order
    int lightest = -1;               // the lightest passing row, or -1
};

// Runs the design of `form` once for each size (text4..text7 replaced by the size, as if typed).
// Each run that asks for the web's effective ratio is answered from `webRatios`, from the first
// each time; a run that asks more often than there are answers stops for that size, unless
// `repeatLast` answers every further prompt with the last answer.
Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast = false);

}  // namespace morvane
