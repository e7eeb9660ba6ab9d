/*
 * Computes how much of a compressed plate counts as effective, along with the slenderness and lip
 * limits it is held to. The results chain: a stress ratio ψ gives the buckling coefficient k, the
 * k of a plate and of its neighbour give the group coefficient k1, and k, k1 and the edge stress
 * give the effective width and where it lies. The functions share no state; the caller passes each
 * result on to the next. The result structs keep the intermediate values and the branch taken
 * beside the final figure.
 */
#include "morvane/gbt50018/plates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace morvane::gbt50018 {

const char* formulaId(KFormula f) {
    switch (f) {
    case KFormula::stiffenedCompressed: return "5.6.3-1";
    case KFormula::stiffenedBending: return "5.6.3-2";
    case KFormula::partialAtSupported: return "5.6.3-3";
    case KFormula::partialAtStiffened: return "5.6.3-4";
    case KFormula::unstiffenedCompressed: return "5.6.3-7";
    case KFormula::unstiffenedSlight: return "5.6.3-8";
    case KFormula::unstiffenedBending: return "5.6.3-9";
    case KFormula::unstiffenedAtFree: return "5.6.3-10";
    }
    return "";
}

PlateK stiffenedK(double psi) {
    // Clamping to -1 stops the quadratic from growing further for plates mostly in tension. The
    // two branches meet at ψ = 0 with k = 7.8; uniform compression (ψ = 1) gives 4.0, pure bending
    // (ψ = -1) gives 23.87.
    const double p = std::max(psi, -1.0);
    if (p > 0) return {7.8 - 8.15 * p + 4.35 * p * p, KFormula::stiffenedCompressed};
    return {7.8 - 6.29 * p + 9.78 * p * p, KFormula::stiffenedBending};
}

PlateK unstiffenedK(double psi, bool maxAtSupportedEdge) {
    const double p = std::max(psi, -1.0);
    // At ψ = 1 both edges carry the same stress, and this formula and the next agree on 0.425.
    if (!maxAtSupportedEdge) return {0.567 - 0.213 * p + 0.071 * p * p, KFormula::unstiffenedAtFree};
    if (p > 0) return {1.70 - 3.025 * p + 1.75 * p * p, KFormula::unstiffenedCompressed};
    if (p > -0.4) return {1.70 - 1.75 * p + 55 * p * p, KFormula::unstiffenedSlight};
    return {6.07 - 9.51 * p + 8.33 * p * p, KFormula::unstiffenedBending};
}

double kStiffened(double psi) { return stiffenedK(psi).k; }
double kUnstiffenedSupported(double psi) { return unstiffenedK(psi, true).k; }
double kUnstiffenedFree(double psi) { return unstiffenedK(psi, false).k; }

const char* kUnstiffenedFormula(double psi, bool maxAtSupportedEdge) {
    return formulaId(unstiffenedK(psi, maxAtSupportedEdge).formula);
}

PartialK kPartiallyStiffened(double b, double a, double t, double h, double psi, double psiWeb,
                             double memberLength, bool maxAtSupportedEdge) {
    PartialK r;
    const double p = std::max(psi, -1.0);
    r.psiWeb = std::clamp(psiWeb, -1.0, 1.0);
    const double t3 = t * t * t;
    r.lipInertia = a * a * a * t * (1 + 4 * b / a) / (12 * (1 + b / a));
    r.lambdaD = std::numbers::pi * std::pow(b * b * h / (3 * (3 - r.psiWeb)) * (b + 32.8 * r.lipInertia / t3), 0.25);
    // A member shorter than the distortional half-wave cannot develop it, so its own length
    // governs.
    r.lambdaN = std::min(r.lambdaD, memberLength);
    const double ratio = b / r.lambdaN;
    r.numerator = ratio * ratio / 3 + 0.142 + 10.92 * r.lipInertia * b / (r.lambdaN * r.lambdaN * t3);
    const PlateK cap = stiffenedK(p);
    r.kCap = cap.k;
    r.capFormula = cap.formula;
    // For a 70 mm flange with a 20 mm lip this is -1/(3 + 12 × 20/70) = -0.156.
    r.psiLimit = -1 / (3 + 12 * a / b);
    // This return leaves denominator at 0 and cap at none, so fromStiffened must be looked at
    // before either is read.
    if (maxAtSupportedEdge && p <= r.psiLimit) {
        r.fromStiffened = true;
        r.branch = KFormula::stiffenedBending;
        r.kFormula = r.kCap;
        r.k = r.kCap;
        return r;
    }
    if (maxAtSupportedEdge) {
        r.branch = KFormula::partialAtSupported;
        r.denominator = 0.083 + (0.25 + a / b) * p;
    } else {
        r.branch = KFormula::partialAtStiffened;
        r.denominator = p / 12 + a / b + 0.25;
    }
    // 0.083 stands for 1/12, so just above ψ = -1/(3+12a/b) the denominator of 5.6.3-3 is not
    // yet positive: the formula grows without bound there, and the cap is what remains.
    r.kFormula = r.denominator > 0 ? r.numerator / r.denominator : r.kCap;
    r.k = std::min(r.kFormula, r.kCap);
    r.cap = r.denominator <= 0         ? PartialCap::noDenominator
            : r.kFormula > r.kCap      ? PartialCap::capped
                                       : PartialCap::none;
    return r;
}

double k1Cap(PlateKind kind) {
    switch (kind) {
    case PlateKind::stiffened: return 1.7;
    case PlateKind::partiallyStiffened: return 2.4;
    case PlateKind::unstiffened: return 3.0;
    }
    return 1.0;
}

GroupK1 plateGroupK1(PlateKind kind, double b, double c, double k, double kc, bool neighbourInTension) {
    GroupK1 r;
    r.k1Cap = k1Cap(kind);
    // This return leaves xi and k1Formula at 0 and capped false, although k1 equals the cap;
    // neighbourInTension tells the cases apart.
    if (neighbourInTension) {
        r.neighbourInTension = true;
        r.k1 = r.k1Cap;
        return r;
    }
    // ξ compares the neighbour, of width c and coefficient kc, with this plate: a wide or weak
    // neighbour raises ξ and lowers k1. At ξ = 0.25, k1 would be 2.0, which is cut to 1.7 for a
    // stiffened plate but stands for a partially stiffened one.
    r.xi = c / b * std::sqrt(k / kc);
    if (r.xi <= 1.1) {
        r.formula = K1Formula::smallXi;
        r.k1Formula = 1 / std::sqrt(r.xi);
    } else {
        r.formula = K1Formula::largeXi;
        r.k1Formula = 0.11 + 0.93 / ((r.xi - 0.05) * (r.xi - 0.05));
    }
    r.capped = r.k1Formula > r.k1Cap;
    r.k1 = r.capped ? r.k1Cap : r.k1Formula;
    return r;
}

EffectiveWidth effectiveWidth(PlateKind kind, double b, double t, double psi, double k, double k1, double sigma1,
                              bool maxAtSupportedEdge) {
    EffectiveWidth r;
    r.partlyInTension = psi < 0;
    r.alphaE = r.partlyInTension ? 1.15 : 1.15 - 0.15 * psi;
    // ψ is used unclamped here, unlike in the k formulas, since the zero-stress point really moves
    // with it: b = 180 and ψ = -0.5 give 180/1.5 = 120.
    r.bc = r.partlyInTension ? b / (1 - psi) : b;
    // sigma1 must be positive, as it divides under the root. A lower stress raises ρe, and with it
    // both limits.
    r.rhoE = std::sqrt(205 * k1 * k / sigma1);
    r.ratio = b / t;
    r.limit18 = 18 * r.alphaE * r.rhoE;
    r.limit38 = 38 * r.alphaE * r.rhoE;
    if (r.ratio <= r.limit18) {
        r.range = 1;
        r.be = r.bc;
    } else if (r.ratio < r.limit38) {
        r.range = 2;
        // With k = 4, k1 = 1, σ1 = 205 and ψ = 1, ρe is 2 and the limits are 36 and 76. A 100 × 2
        // plate has b/t = 50, so be = (sqrt(43.6/50) - 0.1) × 100 = 83.4.
        r.be = (std::sqrt(21.8 * r.alphaE * r.rhoE / r.ratio) - 0.1) * r.bc;
    } else {
        r.range = 3;
        r.be = 25 * r.alphaE * r.rhoE / r.ratio * r.bc;
    }
    // 5.6.1-2 starts a hair above 1 at the first limit (sqrt(21.8/18) - 0.1).
    r.be = std::min(r.be, r.bc);
    if (kind == PlateKind::stiffened && psi >= 0) {
        r.split = WidthSplit::byPsi;
        // Uniform compression (ψ = 1) halves be between the edges; at ψ = 0 the σmax edge gets 0.4
        // of it.
        r.be1 = 2 * r.be / (5 - psi);
        r.be2 = r.be - r.be1;
    } else if (kind == PlateKind::unstiffened && psi >= 0) {
        // The 0.4be/0.6be split of item 5 is drawn (Fig. 5.6.8(c)) only where the plate is partly
        // in tension; in compression throughout it keeps be at its supported edge.
        r.split = WidthSplit::fromSupportedEdge;
        // be1 is measured from the σmax edge, so when that is the free edge it is 0 and the lost
        // strip starts right there.
        r.be1 = maxAtSupportedEdge ? r.be : 0;
        r.be2 = r.be - r.be1;
    } else {
        r.split = WidthSplit::fortySixty;
        r.be1 = 0.4 * r.be;
        r.be2 = 0.6 * r.be;
    }
    r.lost = r.bc - r.be;
    // With bc = 120 and be = 90 split 36/54, the strip runs from 36 to 66, which is the 30 lost.
    r.lostFrom = r.be1;
    r.lostTo = r.bc - r.be2;
    r.whole = !(r.lostTo > r.lostFrom);
    return r;
}

double minimumLipRatio(double flangeRatio) {
    static constexpr std::array<double, 10> kLip{5.4, 6.3, 7.2, 8.0, 8.5, 9.0, 9.5, 10.0, 10.5, 11.0};
    // The negated test sends a NaN ratio to the first row too, keeping it out of the index cast
    // below.
    if (!(flangeRatio > 15)) return kLip.front();
    if (flangeRatio >= 60) return kLip.back();
    // Rows are 5 apart from 15. A ratio of 32 gives pos 3.4, so 8.0 + 0.5 × 0.4 = 8.2. Being below
    // 60 here keeps i + 1 inside the table.
    const double pos = (flangeRatio - 15) / 5;
    const auto i = static_cast<std::size_t>(pos);
    return kLip[i] + (kLip[i + 1] - kLip[i]) * (pos - static_cast<double>(i));
}

double maximumRatio(PlateKind kind) {
    switch (kind) {
    case PlateKind::stiffened: return 250;
    case PlateKind::partiallyStiffened: return 60;
    case PlateKind::unstiffened: return 45;
    }
    return 0;
}

}  // namespace morvane::gbt50018
