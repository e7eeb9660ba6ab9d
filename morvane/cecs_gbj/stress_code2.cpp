// Stress check of one load combination under GBJ18-87: tension flanges against fy, compressed
// flanges against the allowable width-to-thickness ratio interpolated from the coefficient
// table, and the web against the effective ratio the user supplies through the prompt.
#include "morvane/cecs_gbj/engine.h"

#include "common/numtext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace morvane {

using common::floor2;

namespace {

constexpr int kPlate = 7;
constexpr int kPoint = 11;
constexpr int kFormula = 13;

constexpr const char* kOverTitle = "应力超过设计强度,请重新输入数据!";

// Allowable-ratio coefficient T(k) for the edge-stress coefficient α = 0.2·k (index 0 unused).
constexpr std::array<float, 11> kXiTable{0, 14, 16, 17, 18, 20, 30, 38, 45, 46, 47};

// The boxes of a flange judged whole on both end points when it fails.
constexpr const char* kTopOverBox = "上翼缘7或8处应力大于设计强度，查看计算结果后请重新调整檩条数据!";
constexpr const char* kBottomOverBox = "下翼缘3或4处应力大于设计强度，查看计算结果后请重新调整檩条数据!";

struct FlangeTexts {
    const char* formula;
    const char* ratio;
    const char* within;
    const char* above;     // σmax, the lip-side point, above the design strength
    const char* aboveMin;  // σmin, the web-side point, above the design strength
    const char* satisfied;
    const char* failed;
    const char* name;
    CheckSpec check;
    // The flange taken as uniformly compressed (α < 0.2): judged whole, as a flange in tension is.
    CheckSpec uniform;
};

constexpr FlangeTexts kTopFlange{
    "计算板件容许宽厚比htf1=100*sqrt(ξ/σmax)=100*sqrt(", "计算板件容许宽厚比htf1=", "并且σ8<=fy=",
    "但是σ8>fy=", "但是σ7>fy=", "上翼缘满足工程要求!", "上翼缘不满足工程要求!(************)", "上翼缘",
    {"strength_top_flange", "上翼缘强度"},
    {"strength_top_flange", "上翼缘强度", kStrengthStress, kTopOverBox, kOverTitle}};
constexpr FlangeTexts kBottomFlange{
    "计算板件容许宽厚比htf2=100*sqrt(ξ/σmax)=100*sqrt(", "计算板件容许宽厚比htf2=", "并且σ3<=fy=",
    "但是σ3>fy=", "但是σ4>fy=", "下翼缘满足工程要求!", "下翼缘不满足工程要求!(************)", "下翼缘",
    {"strength_bottom_flange", "下翼缘强度"},
    {"strength_bottom_flange", "下翼缘强度", kStrengthStress, kBottomOverBox, kOverTitle}};

// Plates fully effective, judged on both end points; a failure also shows a box.
constexpr CheckSpec kTopInTension{"strength_top_flange", "上翼缘7、8处应力", kStrengthStress, kTopOverBox,
                                  kOverTitle};
constexpr CheckSpec kBottomInTension{"strength_bottom_flange", "下翼缘3、4处应力", kStrengthStress, kBottomOverBox,
                                     kOverTitle};
constexpr CheckSpec kEffectiveWeb{"strength_web", "腹板4、7处应力", kStrengthStress,
                                  "腹板4或7处应力大于设计强度，查看计算结果后请重新调整檩条数据!", kOverTitle};

// The coefficient ξ for an edge-stress coefficient α ≥ 0.2: linear between the table points,
// and the last point's 47 from α = 2.0 on.
double allowableCoefficient(double alpha) {
    if (alpha >= 2.0) return kXiTable[10];
    for (int i = 1; i <= 9; ++i) {
        const double low = 0.2 * i;
        const double high = 0.2 * (i + 1);
        if (low <= alpha && alpha < high) {
            return kXiTable[i] + (kXiTable[i + 1] - kXiTable[i]) * (alpha - 0.2 * i) / 0.2;
        }
    }
    // 0.2·9 = 1.8 and 0.2·10 = 2.0 close the range; nothing below 0.2 comes here.
    return kXiTable[1];
}

}  // namespace

void DesignEngine::neilicheck_code2(double mx, double my) {
    in.he = in.h;
    in.be1 = in.b;
    in.be2 = in.b;

    if (!(in.ix > 0) || !(in.iy > 0)) {
        fail("截面惯性矩Ix或Iy不大于零,无法计算截面应力。请检查檩条截面数据后重新计算!");
    }

    const char* topWord = mx >= 0 ? "受压" : "受拉";
    const char* bottomWord = mx >= 0 ? "受拉" : "受压";
    const std::int16_t fy = in.steelfy;

    line(kPlate, "1.檩条上翼缘为一边支撑一边卷边非均匀", topWord, "板件，计算板端点7、8处应力(压应力为正值，拉应力为负值):");
    const double x0 = floor2(in.centerx);
    double s7 = floor2(((mx / in.ix) * in.h) / 2 - my / in.iy * x0);
    double s8 = floor2(((mx / in.ix) * in.h) / 2 + my / in.iy * (in.b - x0));
    double s4 = floor2(-((mx / in.ix) * in.h) / 2 - my / in.iy * x0);
    double s3 = floor2(-((mx / in.ix) * in.h) / 2 + my / in.iy * (in.b - x0));

    auto shapeP = [&](const char* label, double m, const char* sign, auto c, double sigma) {
        line(kFormula, label, m, "/", in.ix, "*", in.h, sign, my, "/", in.iy, "*", c, "=", sigma, "MPa");
    };
    auto shapeQ = [&](const char* label, double m, const char* sign, double sigma) {
        line(kFormula, label, m, "/", in.ix, "*", in.h, sign, my, "/", in.iy, "*(", in.b, "-", x0, ")=",
             sigma, "MPa");
    };

    // The compressed-flange check; σmax is the lip-side point, σmin the web-side point.
    auto compressedFlange = [&](double smax, double smin, float& effectiveWidth, const FlangeTexts& tx) {
        if (smax == 0) {
            fail(std::string(tx.name) + "卷边处应力σmax为零,无法计算截面边缘系数α。请检查荷载和檩条数据后重新计算!");
        }
        const double alpha = floor2((smax - smin) / smax);
        if (alpha < 0.2) {
            line(kPoint, "一边支撑一边卷边σmax在卷边边板件截面边缘系数α<0.2,按一边支撑一边卷边均匀受压板件考虑");
            // Uniformly compressed, the flange still has to carry its stress: the more compressed
            // end point (the web side when α < 0) against the design strength.
            const Verdict v = check(tx.uniform, std::max(smax, smin), fy);
            if (!v.passes()) {
                line(kPoint, smax > fy ? tx.above : tx.aboveMin, fy, "MPa");
                line(kPoint, tx.failed);
            }
            return;
        }
        const double xi = allowableCoefficient(alpha);
        if (!(xi / smax >= 0)) {
            fail(std::string(tx.name) + "卷边处应力σmax=" + common::toText(smax) +
                 "为拉应力,容许宽厚比公式100*sqrt(ξ/σmax)无法计算。请检查荷载和檩条数据后重新计算!");
        }
        const double htf = floor2(100 * std::sqrt(xi / smax));
        line(kPoint, "截面边缘系数α=(σmax-σmin)/σmax＝(", smax, "-", smin, ")/", smax, "=", alpha);
        line(kPoint, "一边支撑一边卷边σmax在卷边边板件容许宽厚比系数ξ=", xi);
        line(kPoint, tx.formula, xi, "/", smax, ")=", htf);
        const float r = in.b / in.t;
        const float r2 = floor2(r);
        if (htf >= r) {
            const Verdict v = check(tx.check, smax, fy);
            line(kPoint, tx.ratio, htf, ">=", "实际宽厚比b/t=", r2, v.pick(tx.within, tx.above), fy, "MPa");
            line(kPoint, v.pick(tx.satisfied, tx.failed));
        } else {
            effectiveWidth = static_cast<float>(htf * in.t);
            in.reduceflag = true;
            line(kPoint, tx.ratio, htf, "<=", "实际宽厚比b/t=", r2, ",需进行有效截面的的计算!");
        }
    };

    line(kPoint, "A.点7处应力为:");
    shapeP("σ7=mx/ix*h/2-my/iy*x0=", mx, "/2-", x0, s7);
    line(kPoint, "B.点8处应力为:");
    shapeQ("σ8=mx/ix*h/2-my/iy*(b-x0)=", mx, "/2+", s8);

    if (mx >= 0) {
        compressedFlange(s8, s7, in.be1, kTopFlange);
    } else {
        const Verdict v = check(kTopInTension, std::max(std::fabs(s7), std::fabs(s8)), fy);
        line(kPoint, v.pick("7、8处应力均小于设计强度，上翼缘全截面有效，上翼缘满足要求!",
                            "上翼缘7或8处应力大于设计强度，请重新调整檩条数据!"));
    }

    line(kPlate, "2.檩条下翼缘为一边支撑一边卷边非均匀", bottomWord, "板件，计算板端点3、4处应力(压应力为正值，拉应力为负值):");
    line(kPoint, "A.点3处应力为:");
    shapeQ("σ3=-mx/ix*h/2-my/iy*(b-x0)=-", mx, "/2-", s3);
    line(kPoint, "B.点4处应力为:");
    shapeP("σ4=-mx/ix*h/2+my/iy*x0=-", mx, "/2+", x0, s4);

    if (mx > 0) {
        const Verdict v = check(kBottomInTension, std::max(std::fabs(s3), std::fabs(s4)), fy);
        line(kPoint, v.pick("3、4处应力均小于设计强度，下翼缘全截面有效，下翼缘满足要求!",
                            "下翼缘3或4处应力大于设计强度，请重新调整檩条数据!"));
    } else {
        compressedFlange(s3, s4, in.be2, kBottomFlange);
    }

    line(kPlate, "3.檩条腹板为两边支撑非均匀受压板件，板端点4、7处应力(压应力为正值，拉应力为负值):");
    line(kPoint, "A.点4处应力为:");
    shapeP("σ4=-mx/ix*h/2-my/iy*z0=", std::fabs(mx), "/2-", in.z0, s4);
    line(kPoint, "B.点7处应力为:");
    shapeP("σ7=mx/ix*h/2-my/iy*z0=", mx, "/2-", in.z0, s7);

    // Web stress gradient, with the more compressed end as σmax.
    const double smax = mx > 0 ? s7 : s4;
    const double smin = mx > 0 ? s4 : s7;
    if (smax == 0) {
        fail("腹板端点应力σmax为零,无法计算腹板应力梯度α。请检查荷载和檩条数据后重新计算!");
    }
    double alphaW = (smax - smin) / smax;
    alphaW = std::floor(alphaW * 10000) / 10000;
    line(kPoint, "薄壁型钢构件的计算参数为:α＝(σmax-σmin)/σmax＝(", smax, "-", smin, ")/", smax, "=", alphaW);

    // The effective ratio of the web comes from the user; a cancel reads as 0.
    const float actualRatio = in.h / in.t;
    if (!std::isfinite(actualRatio)) {
        fail("檩条板厚为零,无法计算腹板实际宽厚比。请检查檩条截面数据后重新计算!");
    }
    const std::string prompt = "腹板两边支撑非均匀受压板件(实际应力σ4=" + common::toText(s4) + "MPa,σ7=" +
                               common::toText(s7) + "MPa;" + "实际宽厚比btf=" + common::toText(actualRatio) +
                               ")有效宽厚比输入:";
    const PromptReply reply = host.prompt(prompt, "有效宽厚比输入");
    if (reply.kind == PromptReply::Kind::none)
        throw RunStopped(StopReason::promptUnanswered, "设计计算需要回答腹板有效宽厚比，但没有得到回答。");
    const std::optional<std::string> answer = reply.answer();
    double htf3 = 0;
    if (answer) {
        const auto reading = common::readLeadingNumber(*answer);
        htf3 = reading.overflow ? 0 : reading.value;
    }
    line(kPoint, "腹板有效宽厚比为:htf3=", htf3);
    if (htf3 >= actualRatio) {
        line(kPoint, "腹板有效宽厚比大于实际宽厚比，腹板全部有效!");
        const Verdict v = check(kEffectiveWeb, std::max(std::fabs(s4), std::fabs(s7)), fy);
        line(kPoint, v.pick("4、7处应力均小于设计强度，腹板全截面有效，腹板满足要求!",
                            "腹板4或7处应力大于设计强度，请重新调整檩条数据!"));
    } else {
        in.he = static_cast<float>(htf3 * in.t);
        in.reduceflag = true;
        line(kPoint, "腹板有效宽厚比小于实际宽厚比,应进行有效截面的计算");
    }
}

}  // namespace morvane
