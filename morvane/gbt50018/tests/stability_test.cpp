// The overall stability coefficient φbx of B.2.1 on the gross C220×75×20×2.5 (A 973.1745 mm²,
// Wx 63975.8739 mm³, Iy 686553.9382 mm⁴, It 2027.4474 mm⁴, Iω 6422974240.37 mm⁶,
// iy 26.5608 mm) over a 6 m span, Q235, worked by hand from B.2.1-1 to -5 and Table B.2.1 row 1.
#include "morvane/gbt50018/stability.h"

#include <gtest/gtest.h>

namespace morvane::gbt50018 {
namespace {

struct Case {
    int sagRods;
    bool suction;
    double lambdaY, eta, zeta, phi, phiPrime;  // phiPrime 0: not reduced
};

class PhiBx : public ::testing::TestWithParam<Case> {};

TEST_P(PhiBx, B_2_1) {
    const Case& c = GetParam();
    const PhiB p = phiBx(973.1745, 220, 63975.8739, 686553.9382, 2027.4474, 6422974240.37, 26.5608, 6000, c.sagRods,
                         c.suction, 235);
    EXPECT_NEAR(p.lambdaY, c.lambdaY, 1e-9);
    EXPECT_NEAR(p.ea, c.suction ? 110 : -110, 0);
    EXPECT_NEAR(p.eta, c.eta, 1e-12);
    EXPECT_NEAR(p.zeta, c.zeta, 1e-9);
    EXPECT_NEAR(p.phi, c.phi, 1e-9);
    EXPECT_EQ(p.reduced, c.phiPrime != 0);
    if (c.phiPrime != 0) {
        EXPECT_NEAR(p.phiPrime, c.phiPrime, 1e-9);
        EXPECT_DOUBLE_EQ(p.used(), p.phiPrime);
    } else {
        EXPECT_DOUBLE_EQ(p.used(), p.phi);
    }
}

// No rod: μb 1.00, ξ 1.13/0.46; one rod: 0.50, 1.35/0.14; two rods: 0.33, 1.37/0.06. Gravity on
// the top flange points at the shear centre (ea = -h/2), suction away from it (+h/2). Above
// φbx = 3.0, B.2.1-5 passes 1.0: the text sets no upper bound, nor does this code.
INSTANTIATE_TEST_SUITE_P(
    RodsAndLoadSide, PhiBx,
    ::testing::Values(Case{0, false, 225.89681033703803, -0.46, 1.1158267343844595, 0.22158132656089832, 0},
                      Case{0, true, 225.89681033703803, 0.46, 1.1158267343844595, 0.5161096021291351, 0},
                      Case{1, false, 112.94840516851902, -0.14, 0.8588357227918482, 1.2196872303086272,
                           0.8663522434348454},
                      Case{1, true, 112.94840516851902, 0.14, 0.8588357227918482, 1.648050786156236,
                           0.9247429875938151},
                      Case{2, false, 74.54594741122256, -0.06, 0.8104871471442249, 3.0019509985028803,
                           0.9997260251294414},
                      Case{2, true, 74.54594741122256, 0.06, 0.8104871471442249, 3.429646475284567,
                           1.0111083837723345}));

TEST(PhiBx, HigherGradeScalesBy235OverFy) {
    const PhiB q235 = phiBx(973.1745, 220, 63975.8739, 686553.9382, 2027.4474, 6422974240.37, 26.5608, 6000, 0, false, 235);
    const PhiB q355 = phiBx(973.1745, 220, 63975.8739, 686553.9382, 2027.4474, 6422974240.37, 26.5608, 6000, 0, false, 355);
    EXPECT_NEAR(q355.phi, q235.phi * 235 / 355, 1e-15);
    EXPECT_DOUBLE_EQ(restraintRow(2).mub, 0.33);
    EXPECT_DOUBLE_EQ(restraintRow(1).xi1, 1.35);
}

}  // namespace
}  // namespace morvane::gbt50018
