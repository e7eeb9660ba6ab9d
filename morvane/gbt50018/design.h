// The GB/T 50018-2025 purlin design as data: every step the calculation takes, with its values,
// the branch it took, and every check judged with its clause, in the order the report states
// them. The report only words this record: it compares nothing and computes nothing, so that the
// verdicts it prints and the checks the run returns are one and the same.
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

// The factor of the lower flange's stability under wind suction, 9.2.1-3: Mx/(0.9·φbx·Wx) ≤ f.
inline constexpr double kSuctionStabilityFactor = 0.9;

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
    bool psiBelowMinusOne = false;  // ψ < -1: k as at ψ = -1 (5.6.3 item 4)
    double k = 0;
    KFormula kFormula = KFormula::stiffenedCompressed;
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
    double mxKNm = 0, myKNm = 0;  // the same in kN·m
    std::array<double, 4> grossStress{};  // at the corner points
    double topTip = 0, bottomTip = 0;     // at the lips' tips
    std::array<PlateCalc, 5> plates{};    // web, top flange, bottom flange, top lip, bottom lip
    EffectiveSection effective{};
    bool reduced = false;                 // some strip does not count
    std::array<double, 4> stress{};       // 9.2.1-1 at the corners
    Corner strengthCorner = point7;
    double strength = 0;                  // the largest |σ|
    int check = -1;                       // its strength check (9.2.1-1), index into Design::checks
    // Stated step by step: midspan always, the section at the sag rods where it is the worse.
    bool inFull = false;
};

struct CombinationResult {
    int combo = 0;                       // index into Loads::combinations
    bool pointLoad = false;              // the construction load at midspan is in it
    bool uplift = false;                 // Mx < 0: the bottom flange in compression
    std::vector<DesignSection> sections;  // midspan first
    double shear = 0;                    // support reaction perpendicular to the roof, N
    // 9.2.1-2 (top flange in compression, roof not restraining): at points 7 and 8.
    bool hasStability = false;
    std::array<double, 2> stabilityStress{};  // 7, 8
    double stability = 0;
    Corner stabilityCorner = point7;
    int stabilityCheck = -1;
    // 9.2.1-3 (wind suction, bottom flange in compression).
    bool hasSuction = false;
    double suctionMoment = 0;  // |Mx| at midspan, N·mm
    double suction = 0;
    int suctionCheck = -1;
    double utilisation = 0;  // the largest of its checks, to pick the combination shown in full
};

// A variable load of the characteristic combinations.
enum class Variable { roof, dust, wind };

// A characteristic combination: the dead load with the leading variable load in full and the
// others (with the wind or without it) at their ψc.
struct Deflection {
    std::string title;   // "<1.0恒+1.0活+0.9积灰>"
    Variable leading = Variable::roof;
    bool withWind = false;
    double qk = 0;       // perpendicular to the roof, kN/m
    double f = 0;        // mm, positive downward
    int check = -1;      // judged as the span over |f|; without a value where f is zero
};

// The plates' width-to-thickness ratios against Table 3.2.2 and the lip against 5.6.7.
struct PlateRatios {
    double web = 0, flange = 0, lip = 0;  // h/t, b/t, a/t
    double webLimit = 0, flangeLimit = 0, lipLimit = 0;  // Table 3.2.2 for the kind each plate is
    double lipMinimum = 0;                // Table 5.6.7
    bool lipBeyondAdvised = false;        // a/t above kAdvisedLipRatio
};

// Which way the wind acts on the roof.
enum class WindSense { none, pressure, suction };

// The verdict of the whole design: of all its checks, how many fail and which governs.
struct Conclusion {
    int total = 0;
    int failed = 0;
    bool allPass = true;
    int governing = -1;  // index into Design::checks; none without checks
};

struct Design {
    Input input;
    Material steel;
    Dimensions dims;
    bool lipAdequate = true;  // a/t at least Table 5.6.7's minimum: the flanges are partially stiffened
    PlateRatios ratios;
    GrossSection gross;
    // The lever arms of the gross-section stresses: h/2, b - xc (the lip side), h/2 - a (the tips).
    double halfHeight = 0, lipSideArm = 0, tipArm = 0;
    Loads loads;
    WindSense wind = WindSense::none;
    double spanMm = 0;
    double restraintLength = 0;  // mm, between the supports and sag rods
    std::vector<CombinationResult> results;  // the applicable combinations, in order
    int gravityShown = -1;  // index into results of the gravity combination shown in full
    int upliftShown = -1;   // of the uplift combination (combination 3 under suction)
    std::optional<PhiB> phiGravity;  // 9.2.1-2
    std::optional<PhiB> phiSuction;  // 9.2.1-3
    // The uniform row of Table B.2.1 is the safe one for the point load of combination 6 too.
    bool uniformRowSafe = false;
    int shearIndex = -1;    // the combination with the largest support reaction
    double shearLoad = 0;     // |qy| of it, kN/m
    double shearKN = 0;       // V, kN
    double shearStress = 0;   // 5.3.1-2
    double webHeight = 0;     // h0 = h - 6t, between the corners
    double webRatio = 0;      // h0/t
    double shearSlenderness = 0;  // 100·sqrt(235/fy), where 5.3.2 changes formula
    double shearAverage = 0;  // 5.3.2
    double shearCritical = 0;
    bool shearSlender = false;  // h0/t ≥ 100·sqrt(235/fy)
    int shearCheck = -1, shearBucklingCheck = -1;
    double lambdaX = 0, lambdaY = 0;
    double slendernessLimit = 0;  // Table 3.2.3, [λ]
    int slendernessXCheck = -1, slendernessYCheck = -1;
    std::vector<Deflection> gravityDeflections;  // the characteristic combinations
    int gravityDeflection = -1;                 // the largest of them
    std::optional<Deflection> suctionDeflection;
    // Every check, in the order the report states them, and what they come to.
    std::vector<Check> checks;
    Conclusion conclusion;
    // The effective sections the report states in full, in its order.
    std::vector<EffectiveAt> effective;
};

// "荷载组合三", as the report and the checks name a combination (1..6): the word and the numeral.
std::string combinationName(int index);
inline constexpr char kCombinationWord[] = "荷载组合";
const char* combinationNumeral(int index);
// "荷载组合三跨中截面", "荷载组合三拉条处截面": the combination's name and the section's word.
std::string sectionName(const DesignSection& s);
const char* sectionWord(const DesignSection& s);

// Checks the input and computes the design; throws Stop with the message for the person.
Design computeDesign(const Input& input);

// Words a computed design as the report (appended to `report`).
void writeReport(const Design& design, std::string& report);

}  // namespace morvane::gbt50018
