#include "morvane/diagrams/section_drawing.h"

#include <cmath>
#include <limits>

#include "common/numtext.h"

namespace morvane::diagrams {
namespace {

// The angles of the quarter bends, as the drawing has always written them.
constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;
constexpr double kThreePi = 9.42477795;

bool finite(float v) { return std::isfinite(v); }
bool finite(CanvasPoint p) { return finite(p.x) && finite(p.y); }

// Collects the primitives. A primitive whose place cannot be computed (a dimension or a
// property that overflowed) is left out rather than painted somewhere arbitrary.
class Canvas {
public:
    explicit Canvas(std::vector<Primitive>& out) : out_(out) {}

    void line(CanvasPoint from, CanvasPoint to, Ink ink = Ink::foreground) {
        if (!finite(from) || !finite(to)) return;
        Primitive p;
        p.kind = PrimitiveKind::line;
        p.ink = ink;
        p.p1 = from;
        p.p2 = to;
        out_.push_back(std::move(p));
    }
    void arc(CanvasPoint centre, float radius, double start, double end) {
        if (!finite(centre) || !finite(radius)) return;
        Primitive p;
        p.kind = PrimitiveKind::arc;
        p.ink = Ink::outline;
        p.p1 = centre;
        p.radius = radius;
        p.start = start;
        p.end = end;
        out_.push_back(std::move(p));
    }
    void circle(CanvasPoint centre, float radius) {
        if (!finite(centre)) return;
        Primitive p;
        p.kind = PrimitiveKind::circle;
        p.p1 = centre;
        p.radius = radius;
        out_.push_back(std::move(p));
    }
    void textSize(int points) { points_ = points; }
    void text(CanvasPoint topLeft, std::string s) {
        if (!finite(topLeft)) return;
        Primitive p;
        p.kind = PrimitiveKind::text;
        p.p1 = topLeft;
        p.text = std::move(s);
        p.pointSize = points_;
        out_.push_back(std::move(p));
    }
    // A number written as a number: a blank stands in front of it where a sign would go.
    void number(CanvasPoint topLeft, int n) {
        std::string s(1, ' ');
        s += common::toText(n);
        text(topLeft, std::move(s));
    }
    // The five small circles that mark a point on the axis.
    void mark(CanvasPoint centre) {
        for (int r = 5; r <= 25; r += 5) circle(centre, float(r));
    }

private:
    std::vector<Primitive>& out_;
    int points_ = kSmallTextPoints;
};

CanvasPoint at(double x, double y) { return {float(x), float(y)}; }

// Where the two drawings differ: the scale's margin and how far left of the scaled shear
// centre its mark and its letter stand.
struct Layout {
    int scaleMargin;
    int markShift;
    int letterShift;
};

Drawing draw(const SectionDims& s, float z0, double d, int width, int height, Layout layout) {
    Drawing g;
    g.width = width;
    g.height = height;

    // A height of 0 has no scale, and a scale that is not a positive 16-bit number either
    // overflows or folds the section onto the centre or through it: no picture of the section.
    if (s.h == 0) return g;
    const double q = std::floor(double(height) / double(s.h) - layout.scaleMargin);
    if (!(q >= 1 && q <= std::numeric_limits<std::int16_t>::max())) return g;
    g.k = std::int16_t(q);
    g.drawn = true;

    const SectionOutline o = sectionOutline(s);
    for (int i = 0; i < 10; ++i) {
        g.outer[i] = toCanvas(g.k, o.outer[i], width, height);
        g.inner[i] = toCanvas(g.k, o.inner[i], width, height);
    }
    for (int i = 0; i < 4; ++i) g.centres[i] = toCanvas(g.k, o.centres[i], width, height);

    Canvas c(g.primitives);
    const auto& O = g.outer;
    const auto& I = g.inner;
    for (int i = 0; i < 10; i += 2) c.line(O[i], O[i + 1], Ink::outline);
    for (int i = 0; i < 10; i += 2) c.line(I[i], I[i + 1], Ink::outline);
    c.line(O[0], I[0], Ink::outline);
    c.line(O[9], I[9], Ink::outline);

    const float outerRadius = 3 * s.t * g.k;
    const float innerRadius = 2 * s.t * g.k;
    const double bends[4][2] = {
        {kThreePi / 2, kTwoPi}, {kTwoPi / 2, kThreePi / 2}, {kPi / 2, kTwoPi / 2}, {0, kPi / 2}};
    for (int i = 0; i < 4; ++i) {
        c.arc(g.centres[i], outerRadius, bends[i][0], bends[i][1]);
        c.arc(g.centres[i], innerRadius, bends[i][0], bends[i][1]);
    }

    static constexpr int dx[10] = {0, 0, -60, -60, -240, -240, -60, -60, 0, 0};
    static constexpr int dy[10] = {-60, -60, 60, 60, -60, -60, -200, -200, -120, -120};
    c.textSize(kSmallTextPoints);
    for (int i = 0; i < 10; ++i) c.number(at(double(O[i].x) + dx[i], double(O[i].y) + dy[i]), i + 1);

    const float ym = float((double(O[4].y) + O[5].y) / 2);
    const float xw = float((double(O[4].x) + O[5].x) / 2);
    const float kz0 = float(double(g.k) * double(z0));
    const float kd = float(double(g.k) * d);
    const float xc = kz0 + xw;
    g.ym = ym;
    g.xw = xw;
    g.xc = xc;
    const double W = width;
    const double H = height;

    c.line(at(500, ym), at(W - 300, ym));
    c.line(at(W - 300, ym), at(W - 600, ym - 50.0));
    c.line(at(W - 300, ym), at(W - 600, ym + 50.0));
    c.textSize(kLargeTextPoints);
    c.text(at(W - 600, ym), "x");
    c.textSize(kSmallTextPoints);
    c.number(at(W - 530, ym + 120.0), 0);

    c.line(at(xc, 100), at(xc, H - 100));
    c.line(at(xc, 100), at(xc - 50.0, 400));
    c.line(at(xc, 100), at(xc + 50.0, 400));
    c.textSize(kLargeTextPoints);
    c.text(at(xc - 300.0, 0), "y");
    c.textSize(kSmallTextPoints);
    c.number(at(xc - 250.0, 150), 0);

    c.mark(at(double(xw) - kd - layout.markShift, ym));
    c.textSize(kLargeTextPoints);
    c.text(at(double(xw) - kd - layout.letterShift, ym - 300.0), "A");

    c.text(at(double(xw) + double(kz0) / 2 - 100, ym - 300.0), "z");
    c.textSize(kSmallTextPoints);
    c.text(at(double(xw) + double(kz0) / 2 + 50, ym - 150.0), "0");

    c.mark(at(xc, ym));
    c.mark(at(xw, ym));

    c.textSize(kLargeTextPoints);
    c.text(at(double(xw) - double(kd) / 2 - 100, ym - 300.0), "d");
    c.textSize(kSmallTextPoints);
    return g;
}

bool known(double v) { return std::isfinite(v); }
const double kUnknown = std::numeric_limits<double>::quiet_NaN();

template <class T>
std::string shown(T value, const char* unit) {
    if (!std::isfinite(value)) return std::string(kNoValue) + unit;
    return common::toText(value) + unit;
}

}  // namespace

SectionOutline sectionOutline(const SectionDims& s) {
    const float b = s.b, a = s.a, t = s.t;
    const double half = double(s.h) / 2;
    const float lip = float(half - a);            // h/2 - a
    const float bend = float(half - 3 * t);       // h/2 - 3t
    const float flange = float(half);             // h/2
    const float flangeIn = float(half - t);       // h/2 - t
    const float tip = b - 3 * t;                  // b - 3t
    SectionOutline o;
    o.outer = {{{b, lip}, {b, bend}, {tip, flange}, {3 * t, flange}, {0, bend},
                {0, -bend}, {3 * t, -flange}, {tip, -flange}, {b, -bend}, {b, -lip}}};
    o.inner = {{{b - t, lip}, {b - t, bend}, {tip, flangeIn}, {3 * t, flangeIn}, {t, bend},
                {t, -bend}, {3 * t, -flangeIn}, {tip, -flangeIn}, {b - t, -bend}, {b - t, -lip}}};
    o.centres = {{{tip, bend}, {3 * t, bend}, {3 * t, -bend}, {tip, -bend}}};
    return o;
}

SectionDims readSection(const std::array<std::string, 4>& texts) {
    auto read = [](const std::string& text) { return float(common::leadingNumber(text)); };
    return {read(texts[0]), read(texts[1]), read(texts[2]), read(texts[3])};
}

CanvasPoint toCanvas(std::int16_t k, SectionPoint p, int width, int height) {
    return {float(double(k * p.u) + width / 2.0), float(double(k * p.v) + height / 2.0)};
}

Drawing DrawSectionLegend(const SectionDims& s, float z0, double d, int width, int height) {
    return draw(s, z0, d, width, height, Layout{3, 500, 700});
}

Drawing DrawDimensionedSection(const SectionDims& s, float z0, double d, int width, int height) {
    return draw(s, z0, d, width, height, Layout{10, 0, 200});
}

SectionInformation dimensionedProperties(const SectionDims& s) {
    const double h = s.h, b = s.b, a = s.a, t = s.t;
    SectionInformation r;
    r.length = b + b + h + a + a;
    r.area = float(r.length) * s.t;
    r.z0 = r.length != 0 ? (s.a + s.a + s.b) * s.b / float(r.length) : float(kUnknown);
    const double z = r.z0;
    r.ix = b * t * (h * h) / 2 + t * std::pow(h, 3) / 12 + t * std::pow(a, 3) / 6 +
           a * t * std::pow(h - a, 2) / 2;
    r.iy = h * std::pow(z, 2) * t + std::pow(b, 3) * t / 6 + 2 * b * std::pow(b / 2 - z, 2) * t +
           2 * a * std::pow(b - z, 2) * t;
    r.d = r.ix != 0 && known(r.ix)
              ? b * t * ((h * h) * b / 4 + (h * h) * a / 2 - 2 * std::pow(a, 3) / 3) / r.ix
              : kUnknown;
    r.e0 = r.d + z;
    r.it = std::pow(t, 3) * r.length / 3;
    const double dd = r.d;
    r.iw = std::pow(dd, 2) * std::pow(h, 3) * t / 12 +
           ((h * h) / 6) * (std::pow(dd, 3) + std::pow(b - dd, 3)) * t +
           (a / 6) *
               (3 * (h * h) * std::pow(dd - b, 2) - 6 * h * a * (std::pow(dd, 2) - b * b) +
                4 * (a * a) * std::pow(dd + b, 2)) *
               t;
    return r;
}

std::array<std::string, 7> informationLines(const SectionInformation& info) {
    const float area = std::isfinite(info.area) ? float(std::floor(double(info.area) * 10) / 10)
                                                : info.area;
    return {"   Area=" + shown(area, "mm2"),
            "    z0=" + shown(common::floor2(info.z0), "mm"),
            "    Ix0=" + shown(std::floor(info.ix / 100) / 100, "cm4"),
            "    Iy0=" + shown(std::floor(info.iy / 100) / 100, "cm4"),
            "    e0=" + shown(common::floor2(info.e0), "mm"),
            "    It0=" + shown(std::floor(info.it / 100) / 100, "cm4"),
            "    Iω0=" + shown(std::floor(info.iw / 1000) / 1000, "cm6")};
}

std::string informationText(const SectionInformation& info) {
    std::string text;
    for (const std::string& line : informationLines(info)) text += line + '\n';
    return text;
}

Drawing DimensionedForm::onCommand1(const std::array<std::string, 4>& mainTexts, int width, int height) {
    text = mainTexts;
    const SectionDims s = readSection(text);
    info = dimensionedProperties(s);
    label5 = informationText(info);
    return DrawDimensionedSection(s, info.z0, info.d, width, height);
}

}  // namespace morvane::diagrams
