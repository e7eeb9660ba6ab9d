// Section properties of the lipped channel.
//
// The arithmetic is typed the classic way on purpose: the dimensions stay float, whole
// constants are integer literals and constants with a point are double literals, every power
// goes through std::pow. An operation between floats is then a float operation and anything
// that meets a double is a double one, which is exactly what the published values of the
// reference sections need (widening the inputs first gives other last digits in Uy, Ix, Iω).
#include "morvane/cecs_gbj/engine.h"

#include <cmath>

namespace morvane {
namespace {

using std::pow;

// A 64-bit value held as 32-bit; one beyond the 32-bit range cannot describe a section.
constexpr const char* kSectionOutOfRange = "截面特性计算结果超出数值范围，请核对截面尺寸!";

// The eight rectangles as they are passed to imtx0/imty0/imtxy0.
struct Rect {
    double y1, y2, x1, x2;
};

struct Elements {
    Rect e[9];  // 1..8
};

}  // namespace

double DesignEngine::imtx0(double y1, double y2, double x1, double x2) {
    return (pow(y1, 3) - pow(y2, 3)) * (x1 - x2) / 3;
}

double DesignEngine::imty0(double y1, double y2, double x1, double x2) {
    return (pow(x1, 3) - pow(x2, 3)) * (y1 - y2) / 3;
}

double DesignEngine::imtxy0(double y1, double y2, double x1, double x2) {
    return (pow(y1, 2) - pow(y2, 2)) * (pow(x1, 2) - pow(x2, 2)) / 4;
}

namespace {

// What the two variants share once area, centroid and the element table are known.
struct Gross {
    double A;       // area, unrounded
    double X0;      // floor2(centerx)
    Elements el;
};

void finish(const DesignEngine& eng, DesignInput& in, float h, float b, float a, float t, const Gross& g, bool code1) {
    const double A = g.A;
    const double X0 = g.X0;
    const Rect* E = g.el.e;

    // Corners: quarter rings of radii 2t and 3t.
    const float r1 = 2 * t;
    const float r2 = 3 * t;
    const double Ic = 3.14159265 * (pow(r2, 4) - pow(r1, 4)) / 16;
    const double threePi = 3 * 3.14159265;
    const double c = 4 * (pow(r2, 3) - pow(r1, 3)) / (threePi * (pow(r2, 2) - pow(r1, 2)));
    const double Ac = 3.9269908125 * pow(t, 2);
    const double Cx = 4 * Ic + 4 * Ac * pow(h / 2 - 2.5 * t + c, 2) - 4 * Ac * pow(c, 2);
    const double Cy = 4 * Ic + 2 * Ac * pow(X0 - c, 2) + 2 * Ac * pow(b - X0 - c, 2) - 4 * Ac * pow(c, 2);

    auto tx = [&](int k) { return DesignEngine::imtx0(E[k].y1, E[k].y2, E[k].x1, E[k].x2); };
    auto ty = [&](int k) { return DesignEngine::imty0(E[k].y1, E[k].y2, E[k].x1, E[k].x2); };
    auto txy = [&](int k) { return DesignEngine::imtxy0(E[k].y1, E[k].y2, E[k].x1, E[k].x2); };

    if (code1) {
        in.ix1 = tx(2) + tx(1) + tx(3) + tx(4) + 2 * tx(5) + tx(6) + tx(7) + Cx;
    } else {
        in.ix1 = 2 * tx(1) + tx(3) + tx(4) + 2 * tx(5) + tx(6) + tx(7) + Cx;
    }
    in.iy1 = ty(1) + ty(2) + ty(3) + ty(4) + ty(5) + ty(6) + ty(7) + ty(8) + Cy;
    in.ixy1 = txy(1) + txy(2) + txy(3) + txy(4) + txy(5) + txy(6) + txy(7) + txy(8);

    // Principal axes. A zero difference of the second moments gives atan(±inf) = ±π/2,
    // which is still a defined rotation; only a non-finite moment stops the run.
    eng.checked(in.ix1 + in.iy1 + in.ixy1, "截面惯性矩无法计算，请核对截面尺寸!");
    const double theta = 0.5 * std::atan(-2 * in.ixy1 / (in.ix1 - in.iy1));
    const double c2 = std::cos(2 * theta);
    const double s2 = std::sin(2 * theta);
    in.ix = (in.ix1 + in.iy1) / 2 + (in.ix1 - in.iy1) / 2 * c2 - in.ixy1 * s2;
    in.iy = (in.ix1 + in.iy1) / 2 - (in.ix1 - in.iy1) / 2 * c2 + in.ixy1 * s2;
    in.ixy = (in.ix1 - in.iy1) / 2 * s2 + in.ixy1 * c2;
    if (in.ix == 0) eng.fail("截面惯性矩Ix为零，请核对截面尺寸!");

    // Shear centre, on the centre-line dimensions.
    const float hc = h - t;
    const float bc = b - t;
    const float ac = a - t / 2;
    double d = bc * t * (3 * pow(hc, 2) * bc + 6 * pow(hc, 2) * ac - 8 * pow(ac, 3)) / (12 * in.ix);

    // Simple centroid distance (outer dimensions), 32-bit.
    const float z0 = (2 * a + b) * b / (2 * b + h + 2 * a);
    if (!std::isfinite(z0)) eng.fail("截面尺寸无法计算形心位置，请核对截面尺寸!");

    // Warping constant.
    const double P1 = X0 * A * pow(hc, 2) / t * (pow(bc, 2) / 3 + pow(d, 2) - d * bc);
    const double P2 = A / (3 * t) * (pow(d, 2) * pow(hc, 3) + pow(bc, 2) * pow(ac, 2) * (3 * h + 2 * a - 4 * t));
    const double P3 = in.ix * pow(d, 2) / t * (2 * h + 4 * a - 4 * t);
    const double W1 = pow(t, 2) / A * (P1 + P2 - P3);
    const float Q = (a - h + t / 2) * (2 * a - t) + (2 * a - 3 * h + 2 * t) * bc;
    const double W2 = pow(t, 2) / A * d * pow(ac, 2) / 3 * (8 * pow(bc, 2) * ac + 2 * d * Q);
    const double W3 = pow(t, 2) / A *
                      (pow(bc, 2) * pow(hc, 2) / 6 * ((3 * a + b - 2.5 * t) * (4 * a + h - 3 * t) - 6 * pow(ac, 2)) -
                       pow(d, 2) * pow(hc, 4) / 4);

    // Torsion constant.
    const double it = pow(t, 3) * (2 * b + h + 2 * a + 15.70796325 * t - 24 * t) / 3;

    // Asymmetry constant, on the outer dimensions and the unrounded 32-bit z0.
    const float z = z0;
    const double uy =
        t * (0.5 * pow(b - z, 4) - 0.5 * pow(z, 4) - pow(z, 3) * h + 0.25 * pow(b - z, 2) * pow(h, 2) -
             0.25 * pow(z, 2) * pow(h, 2) - z * pow(h, 3) / 12 + 2 * a * pow(b - z, 3) +
             2 * a * (b - z) * (pow(h, 2) / 4 + pow(a, 2) / 3 - h * a / 2));

    // Final rounding, in this order.
    in.area = common::floor2(in.area);
    in.z0 = common::floor2(z0);
    in.ix = std::floor(in.ix);
    in.iy = std::floor(in.iy);
    in.ixy = std::floor(in.ixy);
    in.it = std::floor(it);
    in.iw = std::floor(W1 + W2 + W3);
    in.d = common::floor2(d);
    in.e0 = common::floor2(in.d + static_cast<double>(in.z0));
    in.uy = std::floor(uy);

    for (double v : {in.centerx, static_cast<double>(in.centery), in.area, in.ix, in.iy, in.ixy, in.ix1,
                     in.iy1, in.ixy1, static_cast<double>(in.z0), in.it, in.iw, in.d, in.e0, in.uy})
        eng.checked(v, kSectionOutOfRange);
}

}  // namespace

void DesignEngine::jiemiantx_code1(float h, float b, float a, float t, float he1, float he2, float be11,
                                   float be12, float be21, float be22) {
    const double A = 15.70796325 * pow(t, 2) + t * (he1 + he2 + be11 + be12 + be21 + be22 + 2 * a - 24 * t);
    in.area = A;
    if (!(A > 0) || !std::isfinite(A)) fail("截面面积不大于零，请核对截面尺寸!");

    const double Sx = (15.70796325 * t + be11 + be12 + be21 + be22 + 4 * a - 24 * t) * (b - t) * t / 2;
    const float Sy = (be11 + be12 - be21 - be22) * (h - t) * t / 2;
    in.centerx = Sx / A;
    in.centery = to32(Sy / A, kSectionOutOfRange);
    const double X0 = common::floor2(in.centerx);
    const float Y0 = common::floor2(in.centery);

    Gross g{A, X0, {}};
    Rect* E = g.el.e;
    const float lipOuter = to32((b - 0.5 * t) - X0, kSectionOutOfRange);
    E[1] = {h / 2 - he1 - Y0, h / 2 - 3 * t - Y0, -t / 2 - X0, t / 2 - X0};
    E[2] = {-(h / 2 - 3 * t - Y0), he2 - h / 2 - Y0, -t / 2 - X0, t / 2 - X0};
    E[3] = {h / 2 - t - Y0, h / 2 - Y0, 2.5 * t - X0, be11 - t / 2 - X0};
    E[4] = {h / 2 - t - Y0, h / 2 - Y0, b - be12 - t / 2 - X0, b - 3.5 * t - X0};
    E[5] = {h / 2 - a - Y0, h / 2 - 3 * t - Y0, b - 1.5 * t - X0, lipOuter};
    E[6] = {-(h / 2 - Y0), -(h / 2 - t - Y0), 2.5 * t - X0, be21 - t / 2 - X0};
    E[7] = {-(h / 2 - Y0), -(h / 2 - t - Y0), b - be22 - t / 2 - X0, b - 3.5 * t - X0};
    E[8] = {-(h / 2 - 3 * t - Y0), -(h / 2 - a - Y0), b - 1.5 * t - X0, lipOuter};
    finish(*this, in, h, b, a, t, g, true);
}

void DesignEngine::jiemiantx_code2(float h, float b, float a, float t, float he, float be1, float be2) {
    const double A = 15.70796325 * pow(t, 2) + t * (he + be1 + be2 + 2 * a - 24 * t);
    in.area = A;
    if (!(A > 0) || !std::isfinite(A)) fail("截面面积不大于零，请核对截面尺寸!");

    const double Sx = (15.70796325 * t + be1 + be2 + 4 * a - 24 * t) * (b - t) * t / 2;
    const float Sy = (be1 - be2) * (h - t) * t / 2;
    in.centerx = Sx / A;
    in.centery = to32(Sy / A, kSectionOutOfRange);
    const double X0 = common::floor2(in.centerx);
    const float Y0 = common::floor2(in.centery);

    Gross g{A, X0, {}};
    Rect* E = g.el.e;
    const float lipOuter = to32((b - 0.5 * t) - X0, kSectionOutOfRange);
    E[1] = {(h - he) / 2 - Y0, h / 2 - 3 * t - Y0, -t / 2 - X0, t / 2 - X0};
    E[2] = {-(h / 2 - 3 * t - Y0), -((h - he) / 2 - Y0), -t / 2 - X0, t / 2 - X0};
    E[3] = {h / 2 - t - Y0, h / 2 - Y0, 2.5 * t - X0, (be1 - t) / 2 - X0};
    E[4] = {h / 2 - t - Y0, h / 2 - Y0, (2 * b - be1 - t) / 2 - X0, b - 3.5 * t - X0};
    E[5] = {h / 2 - a - Y0, h / 2 - 3 * t - Y0, b - 1.5 * t - X0, lipOuter};
    E[6] = {-(h / 2 - Y0), -(h / 2 - t - Y0), 2.5 * t - X0, (be2 - t) / 2 - X0};
    E[7] = {-(h / 2 - Y0), -(h / 2 - t - Y0), (2 * b - be2 - t) / 2 - X0, b - 3.5 * t - X0};
    E[8] = {-(h / 2 - 3 * t - Y0), -(h / 2 - a - Y0), b - 1.5 * t - X0, lipOuter};
    finish(*this, in, h, b, a, t, g, false);
}

void DesignEngine::sectionPropertyLines() {
    line(3, "17.檩条截面特性为:");
    line(7, "A=", in.area, "mm2");
    line(7, "z0=", in.z0, "mm");
    line(7, "Ix=", in.ix, "mm4");
    line(7, "Iy=", in.iy, "mm4");
    line(7, "It=", in.it, "mm4");
    line(7, "Iω=", in.iw, "mm6");
    line(7, "d=", in.d, "mm");
    line(7, "e0=", in.e0, "mm");
    line(7, "Uy=", in.uy, "mm5");
}

}  // namespace morvane
