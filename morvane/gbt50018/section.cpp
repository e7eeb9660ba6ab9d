#include "morvane/gbt50018/section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace morvane::gbt50018 {
namespace {

constexpr double kPi = std::numbers::pi;

// An area with its centroid and its second moments about its own centroidal axes (parallel to
// x and y). A strip taken out is a part of negative area.
struct Part {
    double area, cx, cy, ixo, iyo;
};

Part rectangle(double x0, double x1, double y0, double y1) {
    const double w = x1 - x0, hh = y1 - y0;
    return {w * hh, (x0 + x1) / 2, (y0 + y1) / 2, w * hh * hh * hh / 12, hh * w * w * w / 12};
}

Part negative(Part p) { return {-p.area, p.cx, p.cy, -p.ixo, -p.iyo}; }

// A quarter ring of radii r (inner) and R (outer) about (x, y), opening toward (sx, sy).
Part quarterRing(double x, double y, int sx, int sy, double r, double R) {
    const double area = kPi * (R * R - r * r) / 4;
    const double c = 4 * (R * R * R - r * r * r) / (3 * kPi * (R * R - r * r));
    const double io = kPi * (R * R * R * R - r * r * r * r) / 16;  // about the centre's axes
    return {area, x + sx * c, y + sy * c, io - area * c * c, io - area * c * c};
}

// The flat plates and the four corners of the whole section.
std::vector<Part> wholeParts(const Dimensions& d) {
    const double h = d.h, b = d.b, a = d.a, t = d.t, c = 3 * t, yc = h / 2 - c;
    std::vector<Part> parts;
    parts.reserve(16);
    parts.push_back(rectangle(0, t, -yc, yc));                      // web
    parts.push_back(rectangle(c, b - c, h / 2 - t, h / 2));         // top flange
    parts.push_back(rectangle(c, b - c, -h / 2, -h / 2 + t));       // bottom flange
    parts.push_back(rectangle(b - t, b, h / 2 - a, yc));            // top lip
    parts.push_back(rectangle(b - t, b, -yc, -(h / 2 - a)));        // bottom lip
    // The corners in mirror pairs, so that the whole section's first moment about mid-height
    // sums to exactly zero.
    parts.push_back(quarterRing(c, yc, -1, 1, 2 * t, c));           // top, web side
    parts.push_back(quarterRing(c, -yc, -1, -1, 2 * t, c));         // bottom, web side
    parts.push_back(quarterRing(b - c, yc, 1, 1, 2 * t, c));        // top, lip side
    parts.push_back(quarterRing(b - c, -yc, 1, -1, 2 * t, c));      // bottom, lip side
    return parts;
}

// The strip on the plate's flat part, as a part to take away (nothing when it misses it).
bool stripPart(const Dimensions& d, const Strip& s, Part& out) {
    const Span flat = flatPart(d, s.plate);
    const double lo = std::max(std::min(s.from, s.to), flat.low);
    const double hi = std::min(std::max(s.from, s.to), flat.high);
    if (!(hi > lo)) return false;
    const double h = d.h, b = d.b, t = d.t;
    switch (s.plate) {
    case Plate::web: out = negative(rectangle(0, t, lo, hi)); break;
    case Plate::topFlange: out = negative(rectangle(lo, hi, h / 2 - t, h / 2)); break;
    case Plate::bottomFlange: out = negative(rectangle(lo, hi, -h / 2, -h / 2 + t)); break;
    case Plate::topLip:
    case Plate::bottomLip: out = negative(rectangle(b - t, b, lo, hi)); break;
    }
    return true;
}

struct Moments {
    double area, xc, yc, ix, iy;
};

Moments moments(const std::vector<Part>& parts) {
    double area = 0, sx = 0, sy = 0;
    for (const Part& p : parts) {
        area += p.area;
        sx += p.area * p.cx;
        sy += p.area * p.cy;
    }
    const double xc = sx / area, yc = sy / area;
    double ix = 0, iy = 0;
    for (const Part& p : parts) {
        ix += p.ixo + p.area * (p.cy - yc) * (p.cy - yc);
        iy += p.iyo + p.area * (p.cx - xc) * (p.cx - xc);
    }
    return {area, xc, yc, ix, iy};
}

// The centre line from the tip of the bottom lip to the tip of the top lip, its corners as
// arcs of radius 2.5t drawn as chords.
constexpr int kArcSteps = 64;

// cos and sin of a quarter turn in kArcSteps steps, computed once.
const std::array<std::array<double, 2>, kArcSteps + 1>& quarterTurn() {
    static const auto table = [] {
        std::array<std::array<double, 2>, kArcSteps + 1> q{};
        for (int i = 0; i <= kArcSteps; ++i) {
            const double angle = kPi / 2 * i / kArcSteps;
            q[i] = {std::cos(angle), std::sin(angle)};
        }
        return q;
    }();
    return table;
}

std::vector<std::array<double, 2>> centreLine(const Dimensions& d) {
    const double h = d.h, b = d.b, a = d.a, t = d.t, c = 3 * t, r = 2.5 * t, yc = h / 2 - c;
    const auto& q = quarterTurn();
    std::vector<std::array<double, 2>> p;
    p.reserve(4 * kArcSteps + 6);
    // An arc about (x, y) from the direction (ux, uy) turning by a quarter toward (vx, vy).
    auto arc = [&](double x, double y, double ux, double uy, double vx, double vy) {
        for (const auto& [cs, sn] : q) p.push_back({x + r * (cs * ux + sn * vx), y + r * (cs * uy + sn * vy)});
    };
    p.push_back({b - t / 2, -(h / 2 - a)});
    arc(b - c, -yc, 1, 0, 0, -1);
    arc(c, -yc, 0, -1, -1, 0);
    arc(c, yc, -1, 0, 0, 1);
    arc(b - c, yc, 0, 1, 1, 0);
    p.push_back({b - t / 2, h / 2 - a});
    return p;
}

struct ThinWalled {
    double e0;      // centroid to shear centre
    double iw;      // warping constant
};

// Sectorial properties of the open centre line (straight segments of thickness t): the shear
// centre from the sectorial products about the centroid, then the normalised sectorial
// coordinate about the shear centre.
ThinWalled thinWalled(const Dimensions& d) {
    const auto p = centreLine(d);
    const double t = d.t;
    const std::size_t n = p.size() - 1;
    std::vector<double> len(n);
    double total = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        len[i] = std::hypot(p[i + 1][0] - p[i][0], p[i + 1][1] - p[i][1]);
        total += len[i];
        sx += len[i] * (p[i][0] + p[i + 1][0]) / 2;
        sy += len[i] * (p[i][1] + p[i + 1][1]) / 2;
    }
    const double xc = sx / total, yc = sy / total;
    double ix = 0, iy = 0, ixy = 0, ixw = 0, iyw = 0, w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x1 = p[i][0] - xc, y1 = p[i][1] - yc, x2 = p[i + 1][0] - xc, y2 = p[i + 1][1] - yc;
        const double w1 = w, w2 = w + (x1 * y2 - x2 * y1);
        const double l = len[i] * t;
        ix += l * (y1 * y1 + y1 * y2 + y2 * y2) / 3;
        iy += l * (x1 * x1 + x1 * x2 + x2 * x2) / 3;
        ixy += l * (2 * x1 * y1 + x1 * y2 + x2 * y1 + 2 * x2 * y2) / 6;
        ixw += l * (2 * x1 * w1 + x1 * w2 + x2 * w1 + 2 * x2 * w2) / 6;
        iyw += l * (2 * y1 * w1 + y1 * w2 + y2 * w1 + 2 * y2 * w2) / 6;
        w = w2;
    }
    const double det = ix * iy - ixy * ixy;
    const double xs = (iyw * iy - ixw * ixy) / det;  // shear centre from the centroid
    const double ys = -(ixw * ix - iyw * ixy) / det;
    std::vector<double> ws(n + 1, 0.0);
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x1 = p[i][0] - xc - xs, y1 = p[i][1] - yc - ys;
        const double x2 = p[i + 1][0] - xc - xs, y2 = p[i + 1][1] - yc - ys;
        ws[i + 1] = ws[i] + (x1 * y2 - x2 * y1);
        mean += len[i] * (ws[i] + ws[i + 1]) / 2;
    }
    mean /= total;
    double iw = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w1 = ws[i] - mean, w2 = ws[i + 1] - mean;
        iw += len[i] * t * (w1 * w1 + w1 * w2 + w2 * w2) / 3;
    }
    return {std::fabs(xs), iw};
}

}  // namespace

double cornerX(const Dimensions& d, Corner c) { return c == point7 || c == point4 ? 0.0 : d.b; }
double cornerY(const Dimensions& d, Corner c) { return c == point7 || c == point8 ? d.h / 2 : -d.h / 2; }

Span flatPart(const Dimensions& d, Plate p) {
    const double c = 3 * d.t, yc = d.h / 2 - c;
    switch (p) {
    case Plate::web: return {-yc, yc};
    case Plate::topFlange:
    case Plate::bottomFlange: return {c, d.b - c};
    case Plate::topLip: return {d.h / 2 - d.a, yc};
    case Plate::bottomLip: return {-yc, -(d.h / 2 - d.a)};
    }
    return {};
}

GrossSection grossSection(const Dimensions& d) {
    // The whole section is the effective section that loses nothing, moduli and all.
    const EffectiveSection whole = effectiveSection(d, {});
    GrossSection g{.area = whole.area,
                   .xc = whole.xc,
                   .ix = whole.ix,
                   .iy = whole.iy,
                   .radiusX = std::sqrt(whole.ix / whole.area),
                   .radiusY = std::sqrt(whole.iy / whole.area),
                   .wx = whole.wx[point7],
                   .wyWeb = whole.wy[point7],
                   .wyLip = whole.wy[point8]};
    // The upper half about the axis of symmetry: half the web's flat part, the top flange,
    // its two corners and the top lip.
    const std::vector<Part> parts = wholeParts(d);
    const double yc = d.h / 2 - 3 * d.t;
    g.sx = d.t * yc * yc / 2;
    for (std::size_t i : {1u, 3u, 5u, 7u}) g.sx += parts[i].area * parts[i].cy;
    const ThinWalled tw = thinWalled(d);
    // The centre line's true length (its arcs, not their chords): flats h - 6t, b - 6t twice,
    // a - 3t twice, and four quarter circles of radius 2.5t.
    const double length = d.h + 2 * d.b + 2 * d.a - 24 * d.t + 5 * kPi * d.t;
    g.it = length * d.t * d.t * d.t / 3;
    g.iw = tw.iw;
    g.e0 = tw.e0;
    return g;
}

EffectiveSection effectiveSection(const Dimensions& d, std::span<const Strip> strips) {
    std::vector<Part> parts = wholeParts(d);
    for (const Strip& s : strips) {
        Part p{};
        if (stripPart(d, s, p)) parts.push_back(p);
    }
    const Moments m = moments(parts);
    EffectiveSection e;
    e.area = m.area;
    e.xc = m.xc;
    e.yc = m.yc;
    e.ix = m.ix;
    e.iy = m.iy;
    for (Corner c : kCorners) {
        e.wx[c] = m.ix / std::fabs(cornerY(d, c) - m.yc);
        e.wy[c] = m.iy / std::fabs(cornerX(d, c) - m.xc);
    }
    return e;
}

}  // namespace morvane::gbt50018
