// The window snapshots engine tests start from: the main window's defaults, with or without a
// choice in every list, and a field's text found by its control name. The run itself goes
// through ScriptedHost.
#pragma once

#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane::testing {

// The main window as it opens on the design default's date (no list choice, CECS102:98 chosen,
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

// The text of the field with this control name ("Text18"), as tests name the window's fields.
inline std::string& textOf(FormInputs& form, std::string_view control) {
    const InputField* field = findInputField(control);
    if (!field) throw std::out_of_range("no input field " + std::string(control));
    return form.text(*field);
}
inline const std::string& textOf(const FormInputs& form, std::string_view control) {
    return textOf(const_cast<FormInputs&>(form), control);
}

}  // namespace morvane::testing
