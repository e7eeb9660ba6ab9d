// The third code option of the purlin design: a simply supported cold-formed lipped-channel roof
// purlin to GB/T 50018-2025 《冷弯型钢结构技术标准》, with its loads combined as GB 55001-2021
// and its wind as GB 51022-2015. One call takes the design's values and gives the whole
// calculation report (CR LF lines, UTF-8, in the house style of the other two codes), the checks
// it states as data, the section properties it used, or a stop with its message.
//
// Not covered: continuous or lapped purlins, Z sections, GB 51022 Appendix E, the strength
// increase from cold forming (Appendix A).
#pragma once

#include "morvane/engine/checks.h"
#include "morvane/engine/design_input.h"
#include "morvane/gbt50018/section.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane::gbt50018 {

// How the window and the design files name this code.
inline constexpr const char* kOptionText = "标准GB/T50018-2025";
inline constexpr const char* kFileCodeText = "冷弯型钢结构技术标准GB/T50018-2025";
inline constexpr const char* kJsonCode = "GB/T50018-2025";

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

// A check as the report states it. DesignCheck holds the common fields; this code adds the
// unit of value and limit, the clause, and for stability checks the coefficients used.
struct Check : DesignCheck {
    std::string unit;    // "MPa", "1" (slenderness) or "L/f" (deflection ratio)
    std::string clause;  // e.g. "9.2.1-2"
    std::optional<double> phiBx;       // B.2.1-1
    std::optional<double> phiBxPrime;  // B.2.1-5, when φbx > 0.7
    bool governing = false;            // the highest utilisation of the run (the first of equals)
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
    std::optional<GrossSection> gross;
    std::vector<EffectiveAt> effective;  // every design section the checks used
    bool passes() const;
    const Check* governing() const;
};

Outcome run(const Input& input);

}  // namespace morvane::gbt50018
