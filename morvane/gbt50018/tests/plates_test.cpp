// The compressed-plate formulas of GB/T 50018-2025 5.6, each on values worked by hand (python3 from
// the printed formulas), and the two plate-group examples of the GB 50018-2002 commentary to 5.6.3
// (the box sections 20t×120t and 76t×180t), whose k1 the 2025 standard keeps unchanged.
#include "morvane/gbt50018/plates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvane::gbt50018 {
namespace {

struct KCase {
    double psi;
    double stiffened;   // 5.6.3-1/-2
    double supported;   // 5.6.3-7/-8/-9
    double free;        // 5.6.3-10
    const char* supportedFormula;
};

class BucklingCoefficient : public ::testing::TestWithParam<KCase> {};

TEST_P(BucklingCoefficient, StiffenedAndUnstiffenedPlates_5_6_3) {
    const KCase& c = GetParam();
    EXPECT_NEAR(kStiffened(c.psi), c.stiffened, 1e-12);
    EXPECT_NEAR(kUnstiffenedSupported(c.psi), c.supported, 1e-12);
    EXPECT_NEAR(kUnstiffenedFree(c.psi), c.free, 1e-12);
    EXPECT_STREQ(kUnstiffenedFormula(std::max(c.psi, -1.0), true), c.supportedFormula);
}

INSTANTIATE_TEST_SUITE_P(
    Psi, BucklingCoefficient,
    ::testing::Values(KCase{1.0, 4.0, 0.425, 0.425, "5.6.3-7"},          //
                      KCase{0.5, 4.8125, 0.625, 0.47825, "5.6.3-7"},     //
                      KCase{0.0, 7.8, 1.70, 0.567, "5.6.3-8"},           // ψ = 0 belongs to 5.6.3-2 and -8
                      KCase{-0.2, 9.4492, 4.25, 0.61244, "5.6.3-8"},      //
                      KCase{-0.4, 11.8808, 11.2068, 0.66356, "5.6.3-9"},  // -8 gives 11.2 here: continuous
                      KCase{-1.0, 23.87, 23.91, 0.851, "5.6.3-9"},        //
                      KCase{-1.7, 23.87, 23.91, 0.851, "5.6.3-9"}));      // below -1 as -1 (item 4)

// A flange of 75 with a lip of 20, t = 2.5, web 250 in bending (ψw = -1), span 7200:
// I = 5614.035 mm⁴, λd = 606.584 mm, numerator 0.946850.
TEST(PartiallyStiffened, LipInertiaHalfWavelengthAndCoefficient_5_6_3) {
    struct Row {
        double psi;
        bool maxAtSupportedEdge;
        double k;
        const char* formula;
        bool fromStiffened;
    };
    const Row rows[] = {
        {1.0, true, 1.5789608309112664, "5.6.3-3", false},   // 0.946850/0.599667
        {0.5, true, 2.7739751316497734, "5.6.3-3", false},   // 0.946850/0.341333
        {0.0, true, 7.8, "5.6.3-3", false},                  // 11.41 capped at the stiffened 7.8
        {-0.1, true, 8.5268, "5.6.3-3", false},              // 30.2 capped at 8.5268
        {-0.161, true, 9.06619738, "5.6.3-3", false},        // denominator -0.000183: the cap
        {-0.2, true, 9.4492, "5.6.3-2", true},               // below -1/(3+12a/b) = -0.16129
        {1.0, false, 1.5780836304496488, "5.6.3-4", false},  // 0.946850/0.6
        {0.646, false, 1.6596847997717603, "5.6.3-4", false},
        {-1.0, false, 2.1850388729302828, "5.6.3-4", false},
    };
    for (const Row& r : rows) {
        const PartialK k = kPartiallyStiffened(75, 20, 2.5, 250, r.psi, -1, 7200, r.maxAtSupportedEdge);
        SCOPED_TRACE(r.psi);
        EXPECT_NEAR(k.lipInertia, 5614.035087719299, 1e-9);
        EXPECT_NEAR(k.lambdaD, 606.5843576302078, 1e-9);
        EXPECT_NEAR(k.lambdaN, 606.5843576302078, 1e-9);
        EXPECT_NEAR(k.k, r.k, 1e-9);
        EXPECT_STREQ(formulaId(k.branch), r.formula);
        EXPECT_EQ(k.fromStiffened, r.fromStiffened);
        EXPECT_LE(k.k, kStiffened(r.psi) + 1e-12);
    }
    // The web's ψ in (3 - ψ): axial (ψw = 1) gives the longer half-wavelength, 721.354 mm.
    const PartialK axial = kPartiallyStiffened(75, 20, 2.5, 250, 1, 1, 7200, true);
    EXPECT_NEAR(axial.lambdaD, 721.3544339431983, 1e-9);
    EXPECT_NEAR(axial.k, 1.1858505039918337, 1e-9);
    // A member shorter than λd: λn is the member length.
    const PartialK shortMember = kPartiallyStiffened(75, 20, 2.5, 250, 1, -1, 500, true);
    EXPECT_DOUBLE_EQ(shortMember.lambdaN, 500);
    EXPECT_NEAR(shortMember.k, 2.2121640677569414, 1e-9);
}

// What the report words of a partially stiffened k: the formula taken, and how the result
// stands to the stiffened plate's k (and that k's own formula). Same flange as above.
TEST(PartiallyStiffened, TheBranchAndTheCapAsTaken) {
    struct Row {
        double psi;
        bool maxAtSupportedEdge;
        KFormula branch;
        PartialCap cap;
        KFormula capFormula;
    };
    const Row rows[] = {
        {1.0, true, KFormula::partialAtSupported, PartialCap::none, KFormula::stiffenedCompressed},
        {0.05, true, KFormula::partialAtSupported, PartialCap::capped, KFormula::stiffenedCompressed},  // 8.70 > 7.40
        {0.0, true, KFormula::partialAtSupported, PartialCap::capped, KFormula::stiffenedBending},      // 11.41 > 7.8
        {-0.161, true, KFormula::partialAtSupported, PartialCap::noDenominator, KFormula::stiffenedBending},
        {-0.2, true, KFormula::stiffenedBending, PartialCap::none, KFormula::stiffenedBending},
        {-1.0, false, KFormula::partialAtStiffened, PartialCap::none, KFormula::stiffenedBending},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.psi);
        const PartialK k = kPartiallyStiffened(75, 20, 2.5, 250, r.psi, -1, 7200, r.maxAtSupportedEdge);
        EXPECT_EQ(k.branch, r.branch);
        EXPECT_EQ(k.cap, r.cap);
        EXPECT_EQ(k.capFormula, r.capFormula);
        EXPECT_EQ(k.cap == PartialCap::none ? k.kFormula : k.kCap, k.k);
    }
    // The ψ limit of 5.6.3-2 as judged: -1/(3+12·20/75) = -0.16129.
    EXPECT_NEAR(kPartiallyStiffened(75, 20, 2.5, 250, 1, -1, 7200, true).psiLimit, -0.16129032258064516, 1e-15);
    EXPECT_DOUBLE_EQ(kPartiallyStiffened(75, 20, 2.5, 250, 1, 3, 7200, true).psiWeb, 1);  // within [-1, 1]
}

TEST(BucklingCoefficient, StiffenedFormulaChangesAboveZero) {
    EXPECT_EQ(stiffenedK(0.01).formula, KFormula::stiffenedCompressed);
    EXPECT_EQ(stiffenedK(0.0).formula, KFormula::stiffenedBending);
    EXPECT_EQ(stiffenedK(-3).formula, KFormula::stiffenedBending);
    EXPECT_EQ(unstiffenedK(0.5, false).formula, KFormula::unstiffenedAtFree);
    EXPECT_STREQ(formulaId(KFormula::unstiffenedAtFree), "5.6.3-10");
    EXPECT_STREQ(formulaId(KFormula::stiffenedCompressed), "5.6.3-1");
}

// GB 50018-2002 commentary to 5.6.3, box sections in axial compression (k = kc = 4, ψ = 1,
// σ1 = 205): example 1, 20t × 120t: k1 1.7 (capped) and 0.136, be/t 65 and 16, Ae = 162t²;
// example 2, 76t × 180t: k1 1.54 and 0.283, be/t 62 and 26.5, Ae = 177t². The commentary rounds
// ρ before it multiplies (26.5 from ρ = 1.06); the exact values are those of the second column.
TEST(PlateGroup, TheCommentaryBoxExamples) {
    struct Side {
        double b, c;
        double k1Printed, k1Exact;
        double beOverTPrinted, beOverTExact;
        int range;
    };
    const Side ex1Long{120, 20, 1.7, 1.7, 65, 65.19202405202648, 3};
    const Side ex1Short{20, 120, 0.136, 0.13626933126191654, 16, 15.9414596874436, 2};
    const Side ex2Long{180, 76, 1.54, 1.538967528127731, 62, 62.02756500395067, 3};
    const Side ex2Short{76, 180, 0.283, 0.28302080367346466, 26.5, 26.599849796261285, 3};
    auto beOverT = [](const Side& s) {
        const GroupK1 g = plateGroupK1(PlateKind::stiffened, s.b, s.c, 4, 4, false);
        EXPECT_NEAR(g.k1, s.k1Exact, 1e-12);
        EXPECT_NEAR(g.k1, s.k1Printed, 0.005);
        // t = 1: widths are width-to-thickness ratios.
        const EffectiveWidth e = effectiveWidth(PlateKind::stiffened, s.b, 1, 1, 4, g.k1, 205);
        EXPECT_EQ(e.range, s.range);
        EXPECT_NEAR(e.be, s.beOverTExact, 1e-9);
        EXPECT_NEAR(e.be, s.beOverTPrinted, 0.6);
        return e.be;
    };
    EXPECT_TRUE(plateGroupK1(PlateKind::stiffened, 120, 20, 4, 4, false).capped);
    const double ae1 = 2 * beOverT(ex1Long) + 2 * beOverT(ex1Short);
    const double ae2 = 2 * beOverT(ex2Long) + 2 * beOverT(ex2Short);
    EXPECT_EQ(std::lround(ae1), 162);
    EXPECT_EQ(std::lround(ae2), 177);
}

TEST(PlateGroup, CapsAndTheTensionNeighbour_5_6_4) {
    // ξ small: 1/sqrt(ξ) above each cap k1'.
    EXPECT_DOUBLE_EQ(plateGroupK1(PlateKind::stiffened, 100, 1, 4, 4, false).k1, 1.7);
    EXPECT_DOUBLE_EQ(plateGroupK1(PlateKind::partiallyStiffened, 100, 1, 4, 4, false).k1, 2.4);
    EXPECT_DOUBLE_EQ(plateGroupK1(PlateKind::unstiffened, 100, 1, 4, 4, false).k1, 3.0);
    // The two branches nearly meet at ξ = 1.1: 1/sqrt(1.1) = 0.95346, 0.11 + 0.93/1.05² = 0.95354.
    const GroupK1 at = plateGroupK1(PlateKind::stiffened, 100, 110, 4, 4, false);
    EXPECT_NEAR(at.k1, 1 / std::sqrt(1.1), 1e-12);
    EXPECT_NEAR(plateGroupK1(PlateKind::stiffened, 100, 110.000001, 4, 4, false).k1, 0.11 + 0.93 / (1.05 * 1.05), 1e-7);
    // A plate whose one neighbour is in tension takes k1' whatever ξ would give.
    const GroupK1 lip = plateGroupK1(PlateKind::unstiffened, 20, 75, 0.4, 1.6, true);
    EXPECT_TRUE(lip.neighbourInTension);
    EXPECT_DOUBLE_EQ(lip.k1, 3.0);
    EXPECT_DOUBLE_EQ(plateGroupK1(PlateKind::partiallyStiffened, 75, 250, 1.6, 23.87, true).k1, 2.4);
}

TEST(PlateGroup, TheK1FormulaTakenEitherSideOfXi1_1) {
    EXPECT_EQ(plateGroupK1(PlateKind::stiffened, 100, 110, 4, 4, false).formula, K1Formula::smallXi);
    EXPECT_EQ(plateGroupK1(PlateKind::stiffened, 100, 110.000001, 4, 4, false).formula, K1Formula::largeXi);
}

// Which αe and bc, and which split of 5.6.8, each plate took.
TEST(EffectiveWidth, TheWordingsTaken) {
    struct Row {
        PlateKind kind;
        double b, psi;
        bool partlyInTension;
        WidthSplit split;
    };
    const Row rows[] = {
        {PlateKind::stiffened, 100, 0.5, false, WidthSplit::byPsi},
        {PlateKind::stiffened, 100, 0.0, false, WidthSplit::byPsi},
        {PlateKind::stiffened, 200, -0.5, true, WidthSplit::fortySixty},
        {PlateKind::unstiffened, 60, 1, false, WidthSplit::fromSupportedEdge},
        {PlateKind::unstiffened, 60, 0.0, false, WidthSplit::fromSupportedEdge},
        {PlateKind::unstiffened, 60, -0.5, true, WidthSplit::fortySixty},
        {PlateKind::partiallyStiffened, 90, 0.8, false, WidthSplit::fortySixty},
    };
    for (const Row& r : rows) {
        const EffectiveWidth e = effectiveWidth(r.kind, r.b, 1, r.psi, 4, 1, 205);
        SCOPED_TRACE(r.b);
        EXPECT_EQ(e.partlyInTension, r.partlyInTension);
        EXPECT_EQ(e.split, r.split);
        EXPECT_FALSE(e.whole);
        EXPECT_DOUBLE_EQ(e.lost, e.bc - e.be);
    }
    EXPECT_TRUE(effectiveWidth(PlateKind::stiffened, 80, 1, 1, 4, 1, 40).whole);
}

// 5.6.1 ranges and 5.6.8: where the effective width lies. Widths from the σmax edge.
TEST(EffectiveWidth, RangesAndTheSplitOfTheWidth_5_6_1_5_6_8) {
    // Stiffened, ψ = 0.5: ρe = sqrt(4.8125) = 2.19374, αe = 1.075, b/t = 100 ≥ 38αeρe = 89.61:
    // be = 25αeρe/(b/t)·b = 58.957, be1 = 2be/4.5 = 26.203 at σmax, be2 = 32.754.
    const EffectiveWidth s = effectiveWidth(PlateKind::stiffened, 100, 1, 0.5, kStiffened(0.5), 1, 205);
    EXPECT_EQ(s.range, 3);
    EXPECT_NEAR(s.alphaE, 1.075, 1e-12);
    EXPECT_NEAR(s.be, 58.95679197779082, 1e-9);
    EXPECT_NEAR(s.be1, 26.20301865679592, 1e-9);
    EXPECT_NEAR(s.be2, 32.7537733209949, 1e-9);
    EXPECT_NEAR(s.lostFrom, 26.20301865679592, 1e-9);
    EXPECT_NEAR(s.lostTo, 100 - 32.7537733209949, 1e-9);
    // Stiffened, ψ = -0.5: bc = 200/1.5 = 133.33, αe = 1.15, be = 70.135, 0.4be at σmax, 0.6be
    // ending at the neutral axis; the tension part (beyond bc) counts whole.
    const EffectiveWidth n = effectiveWidth(PlateKind::stiffened, 200, 1, -0.5, kStiffened(-0.5), 1, 205);
    EXPECT_NEAR(n.bc, 133.33333333333334, 1e-9);
    EXPECT_NEAR(n.alphaE, 1.15, 1e-12);
    EXPECT_NEAR(n.be, 70.13533544353928, 1e-9);
    EXPECT_NEAR(n.lostFrom, 28.054134177415712, 1e-9);
    EXPECT_NEAR(n.lostTo, 133.33333333333334 - 42.081201266123564, 1e-9);
    // An unstiffened plate in compression throughout (Fig. 5.6.8(c)) keeps be = 16.298 at its
    // supported edge and loses the rest up to its free edge, wherever σmax is (partly in tension
    // it splits 0.4be/0.6be: the table above).
    const EffectiveWidth u = effectiveWidth(PlateKind::unstiffened, 60, 1, 1, kUnstiffenedSupported(1), 1, 205);
    EXPECT_NEAR(u.be, 16.29800601300662, 1e-9);
    EXPECT_NEAR(u.be1, 16.29800601300662, 1e-9);
    EXPECT_NEAR(u.lostFrom, 16.29800601300662, 1e-9);
    EXPECT_NEAR(u.lostTo, 60, 1e-9);
    // σmax at the free edge: measured from it, the lost strip starts there.
    const EffectiveWidth f = effectiveWidth(PlateKind::unstiffened, 60, 1, 1, kUnstiffenedSupported(1), 1, 205, false);
    EXPECT_NEAR(f.lostFrom, 0, 1e-9);
    EXPECT_NEAR(f.lostTo, 60 - 16.29800601300662, 1e-9);
    // Partially stiffened plates: 0.4be and 0.6be whatever ψ.
    const EffectiveWidth p = effectiveWidth(PlateKind::partiallyStiffened, 90, 1, 0.8, 1.5, 1.2, 150);
    EXPECT_NEAR(p.be, 40.38729688899716, 1e-9);
    EXPECT_NEAR(p.be1, 16.154918755598867, 1e-9);
    // ρe = sqrt(4·205/150) = 2.338: b/t = 100 ≥ 38αeρe = 88.85 gives 25ρe = 58.452; b/t = 60 lies
    // between 18αeρe = 42.09 and 88.85: (sqrt(21.8·2.338/60) - 0.1)·60 = 49.301.
    const EffectiveWidth r3 = effectiveWidth(PlateKind::stiffened, 100, 1, 1, 4, 1, 150);
    EXPECT_EQ(r3.range, 3);
    EXPECT_NEAR(r3.be, 58.4522597225006, 1e-9);
    const EffectiveWidth m = effectiveWidth(PlateKind::stiffened, 60, 1, 1, 4, 1, 150);
    EXPECT_EQ(m.range, 2);
    EXPECT_NEAR(m.be, 49.3011955447731, 1e-9);
    // Fully effective up to 18αeρe (81.50 at σ1 = 40), and 5.6.1-2 never gives more than bc at
    // its start.
    const EffectiveWidth w = effectiveWidth(PlateKind::stiffened, 80, 1, 1, 4, 1, 40);
    EXPECT_EQ(w.range, 1);
    EXPECT_TRUE(w.fullyEffective());
    const double rho = std::sqrt(205 * 4 / 40.0);
    const EffectiveWidth edge = effectiveWidth(PlateKind::stiffened, 18 * rho * 1.0000001, 1, 1, 4, 1, 40);
    EXPECT_EQ(edge.range, 2);
    EXPECT_TRUE(edge.fullyEffective());
}

TEST(PlateLimits, LipTableAndWidthToThicknessLimits) {
    // Table 5.6.7, straight between rows; the first row below 15, the last above 60.
    EXPECT_DOUBLE_EQ(minimumLipRatio(15), 5.4);
    EXPECT_DOUBLE_EQ(minimumLipRatio(10), 5.4);
    EXPECT_NEAR(minimumLipRatio(30), 8.0, 1e-12);
    EXPECT_NEAR(minimumLipRatio(32), 8.2, 1e-12);
    EXPECT_NEAR(minimumLipRatio(37.5), 8.75, 1e-12);
    EXPECT_NEAR(minimumLipRatio(59), 10.9, 1e-12);
    EXPECT_DOUBLE_EQ(minimumLipRatio(60), 11.0);
    EXPECT_DOUBLE_EQ(minimumLipRatio(75), 11.0);
    // Table 3.2.2.
    EXPECT_DOUBLE_EQ(maximumRatio(PlateKind::unstiffened), 45);
    EXPECT_DOUBLE_EQ(maximumRatio(PlateKind::partiallyStiffened), 60);
    EXPECT_DOUBLE_EQ(maximumRatio(PlateKind::stiffened), 250);
}

}  // namespace
}  // namespace morvane::gbt50018
