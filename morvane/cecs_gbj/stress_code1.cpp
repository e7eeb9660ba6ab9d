// Stress check of one load combination under CECS102:98: the stresses at the four corner points,
// the tension flange judged against fy, each compressed plate handed to the effective-width
// procedure, and the section recomputed on the effective widths when the web leaves the flag set.
#include "morvane/cecs_gbj/engine.h"

#include "common/numtext.h"

#include <cmath>

namespace morvane {

using common::floor2;

namespace {
constexpr int kPlate = 7;     // plate headings and the closing line
constexpr int kPoint = 11;    // point headings and verdicts
constexpr int kFormula = 13;  // formula lines

// A flange in tension, judged on its web-side point.
constexpr CheckSpec kBottomFlange{"strength_bottom_flange", "下翼缘最大应力σ4"};
constexpr CheckSpec kTopFlange{"strength_top_flange", "上翼缘最大应力σ7"};
}  // namespace

void DesignEngine::neilicheck_code1(double mx, double my) {
    in.he1 = in.h / 2;
    in.he2 = in.h / 2;
    in.be11 = in.b / 2;
    in.be12 = in.b / 2;
    in.be21 = in.b / 2;
    in.be22 = in.b / 2;

    if (!(in.ix > 0) || !(in.iy > 0)) {
        fail("截面惯性矩Ix或Iy不大于零,无法计算截面应力。请检查檩条截面数据后重新计算!");
    }

    const double x0 = floor2(in.centerx);
    const float yc = floor2(in.centery);
    // The lever arms are 32-bit quantities of their own, shared by both points of a flange.
    const float top = in.h / 2 - yc;
    const float bottom = in.h / 2 + yc;

    double s7 = floor2(mx / in.ix * top - my / in.iy * x0);
    double s8 = floor2(mx / in.ix * top + my / in.iy * (in.b - x0));
    double s4 = floor2(-mx / in.ix * bottom - my / in.iy * x0);
    double s3 = floor2(-mx / in.ix * bottom + my / in.iy * (in.b - x0));
    const std::int16_t fy = in.steelfy;

    auto shapeP = [&](const char* label, double m, const char* sign, auto c, double sigma) {
        line(kFormula, label, m, "/", in.ix, "*", in.h, sign, my, "/", in.iy, "*", c, "=", sigma, "MPa");
    };
    auto shapeQ = [&](const char* label, double m, const char* sign, double sigma) {
        line(kFormula, label, m, "/", in.ix, "*", in.h, sign, my, "/", in.iy, "*(", in.b, "-", x0, ")=",
             sigma, "MPa");
    };
    auto topFlangeLines = [&] {
        line(kPoint, "A.点7处应力为:");
        shapeP("σ7=mx/ix*h/2-my/iy*x0=", mx, "/2-", x0, s7);
        line(kPoint, "B.点8处应力为:");
        shapeQ("σ8=mx/ix*h/2+my/iy*(b-x0)=", mx, "/2+", s8);
    };
    auto bottomFlangeLines = [&] {
        line(kPoint, "A.点3处应力为:");
        shapeQ("σ3=-mx/ix*h/2+my/iy*(b-x0)=-", mx, "/2+", s3);
        line(kPoint, "B.点4处应力为:");
        shapeP("σ4=-mx/ix*h/2-my/iy*x0=-", mx, "/2-", x0, s4);
    };
    auto web = [&] {
        line(kPlate, "3.檩条腹板为两边支撑非均匀受压板件，板端点4、7处应力(压应力为正值，拉应力为负值):");
        line(kPoint, "A.点4处应力为:");
        if (mx >= 0) {
            shapeP("σ4=-mx/ix*h/2+my/iy*z0=", std::fabs(mx), "/2+", in.z0, s4);
        } else {
            shapeP("σ4=-mx/ix*h/2-my/iy*z0=", std::fabs(mx), "/2-", in.z0, s4);
        }
        line(kPoint, "B.点7处应力为:");
        shapeP("σ7=mx/ix*h/2-my/iy*z0=", mx, "/2-", in.z0, s7);
        youxiaokuandu_code1(s4, s7, in.h, 3);
    };

    if (mx >= 0) {
        line(kPlate, "1.檩条上翼缘为一边支撑一边卷边非均匀受压板件，计算板端点7、8处应力(压应力为正值，拉应力为负值):");
        topFlangeLines();
        youxiaokuandu_code1(s7, s8, in.b, 1);
        line(kPlate, "2.檩条下翼缘为一边支撑一边卷边受拉板件，计算板端点3、4处应力(压应力为正值，拉应力为负值):");
        bottomFlangeLines();
        const Verdict v = check(kBottomFlange, std::fabs(s4), fy);
        line(kPoint, v.pick("檩条下翼缘最大应力σ4<=fy=", "檩条下翼缘最大应力σ4>fy="), fy,
             v.pick("MPa,下翼缘满足要求!", "MPa,下翼缘不满足要求!(************)"));
        if (!v.passes()) appendLabout("下翼缘应力超标,不满足要求");
        web();
    } else {
        line(kPlate, "1.檩条上翼缘为一边支撑一边卷边非均匀受拉板件，计算板端点7、8处应力(压应力为正值，拉应力为负值):");
        topFlangeLines();
        const Verdict v = check(kTopFlange, std::fabs(s7), fy);
        line(kPoint, v.pick("檩条上翼缘最大应力σ7<=fy=", "檩条上翼缘最大应力σ7>fy="), fy,
             v.pick("MPa,上翼缘满足要求!", "MPa,上翼缘不满足要求!(************)"));
        line(kPlate, "2.檩条下翼缘为一边支撑一边卷边非均匀受压板件，计算板端点3、4处应力(压应力为正值，拉应力为负值):");
        bottomFlangeLines();
        youxiaokuandu_code1(s4, s3, in.b, 2);
        web();
    }

    // The web call is the last one, so its verdict decides; the flanges' reduced portions stay in
    // the record either way.
    if (in.reduceflag) {
        jiemiantx_code1(in.h, in.b, in.a, in.t, in.he1, in.he2, in.be11, in.be12, in.be21, in.be22);
    } else {
        line(kPlate, "该荷载组合满足工程强度要求!");
    }
}

}  // namespace morvane
