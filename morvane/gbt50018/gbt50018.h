// The third code option of the purlin design: a simply supported cold-formed lipped-channel roof
// purlin to GB/T 50018-2025 《冷弯型钢结构技术标准》, with its loads combined as GB 55001-2021
// and its wind as GB 51022-2015. One call takes the design's values and gives the whole
// calculation report (CR LF lines, UTF-8, in the house style of the other two codes), the checks
// it states as data, the section properties it used, or a stop with its message.
//
// Not covered: continuous or lapped purlins, Z sections, GB 51022 Appendix E, the strength
// increase from cold forming (Appendix A).
#pragma once

#include "morvane/core/checks.h"
#include "morvane/core/design_input.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/outcome.h"
#include "morvane/gbt50018/section.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane::gbt50018 {

// The window's steel list: "Q345" is designed as Q355, the grade of Table 4.2.1.
enum class Steel { Q235, Q345 };

struct Input {
    std::string projectName;
    std::string projectCode;
    std::string designTime;
    double h = 0, b = 0, a = 0, t = 0;  // mm
    Steel steel = Steel::Q235;
    double span = 0;             // m
    double spacing = 0;          // m
    double slope = 0;            // roof slope i (rise over run)
    int sagRods = 0;             // 0, 1 (midspan) or 2 (third points)
    double dead = 0;             // kN/m²
    double live = 0;             // kN/m²
    double snow = 0;             // kN/m²
    double dust = 0;             // kN/m²
    double construction = 0;     // kN, at midspan
    double windPressure = 0;     // w0, kN/m²
    double heightFactor = 0;     // μz
    double shapeFactor = 0;      // μw, negative for suction
    int deflectionLimit = 150;   // denominator of the limit L/n
    bool sheetingRestrains = false;  // the roof stops lateral buckling and twist of the top flange
};

// The design's values from the window's record and its list choices (positions in kSteelGrades,
// kDeflectionLimits, kSagRods; Check1). The record keeps some fields in 32 bits; each of those
// is taken as the decimal number its text shows ("7.2", not 7.19999980926514).
Input inputFromRecord(const InputValues& record, int steelChoice, int deflectionChoice, int sagRodChoice,
                      bool sheetingRestrains);

// A check as the report states it: DesignCheck with its clause ("9.2.1-2"), and for a check of
// lateral stability the coefficients it used, φbx (B.2.1-1) and φ'bx (B.2.1-5, when φbx > 0.7).
struct Check : DesignCheck {
    std::string clause;
    std::optional<double> phiBx;
    std::optional<double> phiBxPrime;
};

// The design strengths of the steel (Table 4.2.1), MPa.
struct Material {
    const char* grade = "";  // the grade designed for ("Q235", "Q355")
    bool fromQ345 = false;   // the window's "Q345", designed as Q355
    double fy = 0, f = 0, fv = 0;
    const char* thicknessRange = "";  // the row of Table 4.2.1
};

// The effective section of one design section of one load combination.
struct EffectiveAt {
    int combination = 0;   // 1..6
    bool atSagRod = false;  // the section at a sag rod (two rods), else midspan
    EffectiveSection section;
};

struct Outcome {
    bool stopped = false;
    std::string stopMessage;  // why no report could be made (the window shows it in a box)
    std::string report;       // whole lines, each ending in CR LF
    std::vector<Check> checks;  // in report order
    std::optional<Material> steel;
    std::optional<GrossSection> gross;
    std::vector<EffectiveAt> effective;  // every design section the checks used
};

Outcome run(const Input& input);

// This code's row of the table of codes: the inputs read from the window's snapshot, the design
// run, and the outcome in the terms every code shares (the steel, clauses and sections as named
// values).
RunOutcome runDesign(DesignRecord& record, const FormInputs& form, Host& host);

}  // namespace morvane::gbt50018
