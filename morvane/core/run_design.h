// The one way into a design run, for the window and every tool: the chosen code's run from the
// table of codes, over the window's snapshot.
#pragma once

#include "morvane/core/design_input.h"
#include "morvane/core/host.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/outcome.h"

#include <optional>
#include <string>

namespace morvane {

// Runs the design of the code chosen in `form` over `record` (its inputs read from the snapshot
// first). Shows nothing of how it ends: a stop comes back in the outcome.
RunOutcome runDesign(DesignRecord& record, const FormInputs& form, Host& host);

// Copies the snapshot into the record: every field, and the list choices. A list without a choice
// sets the record's errstr. Returns the labels of the fields whose number the field cannot hold
// (read as 0), joined by "、", empty when all were read.
std::string readInputs(DesignRecord& record, const FormInputs& form);

// What every run does first: reads the inputs and stops where they are incomplete or cannot be
// held (the record's errstr cleared again); nothing when the run may go on.
std::optional<RunOutcome> readOrStop(DesignRecord& record, const FormInputs& form);

// The quick-result label's messages as a run passes its first stages; the label separates its
// messages by runs of blanks, so each carries its own.
std::string progressInputsRead();            // "数据输入正确!"
std::string progressSectionComputed();       // "截面特性计算完毕!"
std::string progressCombinationsComputed();  // "荷载组合计算完毕!"

}  // namespace morvane
