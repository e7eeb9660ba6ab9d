// The window snapshots engine tests start from: the main window's defaults, with or without a
// choice in every list. The run itself goes through ScriptedHost.
#pragma once

#include "morvane/engine/input_fields.h"
#include "morvane/engine/scripted_host.h"

namespace morvane::testing {

// The main window as it opens on the design default's date (no list choice, Optcode1 selected,
// Check1 cleared).
inline FormInputs defaultForm() { return FormInputs::defaults("02-07-30 20:08:07"); }

// The defaults with a choice in every list (by default "Q235", "1/150", "0").
inline FormInputs formWithChoices(int steel = 0, int limit = 0, int rods = 0) {
    FormInputs f = defaultForm();
    f.Combo1 = steel;
    f.Combo2 = limit;
    f.Combo3 = rods;
    return f;
}

}  // namespace morvane::testing
