// A control of a site calculator's window as a row of that calculator's field table, the one
// place that names it: the window builds the control and its caption from the row, site-takeoff
// reads a table's columns by it and checks a row's cells by it, and the tests walk the table.
// The table lists the controls in the window's order.
#pragma once

#include <span>
#include <string_view>

namespace site {

enum class Role {
    input,   // typed by the user
    choice,  // one text out of those a list or a group of options offers
    result,  // computed by the calculator and shown read-only
};

// How the calculator reads an input's text as a number.
enum class Reading {
    none,     // not a number (a choice, a result)
    whole,    // the whole text is the number, as every typed number is checked
    leading,  // its leading number: a table cell must show that same number as a whole
};

// Some things can be given in one of two ways (a pit's slopes: looked up from its soil class
// and method, or typed). A table gives one way; the first is the one taken when it names no
// column of the second.
enum class Way { only, first, second };

struct Field {
    const char* control;  // the control's name (its objectName)
    const char* label;    // the caption beside it, or its frame's; "" when the window shows none
    Role role;
    Reading reading;
    bool required;        // a table must give it (with a way: when it gives that way)
    Way way = Way::only;
    int box = 0;          // which text or list of the form record it is (see the form)
    // What the box shows until a value is there, and what it is called where it has no label.
    const char* placeholder = "";

    // The same field, not required.
    constexpr Field optional() const {
        Field f = *this;
        f.required = false;
        return f;
    }
    // The same field as part of one of two ways of giving something.
    constexpr Field in(Way w, const char* shows = "") const {
        Field f = *this;
        f.way = w;
        f.placeholder = shows;
        return f;
    }
};

// The rows of a table, by role; a field is required unless made optional().
constexpr Field input(const char* control, const char* label, int box, Reading reading = Reading::whole) {
    return {control, label, Role::input, reading, true, Way::only, box};
}
constexpr Field choice(const char* control, const char* label, int box) {
    return {control, label, Role::choice, Reading::none, true, Way::only, box};
}
constexpr Field result(const char* control, const char* label, int box) {
    return {control, label, Role::result, Reading::none, false, Way::only, box};
}

using Fields = std::span<const Field>;

// The row of `control`, or nullptr.
inline const Field* findField(Fields fields, std::string_view control) {
    for (const Field& f : fields)
        if (control == f.control) return &f;
    return nullptr;
}

}  // namespace site
