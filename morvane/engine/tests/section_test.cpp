#include "morvane/engine/engine.h"
#include "morvane/engine/tests/fake_host.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct SectionCase {
    float h, b, a, t;
    double area, ix, iy, it, iw, d, e0, uy;
    const char* z0Text;
    float z0;  // the 32-bit value z0 holds
};

class GrossSection : public ::testing::TestWithParam<SectionCase> {
protected:
    DesignInput rec;
    testing::FakeHost host;
    DesignEngine eng{rec, host};
};

void expectValues(const DesignInput& r, const SectionCase& c) {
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
    SectionCase c = GetParam();
    float hh = c.h / 2, bh = c.b / 2, b1 = bh, b2 = bh, b3 = bh, h2 = hh;
    eng.jiemiantx_code1(c.h, c.b, c.a, c.t, hh, h2, bh, b1, b2, b3);
    expectValues(rec, c);
}

TEST_P(GrossSection, code2_with_full_widths) {
    SectionCase c = GetParam();
    float he = c.h, be1 = c.b, be2 = c.b;
    eng.jiemiantx_code2(c.h, c.b, c.a, c.t, he, be1, be2);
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
