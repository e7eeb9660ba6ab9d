#include "morvane/engine/verdict.h"

#include "common/numtext.h"

#include <limits>

namespace morvane {

DesignCheck judge(const CheckSpec& spec, int combination, std::optional<double> value, double limit,
                  std::string note) {
    DesignCheck c;
    c.id = combination > 0 ? std::string(spec.id) + "_" + common::toText(combination) : std::string(spec.id);
    c.name = std::string(spec.name);
    c.combination = combination;
    c.family = spec.kind.family;
    c.unit = std::string(spec.kind.unit);
    c.value = value;
    c.limit = limit;
    c.note = std::move(note);
    if (!value) return c;  // nothing to measure: passes, utilisation 0
    if (spec.kind.bound == Bound::atMost) {
        c.utilisation = *value / limit;
        c.passes = *value <= limit;
    } else {
        // A ratio of 0 (or less) has no finite utilisation.
        c.utilisation = *value > 0 ? limit / *value : std::numeric_limits<double>::infinity();
        c.passes = *value >= limit;
    }
    return c;
}

}  // namespace morvane
