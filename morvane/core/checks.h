// What a design run decided, as data beside the report text: every check it made with its value,
// limit and verdict, and the overall verdict. Each check is
// judged once (verdict.h), and its verdict line in the report is worded from the same judgement.
#pragma once

#include "morvane/core/named_value.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The families a code's checks fall into, as a person weighs a section: the strength of its
// plates, its lateral stability, its slenderness and its deflection.
enum class CheckFamily { strength, stability, slenderness, deflection };
inline constexpr CheckFamily kCheckFamilies[] = {CheckFamily::strength, CheckFamily::stability,
                                                 CheckFamily::slenderness, CheckFamily::deflection};
inline constexpr std::size_t kCheckFamilyCount = std::size(kCheckFamilies);
// The family's stable ASCII name ("strength").
constexpr const char* familyKey(CheckFamily f) {
    switch (f) {
    case CheckFamily::strength: return "strength";
    case CheckFamily::stability: return "stability";
    case CheckFamily::slenderness: return "slenderness";
    case CheckFamily::deflection: return "deflection";
    }
    return "";
}

struct DesignCheck {
    std::string id;        // stable ASCII name, unique within one run ("strength_web_3")
    std::string name;      // the check as the report's verdict line words it
    int combination = 0;   // load combination 1..6; 0 for checks of the whole member
    CheckFamily family = CheckFamily::strength;
    std::string unit;      // of value and limit: "MPa", "1" (a slenderness), "L/f" (span over deflection)
    // The computed value and its limit, in the report's units (MPa, slenderness, L/f). A value
    // without a finite figure (no deflection at all) is absent, with `note` saying why.
    std::optional<double> value;
    double limit = 0;
    // value/limit, or for a deflection the limit's ratio over the computed one: above 1 fails.
    double utilisation = 0;
    bool passes = true;
    std::string note;
    std::optional<double> deflection;  // mm, as the report prints it, for a check of a deflection
    // What the code states of the check beyond these (its clause, the coefficients it used).
    NamedValues stated;
};

// The check with the highest utilisation (the first of equals) among those `counts` takes, or
// null: the one rule every code and every writer names the governing check by.
template <class Check, class Counts>
const Check* governingCheck(const std::vector<Check>& checks, Counts counts) {
    const Check* g = nullptr;
    for (const Check& c : checks)
        if (counts(c) && (!g || c.utilisation > g->utilisation)) g = &c;
    return g;
}

// Every check passes.
template <class Check>
bool allPass(const std::vector<Check>& checks) {
    for (const Check& c : checks)
        if (!c.passes) return false;
    return true;
}

struct RunChecks {
    std::vector<DesignCheck> checks;

    bool passes() const { return allPass(checks); }
    // The check with the highest utilisation (the first of equals), or null for no checks.
    const DesignCheck* governing() const {
        return governingCheck(checks, [](const DesignCheck&) { return true; });
    }
    // The same among the checks of one family.
    const DesignCheck* governing(CheckFamily family) const {
        return governingCheck(checks, [family](const DesignCheck& c) { return c.family == family; });
    }
};

}  // namespace morvane
