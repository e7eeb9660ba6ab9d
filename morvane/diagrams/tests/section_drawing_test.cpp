// Expected values are worked out by hand from the section tables (python3 for the arithmetic):
// canvas = (W/2 + k*u, H/2 + k*v), k = floor(H/h - margin).
#include "morvane/diagrams/section_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace morvane::diagrams;

std::string name(char c, int n) {
    std::string s(1, c);
    s += std::to_string(n);
    return s;
}

struct XY {
    double x, y;
};

std::string kinds(const Drawing& g) {
    std::string s;
    for (const Primitive& p : g.primitives) {
        switch (p.kind) {
        case PrimitiveKind::line: s += 'L'; break;
        case PrimitiveKind::arc: s += 'A'; break;
        case PrimitiveKind::circle: s += 'C'; break;
        case PrimitiveKind::text: s += 'T'; break;
        }
    }
    return s;
}

// Outline (12 lines, 8 arcs), the ten numbers, x axis, y axis, A mark and letter, z and its 0,
// centroid mark, web mark, d.
const std::string kOrder = std::string(12, 'L') + std::string(8, 'A') + std::string(10, 'T') +
                           "LLLTT" + "LLLTT" + "CCCCCT" + "TT" + "CCCCC" + "CCCCC" + "T";

void expectAt(CanvasPoint p, XY want, const std::string& what) {
    EXPECT_FLOAT_EQ(p.x, float(want.x)) << what;
    EXPECT_FLOAT_EQ(p.y, float(want.y)) << what;
}

const Primitive& nthText(const Drawing& g, const std::string& text, int nth = 0) {
    for (const Primitive& p : g.primitives)
        if (p.kind == PrimitiveKind::text && p.text == text && nth-- == 0) return p;
    ADD_FAILURE() << "no text '" << text << "'";
    static Primitive none;
    return none;
}

std::vector<const Primitive*> circles(const Drawing& g) {
    std::vector<const Primitive*> out;
    for (const Primitive& p : g.primitives)
        if (p.kind == PrimitiveKind::circle) out.push_back(&p);
    return out;
}

// The outline, numbers and their ink are common to both drawings; only the numbers differ.
void expectOutline(const Drawing& g, const XY (&outer)[10], const XY (&inner)[10], const XY (&centres)[4],
                   float outerRadius, float innerRadius) {
    for (int i = 0; i < 10; ++i) {
        expectAt(g.outer[i], outer[i], name('O', i + 1));
        expectAt(g.inner[i], inner[i], name('I', i + 1));
    }
    for (int i = 0; i < 4; ++i) expectAt(g.centres[i], centres[i], name('C', i + 1));

    ASSERT_EQ(kinds(g), kOrder);
    const auto& P = g.primitives;
    // O1-O2, O3-O4, ..., then I1-I2, ..., then the lip ends O1-I1 and O10-I10.
    for (int i = 0; i < 5; ++i) {
        expectAt(P[i].p1, outer[2 * i], "outer line start");
        expectAt(P[i].p2, outer[2 * i + 1], "outer line end");
        expectAt(P[5 + i].p1, inner[2 * i], "inner line start");
        expectAt(P[5 + i].p2, inner[2 * i + 1], "inner line end");
    }
    expectAt(P[10].p1, outer[0], "lip end");
    expectAt(P[10].p2, inner[0], "lip end");
    expectAt(P[11].p1, outer[9], "lip end");
    expectAt(P[11].p2, inner[9], "lip end");
    const double from[4] = {9.42477795 / 2, 6.2831853 / 2, 3.14159265 / 2, 0};
    const double to[4] = {6.2831853, 9.42477795 / 2, 6.2831853 / 2, 3.14159265 / 2};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            const Primitive& arc = P[12 + 2 * i + j];
            expectAt(arc.p1, centres[i], "bend centre");
            EXPECT_FLOAT_EQ(arc.radius, j == 0 ? outerRadius : innerRadius);
            EXPECT_DOUBLE_EQ(arc.start, from[i]);
            EXPECT_DOUBLE_EQ(arc.end, to[i]);
        }
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(P[i].ink, Ink::outline) << i;
    for (std::size_t i = 20; i < P.size(); ++i) EXPECT_EQ(P[i].ink, Ink::foreground) << i;

    const int dx[10] = {0, 0, -60, -60, -240, -240, -60, -60, 0, 0};
    const int dy[10] = {-60, -60, 60, 60, -60, -60, -200, -200, -120, -120};
    for (int n = 1; n <= 10; ++n) {
        const Primitive& number = P[19 + n];
        EXPECT_EQ(number.text, name(' ', n));
        EXPECT_EQ(number.pointSize, 9);
        expectAt(number.p1, {outer[n - 1].x + dx[n - 1], outer[n - 1].y + dy[n - 1]}, number.text);
    }
}

// The axes, letters and marks, given the picture size and the scaled z0 and d.
void expectAxes(const Drawing& g, double W, double H, double kz0, double kd, double markShift,
                double letterShift) {
    const double xw = W / 2, ym = H / 2, xc = float(kz0) + float(xw);
    EXPECT_FLOAT_EQ(g.xw, float(xw));
    EXPECT_FLOAT_EQ(g.ym, float(ym));
    EXPECT_FLOAT_EQ(g.xc, float(xc));
    const auto& P = g.primitives;
    expectAt(P[30].p1, {500, ym}, "x axis");
    expectAt(P[30].p2, {W - 300, ym}, "x axis");
    expectAt(P[31].p2, {W - 600, ym - 50}, "x arrow");
    expectAt(P[32].p2, {W - 600, ym + 50}, "x arrow");
    expectAt(P[35].p1, {xc, 100}, "y axis");
    expectAt(P[35].p2, {xc, H - 100}, "y axis");
    expectAt(P[36].p2, {xc - 50, 400}, "y arrow");
    expectAt(P[37].p2, {xc + 50, 400}, "y arrow");

    struct Label {
        const char* text;
        int nth;
        XY at;
        int points;
    } labels[] = {
        {"x", 0, {W - 600, ym}, 15},
        {" 0", 0, {W - 530, ym + 120}, 9},
        {"y", 0, {xc - 300, 0}, 15},
        {" 0", 1, {xc - 250, 150}, 9},
        {"A", 0, {xw - kd - letterShift, ym - 300}, 15},
        {"z", 0, {xw + kz0 / 2 - 100, ym - 300}, 15},
        {"0", 0, {xw + kz0 / 2 + 50, ym - 150}, 9},
        {"d", 0, {xw - kd / 2 - 100, ym - 300}, 15},
    };
    for (const Label& l : labels) {
        const Primitive& p = nthText(g, l.text, l.nth);
        expectAt(p.p1, l.at, l.text);
        EXPECT_EQ(p.pointSize, l.points) << l.text;
    }

    const auto marks = circles(g);
    ASSERT_EQ(marks.size(), 15u);
    const XY centres[3] = {{xw - kd - markShift, ym}, {xc, ym}, {xw, ym}};
    for (int m = 0; m < 3; ++m) {
        for (int r = 0; r < 5; ++r) {
            expectAt(marks[5 * m + r]->p1, centres[m], name('m', m));
            EXPECT_FLOAT_EQ(marks[5 * m + r]->radius, float(5 * (r + 1)));
        }
    }
}

// 250 x 75 x 20 x 2.5 on 3615 x 2655 twips: k = 7, origin (1807.5, 1327.5).
const XY kLegendOuter[10] = {{2332.5, 2062.5}, {2332.5, 2150}, {2280, 2202.5}, {1860, 2202.5},
                             {1807.5, 2150},   {1807.5, 505},  {1860, 452.5},  {2280, 452.5},
                             {2332.5, 505},    {2332.5, 592.5}};
const XY kLegendInner[10] = {{2315, 2062.5}, {2315, 2150}, {2280, 2185}, {1860, 2185}, {1825, 2150},
                             {1825, 505},    {1860, 470},  {2280, 470},  {2315, 505},  {2315, 592.5}};
const XY kLegendCentres[4] = {{2280, 2150}, {1860, 2150}, {1860, 505}, {2280, 505}};

TEST(SectionLegend, DefaultSectionBeforeAnyRun) {
    const Drawing g = DrawSectionLegend({250, 75, 20, 2.5f}, 0, 0);
    ASSERT_TRUE(g.drawn);
    EXPECT_EQ(g.k, 7);
    EXPECT_EQ(g.width, 3615);
    EXPECT_EQ(g.height, 2655);
    expectOutline(g, kLegendOuter, kLegendInner, kLegendCentres, 52.5f, 35.f);
    // No run yet: the y axis passes through the web, the shear-centre mark sits 500 twips left
    // of it and the z and d letters 100 twips left of it.
    expectAxes(g, 3615, 2655, 0, 0, 500, 700);
    EXPECT_FLOAT_EQ(g.xc, 1807.5f);
    expectAt(nthText(g, "z").p1, {1707.5, 1027.5}, "z");
    expectAt(nthText(g, "d").p1, {1707.5, 1027.5}, "d");
    expectAt(circles(g)[0]->p1, {1307.5, 1327.5}, "A mark");
}

TEST(SectionLegend, AfterARunTheAxisAndMarksFollowZ0AndD) {
    // z0 and d as a run of the gross 250x75x20x2.5 section leaves them.
    const Drawing g = DrawSectionLegend({250, 75, 20, 2.5f}, 19.6f, 31.87);
    ASSERT_TRUE(g.drawn);
    expectOutline(g, kLegendOuter, kLegendInner, kLegendCentres, 52.5f, 35.f);
    expectAxes(g, 3615, 2655, 137.1999969482422, 223.08999633789062, 500, 700);
    EXPECT_FLOAT_EQ(g.xc, 1944.7f);
    expectAt(circles(g)[0]->p1, {1084.41, 1327.5}, "A mark");
    expectAt(nthText(g, "A").p1, {884.41, 1027.5}, "A");
    expectAt(nthText(g, "z").p1, {1776.1, 1027.5}, "z");
    expectAt(nthText(g, "d").p1, {1595.955, 1027.5}, "d");
}

TEST(DimensionedSection, DefaultSectionWithItsOwnProperties) {
    const SectionDims s{250, 70, 20, 2};
    const SectionInformation info = dimensionedProperties(s);
    EXPECT_FLOAT_EQ(info.z0, 17.9069766998291f);
    EXPECT_NEAR(info.d, 29.836232094363485, 1e-12);
    const Drawing g = DrawDimensionedSection(s, info.z0, info.d);
    ASSERT_TRUE(g.drawn);
    EXPECT_EQ(g.k, 11);
    EXPECT_EQ(g.width, 4965);
    EXPECT_EQ(g.height, 5400);
    const XY outer[10] = {{3252.5, 3855}, {3252.5, 4009}, {3186.5, 4075}, {2548.5, 4075}, {2482.5, 4009},
                          {2482.5, 1391}, {2548.5, 1325}, {3186.5, 1325}, {3252.5, 1391}, {3252.5, 1545}};
    const XY inner[10] = {{3230.5, 3855}, {3230.5, 4009}, {3186.5, 4053}, {2548.5, 4053}, {2504.5, 4009},
                          {2504.5, 1391}, {2548.5, 1347}, {3186.5, 1347}, {3230.5, 1391}, {3230.5, 1545}};
    const XY centres[4] = {{3186.5, 4009}, {2548.5, 4009}, {2548.5, 1391}, {3186.5, 1391}};
    expectOutline(g, outer, inner, centres, 66.f, 44.f);
    // The shear-centre mark stands at the scaled shear centre itself, "A" 200 twips left of it.
    expectAxes(g, 4965, 5400, 196.97674560546875, 328.19854736328125, 0, 200);
    expectAt(circles(g)[0]->p1, {2154.3014526367188, 2700}, "A mark");
    expectAt(nthText(g, "A").p1, {1954.3014526367188, 2400}, "A");
}

TEST(DimensionedSection, BeforeItsOwnPropertiesTheLabelsSitAtTheWeb) {
    const Drawing g = DrawDimensionedSection({250, 70, 20, 2}, 0, 0);
    ASSERT_TRUE(g.drawn);
    expectAxes(g, 4965, 5400, 0, 0, 0, 200);
    expectAt(circles(g)[0]->p1, {2482.5, 2700}, "A mark on the web");
}

struct ScaleCase {
    float h;
    int legendK;  // 0: nothing drawn
    int largeK;
};
class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, IsAPositive16BitScaleOrNoPicture) {
    const ScaleCase c = GetParam();
    for (const Drawing& g : {DrawSectionLegend({c.h, 75, 20, 2.5f}, 19.6f, 31.87),
                             DrawDimensionedSection({c.h, 75, 20, 2.5f}, 19.6f, 31.87)}) {
        const int want = g.width == kLegendWidth ? c.legendK : c.largeK;
        SCOPED_TRACE("h=" + std::to_string(c.h) + " W=" + std::to_string(g.width));
        EXPECT_EQ(g.drawn, want > 0);
        EXPECT_EQ(g.k, want);
        if (want > 0) {
            EXPECT_EQ(g.primitives.size(), kOrder.size());
        } else {
            EXPECT_TRUE(g.primitives.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, Scale,
    ::testing::Values(ScaleCase{250, 7, 11}, ScaleCase{400, 3, 3}, ScaleCase{121, 18, 34},
                      ScaleCase{120, 19, 35},
                      ScaleCase{663.75f, 1, 0},  // legend's smallest scale; the large one folds
                      ScaleCase{885, 0, 0},      // k = 0: every point on the centre
                      ScaleCase{1000, 0, 0},     // k < 0: the section would be mirrored
                      ScaleCase{-250, 0, 0}, ScaleCase{0, 0, 0},
                      ScaleCase{0.08f, 0, 0},   // 2655/0.08 - 3 and 5400/0.08 - 10 beyond 32767
                      ScaleCase{0.1f, 26546, 0}, // the legend's scale still fits 16 bits (0.1f is a hair above 0.1)
                      ScaleCase{std::numeric_limits<float>::infinity(), 0, 0}));

TEST(SectionDrawings, AnOverflowedDimensionLeavesOutOnlyWhatCannotBePlaced) {
    // A flange width typed as 3E38 and never confirmed: the lips land beyond the float range.
    const Drawing g = DrawSectionLegend({250, 3e38f, 20, 2.5f}, 0, 0);
    ASSERT_TRUE(g.drawn);
    bool webLine = false;
    for (const Primitive& p : g.primitives) {
        EXPECT_TRUE(std::isfinite(p.p1.x) && std::isfinite(p.p1.y) && std::isfinite(p.p2.x) &&
                    std::isfinite(p.p2.y) && std::isfinite(p.radius));
        if (p.kind == PrimitiveKind::line && p.p1.x == 1807.5f && p.p2.x == 1807.5f && p.p1.y == 2150.f)
            webLine = true;
    }
    EXPECT_TRUE(webLine);
    EXPECT_LT(g.primitives.size(), kOrder.size());
    // A shear centre that could not be computed takes its letter and mark with it, not the rest.
    const Drawing h = DrawDimensionedSection({250, 70, 20, 2}, 17.9f, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(kinds(h), std::string(12, 'L') + std::string(8, 'A') + std::string(10, 'T') + "LLLTT" +
                            "LLLTT" + "TT" + "CCCCC" + "CCCCC");
}

struct InfoCase {
    SectionDims s;
    std::array<const char*, 7> lines;
};
class Information : public ::testing::TestWithParam<InfoCase> {};

TEST_P(Information, SevenLinesRoundedDown) {
    const InfoCase c = GetParam();
    const auto lines = informationLines(dimensionedProperties(c.s));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i], c.lines[i]) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Information,
    ::testing::Values(
        InfoCase{{250, 70, 20, 2},
                 {"   Area=860mm2", "    z0=17.9mm", "    Ix0=803.98cm4", "    Iy0=57.35cm4", "    e0=47.74mm",
                  "    It0=0.11cm4", "    Iω0=7146.034cm6"}},
        InfoCase{{250, 75, 20, 2.5f},
                 {"   Area=1100mm2", "    z0=19.6mm", "    Ix0=1044.04cm4", "    Iy0=84.29cm4",
                  "    e0=51.77mm", "    It0=0.22cm4", "    Iω0=10448.809cm6"}},
        InfoCase{{120, 50, 20, 2.5f},
                 {"   Area=650mm2", "    z0=17.3mm", "    Ix0=151.33cm4", "    Iy0=26.36cm4", "    e0=43.62mm",
                  "    It0=0.13cm4", "    Iω0=934.856cm6"}},
        InfoCase{{400, 150, 100, 3},
                 {"   Area=2700mm2", "    z0=58.33mm", "    Ix0=6600cm4", "    Iy0=1106.25cm4",
                  "    e0=149.24mm", "    It0=0.81cm4", "    Iω0=579545.454cm6"}},
        InfoCase{{160, 60, 20, 2.2f},
                 {"   Area=704mm2", "    z0=18.75mm", "    Ix0=287.46cm4", "    Iy0=38.61cm4", "    e0=47.89mm",
                  "    It0=0.11cm4", "    Iω0=2162.688cm6"}},
        // A zero length: z0 and everything built on it cannot be computed.
        InfoCase{{0, 0, 0, 2},
                 {"   Area=0mm2", "    z0=—mm", "    Ix0=0cm4", "    Iy0=—cm4", "    e0=—mm", "    It0=0cm4",
                  "    Iω0=—cm6"}},
        // A zero Ix: the shear centre and what is built on it cannot be computed.
        InfoCase{{250, 70, 20, 0},
                 {"   Area=0mm2", "    z0=17.9mm", "    Ix0=0cm4", "    Iy0=0cm4", "    e0=—mm", "    It0=0cm4",
                  "    Iω0=—cm6"}},
        InfoCase{{0, 70, 20, 2},
                 {"   Area=360mm2", "    z0=42.77mm", "    Ix0=1.06cm4", "    Iy0=19.05cm4", "    e0=-27.23mm",
                  "    It0=0.04cm4", "    Iω0=0cm6"}}));

TEST(Information, LabelTextEndsEveryLineWithALineFeed) {
    EXPECT_EQ(informationText(dimensionedProperties({250, 70, 20, 2})),
              "   Area=860mm2\n    z0=17.9mm\n    Ix0=803.98cm4\n    Iy0=57.35cm4\n    e0=47.74mm\n"
              "    It0=0.11cm4\n    Iω0=7146.034cm6\n");
}

struct ReadCase {
    std::array<std::string, 4> texts;
    SectionDims dims;
};
class ReadSection : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSection, LeadingNumberStoredIn32Bits) {
    const ReadCase& c = GetParam();
    const SectionDims s = readSection(c.texts);
    EXPECT_EQ(s.h, c.dims.h);
    EXPECT_EQ(s.b, c.dims.b);
    EXPECT_EQ(s.a, c.dims.a);
    EXPECT_EQ(s.t, c.dims.t);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadSection,
    ::testing::Values(ReadCase{{"250", "75", "20", "2.5"}, {250, 75, 20, 2.5f}},
                      // blanks inside are skipped, reading stops at the first other character
                      ReadCase{{" 2 50", "7.2m", "&H14", "1e1"}, {250, 7.2f, 20, 10}},
                      // no number at the start reads as 0, without complaint
                      ReadCase{{"", "abc", "-3", "x1"}, {0, 0, -3, 0}}));

TEST(DimensionedForm, Command1DrawsTheMainWindowsSectionWhateverWasTyped) {
    DimensionedForm form;
    EXPECT_EQ(form.text, (std::array<std::string, 4>{"250", "70", "20", "2"}));
    form.text[0] = "300";  // typed into Text1
    const Drawing d = form.onCommand1({"250", "75", "20", "2.5"});
    EXPECT_EQ(form.text, (std::array<std::string, 4>{"250", "75", "20", "2.5"}));
    EXPECT_TRUE(d.drawn);
    EXPECT_EQ(d.k, 11);
    EXPECT_EQ(d.width, kLargeWidth);
    EXPECT_FLOAT_EQ(form.info.z0, 19.6022720f);
    EXPECT_EQ(form.label5, "   Area=1100mm2\n    z0=19.6mm\n    Ix0=1044.04cm4\n    Iy0=84.29cm4\n    e0=51.77mm\n"
                           "    It0=0.22cm4\n    Iω0=10448.809cm6\n");
    // The y axis runs through the window's own centroid: 4965/2 + 11 * 19.6022720 = 2698.125.
    EXPECT_FLOAT_EQ(d.xc, 2698.125f);
}

TEST(Information, OverflowedValuesShowNoInfinity) {
    const auto lines = informationLines(dimensionedProperties({250, 3e38f, 3e38f, 2}));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("超出范围"), std::string::npos) << line;
    }
    EXPECT_EQ(lines[1], "    z0=—mm");
}

}  // namespace
