// Section properties: the whole section against the standard's own section table (Table D.1.4,
// values in cm as printed there), the effective section against a hand-worked removal of strips.
// Reference values marked "fine polygon" come from an independent recalculation that integrates
// the outline as a polygon with 400 points per corner, and the centre line with 2000 per corner.
#include "morvane/gbt50018/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morvane::gbt50018 {
namespace {

struct TableRow {
    double h, b, a, t;
    // Table D.1.4: A cm², x0 cm, Ix cm⁴, Wx cm³, Iy cm⁴, Wymax cm³, Wymin cm³, e0 cm, It cm⁴.
    double area, x0, ix, wx, iy, wyMax, wyMin, e0, it;
    // Iω (mm⁶) of the centre line through the same corners, fine polygon; the table's Iω lies
    // 0.5 to 4 % below it (its corners are drawn otherwise), so the test holds to this one.
    double iw;
};

class TableD14 : public ::testing::TestWithParam<TableRow> {};

TEST_P(TableD14, GrossSectionAsTheSectionTable) {
    const TableRow& r = GetParam();
    const GrossSection g = grossSection({r.h, r.b, r.a, r.t});
    // A to the table's last digit; x0 within 0.05 mm (the table gives some of them to 0.01 cm).
    EXPECT_NEAR(g.area / 100, r.area, 0.005);
    EXPECT_NEAR(g.xc / 10, r.x0, 0.005);
    // Second moments and moduli within 0.03 %, e0 and It within the table's last digit.
    EXPECT_NEAR(g.ix / 1e4, r.ix, 3e-4 * r.ix);
    EXPECT_NEAR(g.wx / 1e3, r.wx, 3e-4 * r.wx);
    EXPECT_NEAR(g.iy / 1e4, r.iy, 3e-4 * r.iy);
    EXPECT_NEAR(g.wyWeb / 1e3, r.wyMax, 2e-3 * r.wyMax);
    EXPECT_NEAR(g.wyLip / 1e3, r.wyMin, 2e-3 * r.wyMin);
    EXPECT_NEAR(g.e0 / 10, r.e0, 0.0101);
    EXPECT_NEAR(g.it / 1e4, r.it, 1e-4);
    EXPECT_NEAR(g.iw, r.iw, 2e-5 * r.iw);
    EXPECT_NEAR(g.radiusY, std::sqrt(g.iy / g.area), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, TableD14,
    ::testing::Values(
        TableRow{120, 50, 20, 2.5, 5.98, 1.706, 129.40, 21.57, 20.96, 12.28, 6.36, 4.03, 0.1246, 689792156.0535822},
        TableRow{160, 60, 20, 2.5, 7.48, 1.850, 288.13, 36.02, 35.96, 19.47, 8.66, 4.45, 0.1559, 1901740516.3977315},
        TableRow{220, 75, 20, 2.5, 9.73, 2.070, 703.76, 63.98, 68.66, 33.11, 12.65, 5.11, 0.2028, 6422974240.365153},
        TableRow{140, 50, 20, 2.0, 5.27, 1.590, 154.03, 22.00, 18.56, 11.68, 5.44, 3.87, 0.0703, 799253505.4594178},
        TableRow{200, 70, 20, 2.0, 7.27, 2.000, 440.04, 44.00, 46.71, 23.32, 9.35, 4.96, 0.0969, 3709024235.8005166}));

// C220×75×20×2.5 without a strip of the web (y from 10 to 30) and a strip of the top flange
// reaching into its corner (x from 0 to 20; only 7.5 to 20 is flat): 50 + 31.25 mm² less.
TEST(EffectiveSection, StripsComeOffTheFlatPartsOnly) {
    const Dimensions d{220, 75, 20, 2.5};
    const std::vector<Strip> strips{{Plate::web, 30, 10}, {Plate::topFlange, 0, 20}};
    const EffectiveSection e = effectiveSection(d, strips);
    EXPECT_NEAR(e.area, 891.9245180951148, 1e-6 * 891.9);
    EXPECT_NEAR(e.xc, 22.07513811888204, 1e-5);
    EXPECT_NEAR(e.yc, -4.931401044332488, 1e-5);
    EXPECT_NEAR(e.ix, 6624392.652553934, 2e-6 * 6624392.652553934);
    EXPECT_NEAR(e.iy, 664011.1777299934, 2e-6 * 664011.1777299934);
    EXPECT_NEAR(e.wx[point7], 57637.79604495299, 2e-6 * 57637.8);
    EXPECT_NEAR(e.wx[point3], 63048.26292914613, 2e-6 * 63048.3);
    EXPECT_NEAR(e.wy[point4], 30079.59334859288, 2e-6 * 30079.6);
    EXPECT_NEAR(e.wy[point8], 12546.299680885762, 2e-6 * 12546.3);
    // A strip wholly inside a corner, or of no width, takes nothing.
    const std::vector<Strip> none{{Plate::bottomFlange, 0, 7.5}, {Plate::topLip, 100, 100}};
    const EffectiveSection same = effectiveSection(d, none);
    const GrossSection g = grossSection(d);
    EXPECT_DOUBLE_EQ(same.area, g.area);
    EXPECT_DOUBLE_EQ(same.ix, g.ix);
}

// The corners are summed in mirror pairs: the whole section's centroid lies exactly at
// mid-height, so its top and bottom moduli (and a fully effective section's) are equal.
TEST(EffectiveSection, WholeSectionIsExactlySymmetric) {
    for (const Dimensions& d : {Dimensions{250, 75, 20, 2.5}, Dimensions{173.3, 61.7, 19.1, 2.3}}) {
        const EffectiveSection e = effectiveSection(d, {});
        EXPECT_EQ(e.yc, 0.0);
        EXPECT_EQ(e.wx[point7], e.wx[point3]);
        EXPECT_EQ(e.wy[point7], e.wy[point4]);
        EXPECT_EQ(grossSection(d).wx, e.wx[point8]);
    }
}

}  // namespace
}  // namespace morvane::gbt50018
