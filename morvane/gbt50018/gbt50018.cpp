#include "morvane/gbt50018/gbt50018.h"

#include "common/numtext.h"
#include "morvane/gbt50018/design.h"

namespace morvane::gbt50018 {
namespace {

// A 32-bit field as the decimal number its text shows.
double shown(float v) { return common::leadingNumber(common::toText(v)); }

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
    in.steel = steelChoice == 1 ? Steel::Q345 : Steel::Q235;
    in.span = shown(record.Morvanelength);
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
    static constexpr int kDenominators[3] = {150, 240, 360};
    in.deflectionLimit = deflectionChoice >= 0 && deflectionChoice < 3 ? kDenominators[deflectionChoice] : 0;
    in.sheetingRestrains = sheetingRestrains;
    return in;
}

bool Outcome::passes() const {
    for (const Check& c : checks)
        if (!c.passes) return false;
    return !stopped;
}

const Check* Outcome::governing() const {
    for (const Check& c : checks)
        if (c.governing) return &c;
    return nullptr;
}

Outcome run(const Input& input) {
    Outcome out;
    try {
        const Design design = computeDesign(input);
        out.steel = design.steel;
        out.gross = design.gross;
        writeReport(design, out);
    } catch (const Stop& stop) {
        out = Outcome{};
        out.stopped = true;
        out.stopMessage = stop.what();
    }
    return out;
}

}  // namespace morvane::gbt50018
