/*
 * Checks the section properties DesignEngine computes from h, b, a and t, first at full plate
 * widths, then at reduced ones. The section tests call jiemiantx_code1 or jiemiantx_code2
 * directly, without a whole run, and read the results back from the DesignInput record the engine
 * was built on. The gross reference rows go through both methods, which must therefore agree when
 * nothing is reduced.
 */
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane {
namespace {

struct SectionCase {
    float h, b, a, t;
    double area, ix, iy, it, iw, d, e0, uy;
    const char* z0Text;
    float z0;  // the 32-bit value z0 holds
};

// Members are constructed in declaration order, so eng must stay last: it takes the three above
// it. GoogleTest builds a new fixture for each test and row, so no result carries over in rec.
class GrossSection : public ::testing::TestWithParam<SectionCase> {
protected:
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine eng{rec, form, host};
};

void expectValues(const DesignInput& r, const SectionCase& c) {
    // Figures such as 1048.17 have no exact binary form, so they get a tolerance of 4 units in the
    // last place; the moments are whole numbers and must match exactly.
    EXPECT_DOUBLE_EQ(r.area, c.area);
    EXPECT_EQ(r.ix, c.ix);
    EXPECT_EQ(r.iy, c.iy);
    EXPECT_EQ(r.it, c.it);
    EXPECT_EQ(r.iw, c.iw);
    EXPECT_DOUBLE_EQ(r.d, c.d);
    EXPECT_DOUBLE_EQ(r.e0, c.e0);
    EXPECT_EQ(r.uy, c.uy);
    EXPECT_EQ(r.z0, c.z0);
    EXPECT_EQ(common::toText(r.z0), c.z0Text);
    EXPECT_EQ(r.centery, 0.0f);
}

TEST_P(GrossSection, code1_with_half_widths) {
    const SectionCase& c = GetParam();
    // code1 takes each plate in two parts: 125 + 125 make up a web of 250.
    const float hh = c.h / 2, bh = c.b / 2;
    eng.jiemiantx_code1(c.h, c.b, c.a, c.t, hh, hh, bh, bh, bh, bh);
    expectValues(rec, c);
}

TEST_P(GrossSection, code2_with_full_widths) {
    const SectionCase& c = GetParam();
    eng.jiemiantx_code2(c.h, c.b, c.a, c.t, c.h, c.b, c.b);
    expectValues(rec, c);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceSections, GrossSection,
    ::testing::Values(
        SectionCase{250, 75, 20, 2.5f, 1048.17, 9552870, 713912, 2183, 8968450549, 31.87, 51.47, 138389822,
                    "19.6", 19.6f},
        SectionCase{120, 50, 20, 2.5f, 598.17, 1307971, 209301, 1246, 733375032, 26.23, 43.52, 12228795,
                    "17.3", 17.3f}));

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(GrossSectionCentroid, centerx_of_the_default_section) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine eng(rec, form, host);
    float h = 250, b = 75, a = 20, t = 2.5f, he = 250, be1 = 75, be2 = 75;
    eng.jiemiantx_code2(h, b, a, t, he, be1, be2);
    EXPECT_NEAR(rec.centerx, 18.0934, 0.0001);
    EXPECT_LT(std::fabs(rec.ixy1), 1e-3);  // symmetric: zero up to rounding noise
    // Noise rounded down to a whole number gives 0 if positive and -1 if negative, so either
    // passes.
    EXPECT_TRUE(rec.ixy == 0 || rec.ixy == -1);
}

// Effective sections (the web or a flange reduced, so the centroid leaves mid-height): every
// value worked independently with 32-bit steps where the section formulas are 32-bit.
struct EffectiveCase {
    int code;
    float h, b, a, t;
    // Code 1 uses all six widths, code 2 the first three; widths a row omits are zero.
    float w[6];
    double area, centerx;
    float centery;
    // ix and iy are principal moments in whole numbers, the other three unrounded about the
    // unrotated centroid axes. In the first row rotation shifts 29017.46² / 8956652 ≈ 94 from iy1
    // to ix1: 9648708.84 becomes 9648802 and 692056.71 becomes 691962, leaving ixy at 0.
    double ix, iy, ixy, ix1, iy1, ixy1;
    float z0;
    double it, iw, d, e0, uy;
};

class EffectiveSection : public ::testing::TestWithParam<EffectiveCase> {};

TEST_P(EffectiveSection, every_property) {
    const EffectiveCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine eng(rec, form, host);
    const float* w = c.w;
    if (c.code == 1) {
        eng.jiemiantx_code1(c.h, c.b, c.a, c.t, w[0], w[1], w[2], w[3], w[4], w[5]);
    } else {
        eng.jiemiantx_code2(c.h, c.b, c.a, c.t, w[0], w[1], w[2]);
    }
    EXPECT_DOUBLE_EQ(rec.area, c.area);
    EXPECT_DOUBLE_EQ(rec.centerx, c.centerx);
    EXPECT_EQ(rec.centery, c.centery);
    EXPECT_EQ(rec.ix, c.ix);
    EXPECT_EQ(rec.iy, c.iy);
    EXPECT_EQ(rec.ixy, c.ixy);
    EXPECT_DOUBLE_EQ(rec.ix1, c.ix1);
    EXPECT_DOUBLE_EQ(rec.iy1, c.iy1);
    EXPECT_DOUBLE_EQ(rec.ixy1, c.ixy1);
    EXPECT_EQ(rec.z0, c.z0);
    EXPECT_EQ(rec.it, c.it);
    EXPECT_EQ(rec.iw, c.iw);
    EXPECT_DOUBLE_EQ(rec.d, c.d);
    EXPECT_DOUBLE_EQ(rec.e0, c.e0);
    EXPECT_EQ(rec.uy, c.uy);
}

// The first row lacks 25 of web and 10 of flange, so its area is 1048.17 - 35 · 2.5 = 960.67. Its
// z0, it and uy stay at the gross values, while iw, d and e0 change.
INSTANTIATE_TEST_SUITE_P(
    Reduced, EffectiveSection,
    ::testing::Values(
        EffectiveCase{1, 250, 75, 20, 2.5f, {100, 125, 30, 35, 37.5f, 37.5f}, 960.67, 18.79807400162464,
                      -3.2203927040100098f, 9648802, 691962, 0, 9648708.84452441, 692056.7112319514,
                      -29017.456759167864, 19.6f, 2183, 8461926294, 31.56, 51.16, 138389822},
        EffectiveCase{2, 250, 75, 20, 2.5f, {200, 60, 75}, 885.67, 19.878301848449578, -5.239649295806885f, 9733513,
                      655911, 0, 9732821.851634648, 656602.724737801, -79232.35032820443, 19.6f, 2183, 8015414893,
                      31.28, 50.88, 138389822},
        EffectiveCase{1, 220, 75, 20, 2.2f, {90.5f, 130, 33.81f, 36.18f, 37.5f, 37.5f}, 851.94, 19.433590890968095,
                      -1.4088881015777588f, 6320204, 617381, 0, 6320136.680703326, 617449.393495756,
                      -19644.207245243277, 21.030000686645508f, 1390, 6003919375, 33.12, 54.15, 90753818}));

TEST(SectionFunctions, rectangle_moments) {
    // A 2 × 4 rectangle from the origin: Ix = b·h³/3 about its edge, and the product b²h²/4.
    EXPECT_DOUBLE_EQ(DesignEngine::imtx0(4, 0, 2, 0), 4.0 * 4 * 4 * 2 / 3);
    // The height limits come first, then the width limits, so here the width is cubed: 2³ · 4 / 3.
    EXPECT_DOUBLE_EQ(DesignEngine::imty0(4, 0, 2, 0), 2.0 * 2 * 2 * 4 / 3);
    EXPECT_DOUBLE_EQ(DesignEngine::imtxy0(4, 0, 2, 0), 16.0 * 4 / 4);
    // Both pairs reversed: the same positive moment.
    EXPECT_DOUBLE_EQ(DesignEngine::imtx0(0, 4, 0, 2), DesignEngine::imtx0(4, 0, 2, 0));
}

TEST(SectionFailure, zero_thickness_stops_with_a_message) {
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine eng(rec, form, host);
    float h = 250, b = 75, a = 20, t = 0, he = 250, be1 = 75, be2 = 75;
    // Called outside run(), the stop reaches the caller as an exception, not as a RunOutcome.
    EXPECT_THROW(eng.jiemiantx_code2(h, b, a, t, he, be1, be2), RunStopped);
}

}  // namespace
}  // namespace morvane
