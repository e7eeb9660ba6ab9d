#include "morvane/core/verdict.h"

#include "common/numtext.h"

#include <limits>

namespace morvane {

DesignCheck judge(const CheckSpec& described, int combination, std::optional<double> value, double limit,
                  std::string note) {
    DesignCheck c;
    c.id = combination > 0 ? std::string(described.id) + "_" + common::toText(combination) : std::string(described.id);
    c.name = std::string(described.name);
    c.combination = combination;
    c.family = described.kind.family;
    c.unit = std::string(described.kind.unit);
    c.value = value;
    c.limit = limit;
    c.note = std::move(note);
    if (!value) return c;  // nothing to measure: passes, utilisation 0
    if (described.kind.bound == Bound::atMost) {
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
