// How a design run ends, under any code: a report with the checks it made, or a stop with its
// message. What a code states beyond that (its material, the section properties it used) travels
// as named values that writers show without knowing the code.
#pragma once

#include "morvane/core/checks.h"
#include "morvane/core/named_value.h"

#include <optional>
#include <string>

namespace morvane {

class Host;

// Why a run gave no report.
enum class StopReason {
    none,              // it gave its report
    incompleteInputs,  // a list had no choice; nothing else changed
    inputsOutOfRange,  // a number typed in a field is beyond what the field can hold
    arithmetic,        // the arithmetic broke down (a value would print "inf" or "nan", or make no sense)
    promptUnanswered,  // the run asked for the web's effective ratio and nobody was there to answer
    outsideCode,       // the design lies outside what the code and its run cover (a thickness
                       // without a row of the code's strength table, a plate too slender), or
                       // that run's arithmetic broke down
};

struct RunOutcome {
    StopReason stop = StopReason::none;
    std::string message;  // why it stopped, worded for a person; empty with a report
    std::string report;   // the report (the record's filestring) when it gave one
    // What the run decided: kept after a stop too (the checks made before it).
    RunChecks checks;
    // The gross area (mm²) of the section the run computed, once computed.
    std::optional<double> grossArea;
    // What the code adds to the inputs (after `fv`), and the section properties it used, each
    // under its JSON key ("gross_section", ...).
    NamedValues inputs;
    NamedValues sections;

    bool gaveReport() const { return stop == StopReason::none; }
};

// Title of the box that shows a run without a list choice (exclamation icon).
inline constexpr const char* kIncompleteTitle = "输入数据不完整";
// Title of the box that shows a run that cannot compute the design (exclamation icon).
inline constexpr const char* kStoppedTitle = "计算无法进行";

// Shows why a run stopped, as the main window does: one box with the exclamation icon, titled
// kIncompleteTitle for a list without a choice and kStoppedTitle otherwise. Nothing for a report.
void showStop(Host& host, const RunOutcome& outcome);

}  // namespace morvane
