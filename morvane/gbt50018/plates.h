// Compressed plates under GB/T 50018-2025 5.6: the buckling coefficient k (5.6.3), the plate
// group coefficient k1 (5.6.4), the effective width (5.6.1) and where it lies (5.6.8), and the
// lip rules (5.6.7). Plain functions of plain values, each one formula of the standard.
#pragma once

namespace morvane::gbt50018 {

enum class PlateKind { stiffened, partiallyStiffened, unstiffened };

// The formula of 5.6.3 a coefficient k came from: taken where k is computed, so that the report
// words the branch the arithmetic took instead of testing ψ again.
enum class KFormula {
    stiffenedCompressed,    // 5.6.3-1, 0 < ψ ≤ 1
    stiffenedBending,       // 5.6.3-2, ψ ≤ 0
    partialAtSupported,     // 5.6.3-3, σmax at the web edge of a flange with its lip
    partialAtStiffened,     // 5.6.3-4, σmax at the lip edge
    unstiffenedCompressed,  // 5.6.3-7, σmax at the supported edge, 0 < ψ ≤ 1
    unstiffenedSlight,      // 5.6.3-8, -0.4 < ψ ≤ 0
    unstiffenedBending,     // 5.6.3-9, ψ ≤ -0.4
    unstiffenedAtFree,      // 5.6.3-10, σmax at the free edge
};
// "5.6.3-1" ...
const char* formulaId(KFormula f);

struct PlateK {
    double k = 0;
    KFormula formula = KFormula::stiffenedCompressed;
};
// 5.6.3-1 (0 < ψ ≤ 1) and 5.6.3-2 (-1 ≤ ψ ≤ 0); ψ below -1 counts as -1 (5.6.3 item 4).
PlateK stiffenedK(double psi);
// Unstiffened plate: 5.6.3-7, -8, -9 with the largest compression at the supported edge, 5.6.3-10
// at the free edge.
PlateK unstiffenedK(double psi, bool maxAtSupportedEdge);
// The coefficients alone.
double kStiffened(double psi);
double kUnstiffenedSupported(double psi);
double kUnstiffenedFree(double psi);
// Which formula of 5.6.3 gave the coefficient ("5.6.3-7" ...).
const char* kUnstiffenedFormula(double psi, bool maxAtSupportedEdge);

// How the partially stiffened plate's k stands to the stiffened plate's k, its cap.
enum class PartialCap {
    none,            // at or below the cap: the formula's k
    capped,          // above it: the cap
    noDenominator,   // the denominator is not positive: the cap
};

// The partially stiffened plate (a flange with its lip), 5.6.3 item 2.
struct PartialK {
    double psiWeb = 0;      // the web's ψ in (3 - ψw) of 5.6.3-6, within [-1, 1]
    double lipInertia = 0;  // I, 5.6.3-5, mm⁴
    double lambdaD = 0;     // distortional half-wavelength, 5.6.3-6, mm
    double lambdaN = 0;     // min(λd, member length), mm
    double numerator = 0;   // (b/λn)²/3 + 0.142 + 10.92·I·b/(λn²·t³)
    double denominator = 0; // 0.083 + (0.25 + a/b)ψ (5.6.3-3) or ψ/12 + a/b + 0.25 (5.6.3-4)
    double kFormula = 0;    // before the cap
    double kCap = 0;        // the stiffened plate's k for the same ψ
    double k = 0;
    double psiLimit = 0;    // -1/(3+12a/b): at or below it, with σmax at the supported edge, 5.6.3-2
    bool fromStiffened = false;  // -1 ≤ ψ ≤ -1/(3+12a/b) at the supported edge: 5.6.3-2 itself
    KFormula branch = KFormula::partialAtSupported;  // 5.6.3-2, -3 or -4
    KFormula capFormula = KFormula::stiffenedCompressed;  // the formula of kCap
    PartialCap cap = PartialCap::none;
};
// b, a, t: flange width, lip height, thickness; h the web height of 5.6.3-6; ψ the flange's
// stress ratio; ψWeb the ratio entering (3 - ψ) of 5.6.3-6; memberLength the length λd is
// compared with; maxAtSupportedEdge: figure 5.6.3(a), else (b).
PartialK kPartiallyStiffened(double b, double a, double t, double h, double psi, double psiWeb,
                             double memberLength, bool maxAtSupportedEdge);

// 5.6.4: ξ = c/b·sqrt(k/kc), k1 from 5.6.4-1 or -2, capped at k1' (1.7, 2.4, 3.0); a plate
// whose only neighbour is in tension takes k1' (5.6.4 item 4).
enum class K1Formula {
    smallXi,  // 5.6.4-1, ξ ≤ 1.1
    largeXi,  // 5.6.4-2, ξ > 1.1
};
struct GroupK1 {
    K1Formula formula = K1Formula::smallXi;
    double xi = 0;
    double k1Formula = 0;  // before the cap
    double k1Cap = 0;      // k1'
    double k1 = 0;
    bool capped = false;
    bool neighbourInTension = false;
};
double k1Cap(PlateKind kind);
GroupK1 plateGroupK1(PlateKind kind, double b, double c, double k, double kc, bool neighbourInTension);

// Where 5.6.8 puts the effective width of a plate that is not fully effective.
enum class WidthSplit {
    byPsi,       // 5.6.8-1, -2: a stiffened plate in compression throughout (ψ ≥ 0), 2be/(5-ψ) at σmax
    fortySixty,  // 0.4be at σmax, 0.6be at the other end of bc
    // Fig. 5.6.8(c): an unstiffened plate in compression throughout (ψ ≥ 0) keeps be from its
    // supported edge; the part at the free edge does not count.
    fromSupportedEdge,
};

// 5.6.1 and 5.6.8 for one plate of width b and thickness t whose edges carry σmax > 0 (the
// larger compression, σ1 of ρe) and σmin = ψ·σmax; `maxAtSupportedEdge` tells an unstiffened
// plate which of its edges σmax is at.
struct EffectiveWidth {
    bool partlyInTension = false;  // ψ < 0: αe = 1.15 and bc = b/(1-ψ)
    double alphaE = 0;   // 5.6.1-4, 1.15 when ψ < 0
    double bc = 0;       // compressed width, 5.6.1-6
    double rhoE = 0;     // 5.6.1-7
    double ratio = 0;    // b/t
    double limit18 = 0;  // 18·αe·ρe
    double limit38 = 0;  // 38·αe·ρe
    int range = 1;       // which of 5.6.1-1, -2, -3
    double be = 0;       // effective width, never more than bc
    WidthSplit split = WidthSplit::fortySixty;
    double be1 = 0;      // the part at the σmax edge (5.6.8)
    double be2 = 0;      // the part at the other end of bc
    double lost = 0;     // bc - be
    // The strip that does not count, measured from the σmax edge: [be1, bc - be2].
    double lostFrom = 0;
    double lostTo = 0;
    bool whole = true;   // no strip: be ≥ bc within rounding
    bool fullyEffective() const { return whole; }
};
EffectiveWidth effectiveWidth(PlateKind kind, double b, double t, double psi, double k, double k1, double sigma1,
                              bool maxAtSupportedEdge = true);

// Table 5.6.7: the smallest lip a/t for a flange b/t, straight between the rows (below 15 the
// row of 15, above 60 the row of 60).
double minimumLipRatio(double flangeRatio);

// Table 3.2.2: the largest width-to-thickness ratio of a compressed plate.
double maximumRatio(PlateKind kind);

// 5.6.7: the largest lip a/t the standard advises; a longer lip is computed as an unstiffened
// plate all the same.
inline constexpr double kAdvisedLipRatio = 12;

}  // namespace morvane::gbt50018
