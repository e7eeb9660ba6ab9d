// Lateral-torsional stability of the purlin for one load combination: the buckling coefficients
// for the restraints in the span, the combination's moments, the overall stability factor ψb and
// the largest flange stress against the design strength.
#include "morvane/cecs_gbj/engine.h"

#include "common/numtext.h"
#include "morvane/core/lateral_restraint.h"

#include <cmath>

namespace morvane {

using common::floor2;

namespace {

// Floors toward minus infinity, so 0.8627 becomes 0.862 while a negative η of -0.0312 becomes
// -0.032.
double floorTo3(double v) { return std::floor(v * 1000) / 1000; }

constexpr CheckSpec kStability{"stability", "檁条稳定", kStabilityStress};

// The headings of the coefficients, by the number of sag rods.
const char* const kRestraintHeadings[3] = {
    "檩条跨间无侧向支撑点的稳定计算参数为:",
    "檩条跨间中点有一侧向支撑点的稳定计算参数为:",
    "檩条跨间有不少于两个等距离侧向支撑点的稳定计算参数为:",
};

// "ζ1=1.13; ζ2=0.46; ζ3=0.53", each to two decimals.
std::string coefficientsText(const StabilityCoefficients& c) {
    return "ζ1=" + common::fixedText(c.xi1, 2) + "; ζ2=" + common::fixedText(c.xi2, 2) +
           "; ζ3=" + common::fixedText(static_cast<double>(c.xi3), 2);
}

}  // namespace

// Takes area, Ix, Iy, It, Iω, Uy, e0 and the centroid from `in` as they stand, so the section
// properties must be filled first, and a recomputation on effective widths changes the result
// here. Leaves μb, the three ζ and the moments in `in`.
void DesignEngine::stability_code2(float qx, float qy, float Q, std::int16_t latiaonum) {
    // Guards the heading table, which has three entries, and lets the default branch of the moment
    // switch mean exactly two rods.
    if (latiaonum < 0 || latiaonum > 2) {
        fail("拉条数量只能为0、1或2,无法选取稳定计算参数。请重新选择拉条数量!");
    }
    const LateralRestraint& restraint = lateralRestraint(latiaonum);
    // An exact test: a point load of whatever size selects the point-load set, even with a uniform
    // load beside it.
    const StabilityCoefficients& c = Q == 0 ? restraint.uniform : restraint.pointLoad;
    in.mub = restraint.mub;
    in.zeta1 = c.xi1;
    in.zeta2 = c.xi2;
    in.zeta3 = c.xi3;
    line(6, kRestraintHeadings[latiaonum]);
    line(8, coefficientsText(c));

    // Moments of the combination, kN·m, the same as those of the strength check.
    const double L = in.Morvanelength;
    // The slope is held as a tangent, not as an angle: 0.1 gives about 0.0997 rad.
    const double angle = std::atan(static_cast<double>(in.degree));
    const double q = Q;
    double Mx = qy * std::pow(L, 2) / 8 + q * L / 2 * std::cos(angle);
    double My = 0;
    // Sag rods shorten the weak-axis span only, so Mx is the same in each case. With qx = 0.1 and
    // L = 6 the uniform part of My is 0.45, 0.1125 or 0.01 for 0, 1 or 2 rods.
    switch (latiaonum) {
    case 0: My = qx * std::pow(L, 2) / 8 + q * L / 2 * std::sin(angle); break;
    case 1: My = qx * std::pow(L, 2) / 32; break;
    default: My = qx * std::pow(L, 2) / 360 + 0.175 * q * L / 2 * std::sin(angle); break;
    }
    in.Mx = floor2(Mx);
    in.My = floor2(My);

    const float L0 = static_cast<float>(in.mub * in.Morvanelength * 1000);
    const double A = in.area;
    // Written as negated comparisons so that a NaN stops the run too; these values are divisors or
    // stand under a root below.
    if (!(A > 0) || !(in.iy > 0) || !(in.ix > 0)) {
        fail("截面面积或惯性矩不大于零,无法进行檩条稳定计算。请检查檩条截面数据后重新计算!");
    }
    const double lambdaY = std::floor(10 * L0 / std::sqrt(in.iy / A)) / 10;
    // Flooring to one decimal turns a ratio under 0.1 into zero, and λy^2 is a divisor of ψb.
    if (!(lambdaY > 0)) {
        fail("檩条侧向计算长度L0不大于零,长细比λy为零,无法计算整体稳定系数ψb。请检查檩条跨度后重新计算!");
    }
    const double h = in.h;
    if (!(h > 0)) {
        fail("檩条截面高度h不大于零,无法进行檩条稳定计算。请检查檩条截面数据后重新计算!");
    }
    double betaX = in.uy / (2 * in.iy) - in.e0;
    double zeta = 4 * in.iw / (std::pow(h, 2) * in.iy) + 0.156 * in.it / in.iy * std::pow(L0 / h, 2);
    double eta = 2 * (-in.zeta2 * in.e0 + in.zeta3 * betaX) / h;
    const double radicand = std::pow(eta, 2) + zeta;
    // A negative Iω can pull ζ below zero: η = 0.1 with ζ = -0.02 leaves -0.01 under the root.
    if (!(radicand >= 0)) {
        fail("稳定计算参数η^2+ζ小于零(Iω=" + common::toText(in.iw) +
             "),无法计算整体稳定系数ψb。请检查檩条截面数据及腹板有效宽厚比后重新计算!");
    }
    const int fy = in.steelfy;
    // Uses the unrounded βx, ζ and η. The 235.0 must stay a double, since 235/345 between integers
    // would be 0.
    double psib = 4320 * A * h * in.zeta1 / (std::pow(lambdaY, 2) * in.ix) * h / 2 * (std::sqrt(radicand) + eta) *
                  (235.0 / fy);

    // Rounded only after ψb is formed, so a hand check from the printed figures can differ in the
    // last digits. The rounded ψb, however, is the one carried on.
    betaX = floor2(betaX);
    zeta = floorTo3(zeta);
    eta = floorTo3(eta);
    psib = floorTo3(psib);

    line(6, "檩条侧向计算长度为L0=μb*L=", in.mub, "*", static_cast<float>(in.Morvanelength * 1000), "=", L0, "mm");
    line(6, "檩条弯矩作用平面外的长细比λy=L0/Sqr(Iy/A)=", L0, "/Sqr(", in.iy, "/", A, ")=", lambdaY);
    line(9, "βx=Uy/(2*Iy)-e0=", in.uy, "/(2*", in.iy, ")-", in.e0, "=", betaX);
    line(9, "ζ=4*Iω/(h^2*Iy)+0.156*It/Iy*(L0/h)^2=4*", in.iw, "/(", in.h, "^2*", in.iy, ")+0.156*", in.it, "/",
         in.iy, "*(", L0, "/", in.h, ")^2=", zeta);
    line(9, "η=2*(-ζ2*e0+ζ3*βx)/h=2*(-", in.zeta2, "*", in.e0, "+", in.zeta3, "*", betaX, ")/", in.h, "=", eta);
    line(9, "ψb=4320*A*h*ζ1/(λy^2*Ix)*h/2*(Sqr(η^2+ζ)+η)*(235/fy)");
    line(12, "=4320*", A, "*", in.h, "*", in.zeta1, "/(", lambdaY, "^2*", in.ix, ")*", in.h, "/2*(Sqr(", eta, "^2+",
         zeta, ")+", eta, ")*(235/", in.steelfy, ")");
    line(12, "=", psib);

    // Above 0.7 the factor is reduced: 1.2 gives 1.091 - 0.2283 = 0.8627, floored to 0.862.
    // Exactly 0.7 is kept.
    if (psib > 0.7) {
        const double reduced = floorTo3(1.091 - 0.274 / psib);
        line(6, "因为ψb>0.7,所以ψb=1.091-0.274/ψb＝1.091-0.274/", psib, "＝", reduced);
        psib = reduced;
    }
    // ψb divides the bending stress. It reaches zero when η is negative and ζ is 0, or when
    // flooring removes a value under 0.001.
    if (!(psib > 0)) {
        fail("整体稳定系数ψb=" + common::toText(psib) +
             ",不大于零,无法计算檩条最大应力。请检查檩条截面和跨度数据后重新计算!");
    }

    // From kN·m to N·mm, in place, after the two-step rounding above. Both are set afresh on each
    // call, so the factor does not build up.
    in.Mx = in.Mx * 1e6;
    in.My = in.My * 1e6;

    // The largest stress is at the lip of the compressed flange: point 8 under gravity, point 3
    // under suction.
    const double x0 = in.centerx;
    const double bending = (h * in.Mx) / (in.ix * (2 * psib));
    const double weak = (in.My / in.iy) * (in.b - x0);
    // Without a point load, suction makes Mx negative, so the sign change turns bending into
    // compression at point 3: -120 with a weak-axis 15 gives 135.
    const double sigma = qy >= 0 ? floor2(bending + weak) : floor2(-bending + weak);
    const Verdict v = check(kStability, sigma, fy);
    // Under suction the formula is worded with the sign of the verdict.
    const char* label = qy >= 0 ? "最大应力为σ8=mx*h/(2*ψb * ix)+my/iy*(b-x0)＝"
                                : v.pick("最大应力为σ3=-mx*h/(2*ψb * ix)+my/iy*(b-x0)＝-",
                                         "最大应力为σ3=mx*h/(2*ψb * ix)+my/iy*(b-x0)＝-");
    line(9, label, in.Mx, "*", in.h, "/(2*", psib, "*", in.ix, ")+", in.My, "/", in.iy, "*(", in.b, "-", x0, ")=",
         sigma, v.pick("<=fy", ">fy"));
    line(3, v.pick("本荷载组合满足檁条稳定要求!", "本荷载组合不满足檁条稳定要求!(**************)"));
}

}  // namespace morvane
