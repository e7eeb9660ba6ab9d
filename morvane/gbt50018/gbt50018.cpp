/*
 * Turns the window's record and form choices into a GB/T 50018 purlin design and hands the results
 * back in the terms the codes share. runDesign drives it: readOrStop deals with the record first,
 * inputFromRecord builds the plain Input, and run computes the design and has its report written.
 * A Stop thrown on the way becomes a stopped Outcome inside run, so runDesign only has to test a
 * flag. After that the helpers repackage checks and sections as named values, moving out of the
 * Outcome where they can, so a part must be read before it is given away.
 */
#include "morvane/gbt50018/gbt50018.h"

#include "common/numtext.h"
#include "morvane/core/host.h"
#include "morvane/core/run_design.h"
#include "morvane/gbt50018/design.h"

#include <utility>

namespace morvane::gbt50018 {
namespace {

// A 32-bit field as the decimal number its text shows.
double shown(float v) { return common::leadingNumber(common::toText(v)); }

// An object whose members are moved in: a braced list would copy every name and value, and the
// effective sections of a run are many.
template <class... Members>
Value objectOf(Members&&... members) {
    // Each argument is moved from, even a named variable, because the fold applies std::move to
    // whatever it is given; pass temporaries or values no longer needed. The comma fold pushes
    // from left to right, so the members keep the order of the call.
    NamedValues v;
    v.reserve(sizeof...(members));
    (v.push_back(std::move(members)), ...);
    return Value::object(std::move(v));
}

Value grossValue(const GrossSection& g) {
    return objectOf(NamedValue{"area", Value::of(g.area)}, NamedValue{"xc", Value::of(g.xc)},
                    NamedValue{"ix", Value::of(g.ix)}, NamedValue{"iy", Value::of(g.iy)},
                    NamedValue{"radius_x", Value::of(g.radiusX)}, NamedValue{"radius_y", Value::of(g.radiusY)},
                    NamedValue{"wx", Value::of(g.wx)}, NamedValue{"wy_web", Value::of(g.wyWeb)},
                    NamedValue{"wy_lip", Value::of(g.wyLip)}, NamedValue{"it", Value::of(g.it)},
                    NamedValue{"iw", Value::of(g.iw)}, NamedValue{"e0", Value::of(g.e0)},
                    NamedValue{"sx", Value::of(g.sx)});
}

// Section moduli at the corner points, by the points' names.
Value cornersValue(const std::array<double, 4>& w) {
    NamedValues corners;
    corners.reserve(w.size());
    // One index picks both the name and the modulus, so kCornerNames must list the corners in the
    // order of the wx and wy arrays.
    for (std::size_t c = 0; c < w.size(); ++c) corners.push_back({kCornerNames[c], Value::of(w[c])});
    return Value::object(std::move(corners));
}

Value effectiveValue(const EffectiveAt& e) {
    const EffectiveSection& s = e.section;
    return objectOf(NamedValue{"combination", Value::of(e.combination)},
                    NamedValue{"at_sag_rod", Value::flagOf(e.atSagRod)}, NamedValue{"area", Value::of(s.area)},
                    NamedValue{"xc", Value::of(s.xc)}, NamedValue{"yc", Value::of(s.yc)},
                    NamedValue{"ix", Value::of(s.ix)}, NamedValue{"iy", Value::of(s.iy)},
                    NamedValue{"wx", cornersValue(s.wx)}, NamedValue{"wy", cornersValue(s.wy)});
}

DesignCheck sharedCheck(Check&& c) {
    // Only the DesignCheck part of c is moved here; clause and the two coefficients belong to
    // Check itself and are still intact for the lines below.
    DesignCheck shared = std::move(static_cast<DesignCheck&>(c));
    shared.stated.reserve(3);
    shared.stated.push_back({"clause", Value::of(std::move(c.clause))});
    // An absent coefficient gets no entry at all, rather than a zero that could be taken for a
    // computed value.
    if (c.phiBx) shared.stated.push_back({"phi_bx", Value::of(*c.phiBx)});
    if (c.phiBxPrime) shared.stated.push_back({"phi_bx_prime", Value::of(*c.phiBxPrime)});
    return shared;
}

}  // namespace

Input inputFromRecord(const InputValues& record, int steelChoice, int deflectionChoice, int sagRodChoice,
                      bool sheetingRestrains) {
    Input in;
    in.projectName = record.projectname;
    in.projectCode = record.projectcode;
    in.designTime = record.projecttime;
    in.h = shown(record.h);
    in.b = shown(record.b);
    in.a = shown(record.a);
    in.t = shown(record.t);
    // Any choice other than 1 is designed as Q235, an out-of-range one included.
    in.steel = steelChoice == 1 ? Steel::Q345 : Steel::Q235;
    in.span = shown(record.Morvanelength);
    // The helper shown takes a float, so a wider field sent through it would first be narrowed to
    // 32 bits; such fields are copied directly.
    in.spacing = record.Morvanebay;
    in.slope = shown(record.degree);
    in.sagRods = sagRodChoice;
    in.dead = record.kdeadload;
    in.live = record.kliveload;
    in.snow = record.ksnowload;
    in.dust = record.kdurtload;
    in.construction = record.kshigongload;
    in.windPressure = record.kwindload;
    in.heightFactor = shown(record.windhigh);
    in.shapeFactor = record.windstyle;
    // The range is tested before the cast to size_t, which would turn -1 into a huge index. A
    // choice outside the list gives a denominator of 0.
    in.deflectionLimit = deflectionChoice >= 0 && deflectionChoice < static_cast<int>(kDeflectionLimits.size())
                             ? kDeflectionLimits[static_cast<std::size_t>(deflectionChoice)].denominator
                             : 0;
    in.sheetingRestrains = sheetingRestrains;
    return in;
}

Outcome run(const Input& input) {
    Outcome out;
    try {
        Design design = computeDesign(input);
        // The report has to be written while the design is whole: the checks and effective
        // sections are moved out of it just below.
        writeReport(design, out.report);
        out.steel = design.steel;
        out.gross = design.gross;
        out.checks = std::move(design.checks);
        out.effective = std::move(design.effective);
    } catch (const Stop& stop) {
        // Whatever was already filled in, such as part of a report, is dropped, so a stopped
        // outcome carries nothing but its flag and message. Exceptions of other types pass through
        // to the caller.
        out = Outcome{};
        out.stopped = true;
        out.stopMessage = stop.what();
    }
    return out;
}

RunOutcome runDesign(DesignRecord& record, const FormInputs& form, Host& host) {
    if (std::optional<RunOutcome> stopped = readOrStop(record, form)) return std::move(*stopped);
    RunOutcome outcome;
    Outcome design = run(inputFromRecord(record, form.Combo1, form.Combo2, form.Combo3, form.Check1));
    // Returning here leaves the strengths and filestring of the record unassigned by this function
    // and shows no progress text.
    if (design.stopped) {
        outcome.stop = StopReason::outsideCode;
        outcome.message = std::move(design.stopMessage);
        return outcome;
    }
    // The whole design is made at once: the progress the other codes show step by step.
    std::string labout = progressInputsRead();
    // Each call passes the whole text so far, not just the new piece.
    host.setLabout(labout);
    labout += progressSectionComputed();
    host.setLabout(labout);
    labout += progressCombinationsComputed();
    host.setLabout(labout);

    // The record keeps the design strengths this code judged by.
    const Material& steel = *design.steel;
    // The strengths that material() gives for f are whole numbers from 195 to 300, so the
    // narrowing to 16 bits loses nothing.
    record.steelfy = static_cast<std::int16_t>(steel.f);
    record.steelfv = static_cast<float>(steel.fv);
    // The record takes a copy first; the next line moves the text away, so the two cannot be
    // swapped.
    record.filestring = design.report;
    outcome.report = std::move(design.report);
    outcome.checks.checks.reserve(design.checks.size());
    for (Check& c : design.checks) outcome.checks.checks.push_back(sharedCheck(std::move(c)));
    // gross, like steel above, is dereferenced without a test: an outcome that is not stopped must
    // hold both.
    outcome.grossArea = design.gross->area;
    outcome.inputs = {{"design_grade", Value::of(steel.grade)}, {"yield_strength", Value::of(steel.fy)}};
    std::vector<Value> effective;
    effective.reserve(design.effective.size());
    for (const EffectiveAt& e : design.effective) effective.push_back(effectiveValue(e));
    outcome.sections.reserve(2);
    outcome.sections.push_back({"gross_section", grossValue(*design.gross)});
    outcome.sections.push_back({"effective_sections", Value::list(std::move(effective))});
    return outcome;
}

}  // namespace morvane::gbt50018
