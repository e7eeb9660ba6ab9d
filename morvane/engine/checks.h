// What a design run decided, as data beside the report text: every check it made with its value,
// limit and verdict, the section properties it used and the overall verdict. Each check is
// judged once (verdict.h), and its verdict line in the report is worded from the same judgement.
#pragma once

#include "morvane/engine/design_input.h"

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
    // Stated by the GB/T 50018-2025 run: the clause of the check ("9.2.1-2"), and for a check of
    // lateral stability the coefficients it used, φbx (B.2.1-1) and φ'bx (B.2.1-5, when φbx > 0.7).
    std::string clause;
    std::optional<double> phiBx;
    std::optional<double> phiBxPrime;
};

struct RunChecks {
    std::vector<DesignCheck> checks;
    std::optional<SectionProperties> gross;      // the whole section, once computed
    std::optional<SectionProperties> effective;  // the section the later checks used, when reduced

    bool passes() const {
        for (const DesignCheck& c : checks)
            if (!c.passes) return false;
        return true;
    }
    // The check with the highest utilisation (the first of equals), or null for no checks.
    const DesignCheck* governing() const { return governing(nullptr); }
    // The same among the checks of one family.
    const DesignCheck* governing(CheckFamily family) const { return governing(&family); }

private:
    const DesignCheck* governing(const CheckFamily* family) const {
        const DesignCheck* g = nullptr;
        for (const DesignCheck& c : checks)
            if ((!family || c.family == *family) && (!g || c.utilisation > g->utilisation)) g = &c;
        return g;
    }
};

}  // namespace morvane
