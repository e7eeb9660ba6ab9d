// The GB/T 50018-2025 purlin design as data: everything the report states, computed before a
// line of it is written, so that the report only prints and the checks are filled from the same
// values at the place each verdict is written.
#pragma once

#include "morvane/gbt50018/gbt50018.h"
#include "morvane/gbt50018/loads.h"
#include "morvane/gbt50018/plates.h"
#include "morvane/gbt50018/section.h"
#include "morvane/gbt50018/stability.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane::gbt50018 {

// Ends the design with a message for the person; no report.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOutOfRange = "计算结果超出数值范围，请核对输入数据!";

// One compressed (or not) plate of one design section: its edge stresses on the gross section,
// its coefficients and the strip of it that does not count.
struct PlateCalc {
    Plate plate = Plate::web;
    PlateKind kind = PlateKind::stiffened;
    double width = 0;         // b of 5.6.1: h, b or a
    double sigmaA = 0;        // at edge A: the web's top, a flange's web edge, a lip's supported edge
    double sigmaB = 0;        // at edge B
    bool compressed = false;  // some compression on it (σmax > 0)
    bool maxAtA = true;       // σmax at edge A
    double sigmaMax = 0, sigmaMin = 0, psi = 0;
    double k = 0;
    const char* kFormula = "";
    std::optional<PartialK> partial;  // a flange stiffened by its lip
    // The neighbour of 5.6.4 and its coefficient.
    Plate neighbour = Plate::web;
    double c = 0;
    double kc = 0;
    GroupK1 k1{};
    EffectiveWidth width5{};
    std::optional<Strip> strip;  // the part that does not count, section coordinates
};

// One design section of one combination: midspan, or the section at a sag rod (two rods).
struct DesignSection {
    int combination = 0;
    bool atSagRod = false;
    double mx = 0, my = 0;  // N·mm; Mx > 0 compresses the top flange, My > 0 the lip side
    std::array<double, 4> grossStress{};  // at the corner points
    double topTip = 0, bottomTip = 0;     // at the lips' tips
    std::array<PlateCalc, 5> plates{};    // web, top flange, bottom flange, top lip, bottom lip
    EffectiveSection effective{};
    bool reduced = false;                 // some strip does not count
    std::array<double, 4> stress{};       // 9.2.1-1 at the corners
    Corner strengthCorner = point7;
    double strength = 0;                  // the largest |σ|
};

struct CombinationResult {
    int combo = 0;                       // index into Loads::combinations
    bool uplift = false;                 // Mx < 0: the bottom flange in compression
    std::vector<DesignSection> sections;  // midspan first
    double shear = 0;                    // support reaction perpendicular to the roof, N
    // 9.2.1-2 (top flange in compression, roof not restraining): at points 7 and 8.
    bool hasStability = false;
    std::array<double, 2> stabilityStress{};  // 7, 8
    double stability = 0;
    Corner stabilityCorner = point7;
    // 9.2.1-3 (wind suction, bottom flange in compression).
    bool hasSuction = false;
    double suction = 0;
    double utilisation = 0;  // the largest of its checks, to pick the combination shown in full
};

struct Deflection {
    std::string title;   // "<1.0恒+1.0活+0.9积灰>"
    double qk = 0;       // perpendicular to the roof, kN/m
    double f = 0;        // mm, positive downward
};

struct Design {
    Input input;
    Material steel;
    Dimensions dims;
    bool lipAdequate = true;
    double lipMinimum = 0;  // Table 5.6.7
    GrossSection gross;
    Loads loads;
    double restraintLength = 0;  // mm, between the supports and sag rods
    std::vector<CombinationResult> results;  // the applicable combinations, in order
    int gravityShown = -1;  // index into results of the gravity combination shown in full
    int upliftShown = -1;   // of the uplift combination (combination 3 under suction)
    std::optional<PhiB> phiGravity;  // 9.2.1-2
    std::optional<PhiB> phiSuction;  // 9.2.1-3
    int shearIndex = -1;    // the combination with the largest support reaction
    double shearStress = 0;   // 5.3.1-2
    double webHeight = 0;     // h0 = h - 6t, between the corners
    double shearAverage = 0;  // 5.3.2
    double shearCritical = 0;
    bool shearSlender = false;  // h0/t ≥ 100·sqrt(235/fy)
    double lambdaX = 0, lambdaY = 0;
    std::vector<Deflection> gravityDeflections;  // the characteristic combinations
    int gravityDeflection = -1;                 // the largest of them
    std::optional<Deflection> suctionDeflection;
};

// Checks the input and computes the design; throws Stop with the message for the person.
Design computeDesign(const Input& input);

// Writes the report and the checks of a computed design.
void writeReport(const Design& design, Outcome& out);

}  // namespace morvane::gbt50018
