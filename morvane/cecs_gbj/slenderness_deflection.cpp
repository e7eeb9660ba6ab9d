// Section 五 of the report: the slenderness about both axes against 220, and the midspan
// deflection under dead + live + snow (or dust) and under dead + wind against the chosen limit.
#include "morvane/cecs_gbj/engine.h"

#include "common/numtext.h"
#include "morvane/core/lateral_restraint.h"

#include <cmath>

namespace morvane {

using common::floor2;

namespace {

constexpr int kSlendernessLimit = 220;
constexpr CheckSpec kSlendernessX{"slenderness_x", "长细比λx", kSlendernessRatio};
constexpr CheckSpec kSlendernessY{"slenderness_y", "长细比λy", kSlendernessRatio};
constexpr const char* kFailMark = "(*************)";

// The verdict after a value compared with its limit: "<=" or ">", the limit as printed, then
// "满足要求!" or "不满足要求!(*************)".
std::string verdictAgainst(Verdict v, const char* before, const std::string& limit, const char* after) {
    std::string out = v.pick("<=", ">");
    out += before;
    out += limit;
    out += after;
    out += v.pick("满足要求!", "不满足要求!");
    if (!v.passes()) out += kFailMark;
    return out;
}

// "<=[220],满足要求!" or ">[220],不满足要求!(*************)".
std::string slendernessVerdict(Verdict v) { return verdictAgainst(v, "[", common::toText(kSlendernessLimit), "],"); }

// "<=1/150,挠度满足要求!" or ">1/150,挠度不满足要求!(*************)".
std::string deflectionVerdict(Verdict v, int denominator) {
    return verdictAgainst(v, "1/", common::toText(denominator), ",挠度");
}

}  // namespace

void DesignEngine::slenderness_deflection() {
    const float L = in.Morvanelength;
    const std::int16_t n = in.latiaonum;

    line(3, "<一>长细比计算");
    in.mub = lateralRestraint(n).mub;
    const float Lx = static_cast<float>(static_cast<double>(L) * 1000);
    const float Ly = static_cast<float>(static_cast<double>(L) * in.mub * 1000);
    if (!(in.area > 0) || !(in.ix > 0) || !(in.iy > 0)) {
        fail("截面面积或惯性矩不大于零,无法计算檩条长细比和挠度。请检查檩条截面数据后重新计算!");
    }
    const double lambdaX = floor2(Lx / std::sqrt(in.ix / in.area));
    const double lambdaY = floor2(Ly / std::sqrt(in.iy / in.area));
    const Verdict inPlane = check(kSlendernessX, lambdaX, kSlendernessLimit);
    const Verdict outOfPlane = check(kSlendernessY, lambdaY, kSlendernessLimit);
    line(6, "强轴平面内计算长度为Lx=", Lx, "mm");
    line(6, "强轴平面外计算长度为Ly=", in.mub, "*", Lx, "=", Ly, "mm");
    line(6, "檩条弯矩作用平面内的长细比λx=Lx/Sqr(Ix/A)=", Lx, "/Sqr(", in.ix, "/", in.area, ")=", lambdaX,
         slendernessVerdict(inPlane));
    line(6, "檩条弯矩作用平面外的长细比λy=Ly/Sqr(Iy/A)=", Ly, "/Sqr(", in.iy, "/", in.area, ")=", lambdaY,
         slendernessVerdict(outOfPlane));

    const int choice = chosen(kDeflectionList, window_);
    if (choice < 0) fail(kDeflectionList.missing);
    const int denominator = kDeflectionLimits[static_cast<std::size_t>(choice)].denominator;
    const double a = in.Morvanebay;
    const double cosAlpha = std::cos(alpha3_);
    const double L4 = std::pow(static_cast<double>(L), 4);

    // Deflection f in mm and its lines.
    auto deflection = [&](double qk, const char* id, const std::string& name) {
        const CheckSpec described{id, name, kSpanOverDeflection};
        const double f = ((5 * qk) * L4) / ((384 * kElasticModulus) * in.ix) * 1e12;
        line(9, "f=5*qk*L^4/(384*E*Ix)=5*", qk * 1000, "*", Lx, "^4/(384*", kElasticModulus, "*", in.ix, ")=",
             floor2(f), "mm");
        if (f == 0 || !std::isfinite(10 * Lx / f)) {
            // No deflection (or one too small for its ratio to have a value) satisfies any
            // limit; there is no finite ratio to print.
            const Verdict v = check(described, std::nullopt, denominator, "挠度为零");
            checks_.checks.back().deflection = floor2(f);
            line(9, "f/L=0/", Lx, "=0", deflectionVerdict(v, denominator));
            return;
        }
        // An upward deflection is judged by its size, a downward one as the gravity case is.
        const double r = f < 0 ? -std::floor(10 * Lx / f) / 10 : std::floor(10 * Lx / f) / 10;
        // A deflection of more than ten spans prints its ratio as 1/0.
        const Verdict v = check(described, r, denominator, r > 0 ? "" : "挠度超过跨度的十倍,利用率没有有限值");
        checks_.checks.back().deflection = floor2(f);
        line(9, "f/L=", floor2(f), "/", Lx, "=1/", r, deflectionVerdict(v, denominator));
    };

    // Dead, live and the larger of snow and dust.
    const double qD = in.kdeadload;
    const double qL = in.kliveload;
    if (in.ksnowload >= in.kdurtload) {
        line(3, "<二>在恒载、活载、雪载作用下的变形计算");
        const double qk = floor2(cosAlpha * (a * ((qD + qL) + in.ksnowload)));
        line(6, "线荷载标准值为:");
        line(9, "qk=(qD+qL+qS)*a*cos(α)=(", qD, "+", qL, "+", in.ksnowload, ")*", a, "*cos(", alpha_, ")=", qk,
             "KN/m");
        deflection(qk, "deflection_gravity", "恒载、活载、雪载作用下的挠度");
    } else {
        line(3, "<二>在恒载、活载、积灰荷载作用下的变形计算");
        const double qk = cosAlpha * (a * ((qD + qL) + in.kdurtload));
        line(6, "线荷载标准值为:");
        line(9, "qk=(qD+qL+qA)*a*cos(α)=(", qD, "+", qL, "+", in.kdurtload, ")*", a, "*cos(", alpha_, ")=", qk,
             "KN/m");
        deflection(qk, "deflection_gravity", "恒载、活载、积灰荷载作用下的挠度");
    }

    // Dead and wind, characteristic values without the wind adjustment factor.
    line(3, "<三>在恒载、风载作用下的变形计算");
    const double qk = floor2((qD * a) * cosAlpha + ((in.kwindload * in.windhigh) * in.windstyle) * a);
    line(6, "线荷载标准值为:");
    line(9, "qk=qD*a*cos(α)+μs*μz*qW*a=", qD, "*", a, "*cos(", alpha_, ")", in.windstyle, "*", in.windhigh, "*",
         in.kwindload, "*", a, "=", qk, "KN/m");
    deflection(qk, "deflection_wind", "恒载、风载作用下的挠度");
}

}  // namespace morvane
