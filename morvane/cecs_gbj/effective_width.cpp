// Effective width of one compressed plate under CECS102:98: the edge stress ratio, the buckling
// coefficient, the plate slenderness, the reduction factor and the split of the effective width
// between the two ends of the plate. The portions land in the record fields that the section
// procedure reads; reduceflag tells the stress check that the section must be recomputed.
#include "morvane/cecs_gbj/engine.h"

#include "common/numtext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace morvane {

using common::floor2;
using common::floor3;

namespace {

constexpr int kMain = 11;    // the plate's own lines
constexpr int kDetail = 15;  // the portions and the check line

// The plate judged by choisenum 1..3: the whole effective plate within the design strength.
constexpr CheckSpec kPlateChecks[3] = {{"strength_top_flange", "上翼缘强度"},
                                       {"strength_bottom_flange", "下翼缘强度"},
                                       {"strength_web", "腹板强度"}};

const char* plateName(std::int16_t choisenum) {
    switch (choisenum) {
    case 1: return "上翼缘";
    case 2: return "下翼缘";
    default: return "腹板";
    }
}

}  // namespace

void DesignEngine::youxiaokuandu_code1(double s1, double s2, float hb, std::int16_t choisenum) {
    if (choisenum < 1 || choisenum > 3) return;
    in.reduceflag = false;

    const int fy = in.steelfy;
    const float t = in.t;
    const float h = in.h;
    const std::string plate = plateName(choisenum);

    // A zero stress in the denominator of the ratio leaves β without a value.
    const bool zeroDenominator = choisenum == 3 ? (s1 == 0 && s2 == 0) : s2 == 0;
    if (zeroDenominator) {
        fail(plate + "端点应力为零,无法计算截面边缘正应力比值β。请检查荷载和檩条数据后重新计算!");
    }

    // Edge stress ratio.
    double beta = 0;
    if (choisenum == 1) {
        beta = floor3(s1 / s2);
        line(kMain, "截面边缘正应力比值β=σ7/σ8＝", s1, "/", s2, "=", beta);
    } else if (choisenum == 2) {
        beta = floor3(s1 / s2);
        line(kMain, "截面边缘正应力比值β=σ4/σ3＝", beta);
    } else if (std::fabs(s1) <= std::fabs(s2)) {
        beta = floor3(s1 / s2);
        line(kMain, "截面边缘正应力比值β=σ4/σ7＝", s1, "/", s2, "=", beta);
    } else {
        beta = floor3(s2 / s1);
        line(kMain, "截面边缘正应力比值β=σ7/σ4＝", s2, "/", s1, "=", beta);
    }

    // A flange whose edges carry opposite stresses with the larger one at the first edge has a
    // ratio below -1; the buckling formula has no real value there (negative radicand or
    // negative coefficient), so no effective width can be given for it.
    if (beta < -1) {
        fail(plate + "边缘正应力比值β=" + common::toText(beta) +
             "<-1,超出有效宽度计算公式的适用范围,无法计算有效宽度。请调整檩条截面或荷载数据后重新计算!");
    }

    // Buckling coefficient.
    double ksigma = 0;
    if (choisenum != 3 && beta == -1 && s2 < fy) {
        ksigma = 1.087 * s2;
        line(kMain, "kσ=1.087*σ2＝", floor3(ksigma));
    } else if (choisenum == 3 && beta == -1 && std::fabs(s1) < fy && std::fabs(s2) < fy) {
        if (s1 > s2) {
            ksigma = 1.087 * s1;
            line(kMain, "kσ=1.087*σ4＝", floor3(ksigma));
        } else {
            ksigma = 1.087 * s2;
            line(kMain, "kσ=1.087*σ7＝", floor3(ksigma));
        }
    } else {
        if (beta == -1) beta = -0.9999;
        ksigma = 16 / (std::sqrt(std::pow(1 + beta, 2) + 0.112 * (1 - std::pow(beta, 2))) + (1 + beta));
        line(kMain, "kσ=16/(sqrt((1+β)^2+0.112*(1-β^2))^0.5+(1+β))＝", floor3(ksigma));
    }
    if (!(ksigma > 0)) {
        fail(plate + "屈曲系数kσ=" + common::toText(floor3(ksigma)) +
             "不大于零,无法计算板件宽厚比λp。请调整檩条截面或荷载数据后重新计算!");
    }

    // Slenderness, from the unrounded coefficient.
    double lambdap = hb / (t * 28.1 * std::pow(ksigma, 0.5) * std::pow(235.0 / fy, 0.5));
    ksigma = floor3(ksigma);
    lambdap = floor3(lambdap);
    line(kMain, "λp=b/(t*28.1*kσ^0.5*(235/fy)^0.5)＝", lambdap);

    // Reduction factor; held as the integer 1 for a fully effective plate.
    double rho = 1;
    bool fullyEffective = false;
    if (lambdap <= 0.8) {
        fullyEffective = true;
        line(kMain, "因为λp<=0.8,ρ=1.000");
    } else if (lambdap <= 1.2) {
        rho = floor3(1 - 0.9 * (lambdap - 0.8));
        line(kMain, "因为0.8<λp<=1.2,ρ=1-0.9*(λp-0.8)=", rho);
    } else {
        rho = floor3(0.64 - 0.24 * (lambdap - 1.2));
        line(kMain, "因为1.2<λp,ρ=0.64-0.24*(λp-1.2)=", rho);
    }
    auto printRho = [&]() -> std::string { return fullyEffective ? std::string("1") : common::toText(rho); };

    const bool wholeCompressed = beta > 0;
    if (wholeCompressed) {
        // Fully compressed: the effective width is split 2/(5-β) to the supported edge.
        in.he = static_cast<float>(floor2(rho * hb));
        const float be = in.he;
        in.he1 = static_cast<float>(floor2(2 * be / (5 - beta)));
        in.he2 = floor2(be - in.he1);
        if (choisenum == 1) {
            in.be11 = in.he1;
            in.be12 = in.he2;
            line(kMain, "截面全部受压,be=ρ*bw=", printRho(), "*", hb, "=", in.he);
            line(kDetail, "be11=2*be/(5-β)=", 2, "*", in.he, "/(5-", beta, ")=", floor2(in.be11));
            line(kDetail, "be12= be-be11=", in.he, "-", in.be11, "=", in.he2);
        } else if (choisenum == 2) {
            in.be21 = in.he1;
            in.be22 = in.he2;
            line(kMain, "截面全部受压,be=ρ*bw=", printRho(), "*", hb, "=", in.he);
            line(kDetail, "be21=2*be/(5-β)=", 2, "*", in.he, "/(5-", beta, ")=", floor2(in.be21));
            line(kDetail, "be22=be-be21=", in.he, "-", in.be21, "=", floor2(in.be22));
        } else {
            line(kMain, "截面全部受压,he=ρ*hw=", printRho(), "*", hb, "=", in.he);
            line(kDetail, "he2= he-he1=", in.he, "-", in.he1, "=", in.he2);
        }
    } else if (choisenum == 1 || choisenum == 2) {
        // Partly compressed flange; its compressed width is measured over the section height.
        const double bc = floor2(s1 / (s1 - s2) * h);
        in.he = static_cast<float>(rho * bc);
        if (choisenum == 1) {
            in.he1 = static_cast<float>(floor2(0.4 * in.he));
        } else {
            in.he1 = static_cast<float>(floor2(0.4 * rho * bc));
        }
        in.he2 = static_cast<float>(floor2(floor2(0.6 * in.he) + h - bc));
        if (choisenum == 1) {
            in.be11 = in.he1;
            in.be12 = in.he2;
            line(kMain, "截面部分受压,he=ρ*hw=", printRho(), "*", bc, "=", in.he);
            line(kDetail, "be11=0.4*be=", 0.4, "*", in.he, "=", floor2(in.be11));
            line(kDetail, "be12=0.6*be=", 0.6, "*", in.he, "=", floor2(in.be12));
        } else {
            in.be21 = in.he1;
            in.be22 = in.he2;
            line(kMain, "截面部分受压,be=ρ*bc=", printRho(), "*", bc, "=", in.he);
            line(kDetail, "be21=0.4*bc=", 0.4, "*", bc, "=", floor2(in.be21));
            line(kDetail, "be22=0.6*hc=", 0.6, "*", bc, "=", floor2(in.be22));
        }
    } else {
        // Partly compressed web.
        const double hc = floor2(s2 / (s2 - s1) * h);
        in.he = static_cast<float>(rho * hc);
        if (s1 < s2) {
            in.he1 = static_cast<float>(floor2(0.4 * rho * hc));
            in.he2 = static_cast<float>(floor2(floor2(0.6 * in.he) + h - hc));
        } else {
            in.he1 = static_cast<float>(floor2(floor2(0.6 * rho * hc) + h - hc));
            in.he2 = static_cast<float>(floor2(0.4 * in.he));
        }
        line(kMain, "截面部分受压,he=ρ*hc=", printRho(), "*", hc, "=", in.he);
        line(kDetail, "he1=0.6*he+h-hc=", 0.6, "*", in.he, "+", h, "-", hc, "=", in.he1);
        line(kDetail, "he2=0.4*he=", 0.4, "*", in.he, "=", in.he2);
    }

    // Final check: fully effective and within the design strength (the web at both ends).
    // A reduced plate is no failure in itself (the later checks take the effective section);
    // a stress above fy is, although the report only reduces the plate for it.
    const double stress = choisenum == 3 ? std::max(s1, s2) : s2;
    const bool withinFy = check(kPlateChecks[choisenum - 1], stress, fy).passes();
    if (!(fullyEffective && withinFy)) {
        in.reduceflag = true;
        return;
    }
    const std::int16_t fyText = in.steelfy;
    if (choisenum == 1) {
        line(kDetail, "be11+be12=", in.be11, "+", in.be12, "=", floor2(in.be11 + in.be12), ">=b=", in.b,
             "并且σ7<σ8<fy=", fyText, "MPa");
        line(kMain, "上翼缘满足强度要求!");
    } else if (choisenum == 2) {
        line(kDetail, "be21+be22=", in.be21, "+", in.be22, "=", floor2(in.be21 + in.be22),
             wholeCompressed ? ">=b=" : ">b=", in.b, "并且σ4<σ3<fy=", fyText, "MPa");
        line(kMain, "下翼缘满足强度要求!");
    } else {
        const bool s1Smaller = std::fabs(s1) <= std::fabs(s2);
        const char* condition = nullptr;
        const char* verdict = "腹板满足强度要求!";
        if (wholeCompressed) {
            condition = s1Smaller ? "并且σ4<σ7<fy=" : "并且σ7<σ4<fy=";
        } else if (s1Smaller) {
            condition = "并且σ4<σ3<fy=";
        } else {
            condition = "并且σ3<σ4<fy=";
            verdict = "腹板缘满足强度要求!";
        }
        const float sum = in.he1 + in.he2;
        line(kDetail, "he1+he2=", in.he1, "+", in.he2, "=", sum, ">=h=", h, condition, fyText, "MPa");
        line(kMain, verdict);
    }
}

}  // namespace morvane
