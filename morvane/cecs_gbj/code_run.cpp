// CECS102:98 and GBJ18-87 as a row of the table of codes: the procedures run on a working record
// of their own, and the window's record gets back what every code hands back.
#include "morvane/cecs_gbj/engine.h"

#include <utility>

namespace morvane::cecs_gbj {
namespace {

Value sectionValue(const SectionProperties& p) {
    return Value::object({{"area", Value::of(p.area)},
                          {"centerx", Value::of(p.centerx)},
                          {"centery", Value::of(p.centery)},
                          {"ix", Value::of(p.ix)},
                          {"iy", Value::of(p.iy)},
                          {"ixy", Value::of(p.ixy)},
                          {"ix1", Value::of(p.ix1)},
                          {"iy1", Value::of(p.iy1)},
                          {"ixy1", Value::of(p.ixy1)},
                          {"z0", Value::of(p.z0)},
                          {"it", Value::of(p.it)},
                          {"iw", Value::of(p.iw)},
                          {"d", Value::of(p.d)},
                          {"e0", Value::of(p.e0)},
                          {"uy", Value::of(p.uy)}});
}

Value optionalSection(const std::optional<SectionProperties>& p) { return p ? sectionValue(*p) : Value::null(); }

}  // namespace

NamedValues sectionValues(const std::optional<SectionProperties>& gross, const std::optional<SectionProperties>& effective) {
    return {{"gross_section", optionalSection(gross)}, {"effective_section", optionalSection(effective)}};
}

RunOutcome run(DesignRecord& record, const FormInputs& form, Host& host) {
    DesignInput in;
    static_cast<DesignRecord&>(in) = std::move(record);
    // The legend draws the last run's centroid and shear centre: a run that stops before its
    // section leaves them as they were.
    in.z0 = in.legendZ0;
    in.d = in.legendD;
    RunOutcome outcome = DesignEngine(in, form, host).run();
    in.legendZ0 = in.z0;
    in.legendD = in.d;
    record = std::move(static_cast<DesignRecord&>(in));
    return outcome;
}

}  // namespace morvane::cecs_gbj
