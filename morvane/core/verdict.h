// One check's verdict, decided once. The record of the check (DesignCheck), the report's verdict
// line and any warning box all read the same Verdict, so the JSON, the report and the window
// cannot come to disagree. Nothing here knows a design code: a code describes each of its checks
// as a CheckSpec and words its lines with Verdict::pick.
#pragma once

#include "morvane/core/checks.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Which side of its limit a value must keep to.
enum class Bound {
    atMost,   // value <= limit (a stress, a slenderness); utilisation value/limit
    atLeast,  // value >= limit (a span-to-deflection ratio); utilisation limit/value
};

// What a check measures, as a code's checks share it: its family (checks.h), the side of the
// limit that passes and the unit its value and limit are given in.
struct CheckKind {
    CheckFamily family;
    Bound bound;
    std::string_view unit;
};
inline constexpr CheckKind kStrengthStress{CheckFamily::strength, Bound::atMost, "MPa"};
inline constexpr CheckKind kStabilityStress{CheckFamily::stability, Bound::atMost, "MPa"};
inline constexpr CheckKind kSlendernessRatio{CheckFamily::slenderness, Bound::atMost, "1"};
// A deflection judged as the span over the deflection against the limit's denominator.
inline constexpr CheckKind kSpanOverDeflection{CheckFamily::deflection, Bound::atLeast, "L/f"};

// A check as the run states it.
struct CheckSpec {
    std::string_view id;    // stable ASCII name; a check of one combination gets "_<combination>"
    std::string_view name;  // the check as the report's verdict line words it
    CheckKind kind = kStrengthStress;
    // The box the run shows when the check fails (exclamation icon); none when empty.
    std::string_view warning = {};
    std::string_view warningTitle = {};
};

class Verdict {
public:
    explicit constexpr Verdict(bool passes) : passes_(passes) {}
    constexpr bool passes() const { return passes_; }
    // The report's words for this verdict.
    constexpr const char* pick(const char* ifPasses, const char* ifFails) const {
        return passes_ ? ifPasses : ifFails;
    }
    template <class T>
    constexpr const T& pick(const T& ifPasses, const T& ifFails) const {
        return passes_ ? ifPasses : ifFails;
    }

private:
    bool passes_;
};

// Judges `value` against `limit` on the side its description names and describes the check as
// data, for the load combination `combination` (0: the whole member). A check with nothing to
// measure (no value) passes; `note` says why a value has no figure or no finite utilisation.
DesignCheck judge(const CheckSpec& described, int combination, std::optional<double> value, double limit,
                  std::string note = {});

}  // namespace morvane
