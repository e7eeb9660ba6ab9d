// The computation of a GB/T 50018-2025 purlin design, in the order of the standard: material
// (4.2.1) and plate limits (3.2.2, 5.6.7) before anything else, the load combinations, the
// moments of each design section, the effective widths on the gross-section stresses (5.6),
// strength (9.2.1-1), stability (9.2.1-2, -3 with B.2.1), shear (5.3.1, 5.3.2), slenderness
// (3.2.3) and deflection (9.1.10).
#include "morvane/gbt50018/design.h"

#include "morvane/core/section_shape.h"

#include "common/numtext.h"

#include <algorithm>
#include <cmath>

namespace morvane::gbt50018 {
namespace {

using common::fixedText;

void require(bool ok, const std::string& message) {
    if (!ok) throw Stop(message);
}

void requirePositive(double v, const char* name) {
    require(std::isfinite(v) && v > 0, std::string(name) + "必须为大于零的数值，请核对后重新输入!");
}

void requireNotNegative(double v, const char* name) {
    require(std::isfinite(v) && v >= 0, std::string(name) + "必须为不小于零的数值，请核对后重新输入!");
}

double finite(double v) {
    if (!std::isfinite(v)) throw Stop(kOutOfRange);
    return v;
}

void checkInput(const Input& in) {
    requirePositive(in.h, "截面高h");
    requirePositive(in.b, "翼缘宽b");
    requirePositive(in.a, "卷边高a");
    requirePositive(in.t, "檩条板厚t");
    requirePositive(in.span, "檩条跨度");
    requirePositive(in.spacing, "檩条间距");
    requireNotNegative(in.slope, "屋面坡度");
    requireNotNegative(in.dead, "屋面恒载");
    requireNotNegative(in.live, "屋面活载");
    requireNotNegative(in.snow, "雪荷载");
    requireNotNegative(in.dust, "积灰荷载");
    requireNotNegative(in.construction, "施工荷载");
    requireNotNegative(in.windPressure, "基本风压值");
    requirePositive(in.heightFactor, "风压高度变化系数");
    require(std::isfinite(in.shapeFactor), "风荷载系数必须为数值，请核对后重新输入!");
    require(in.sagRods >= 0 && in.sagRods <= 2, "拉条数量只能为0、1或2,请重新选择拉条数量!");
    require(in.deflectionLimit > 0, "请选择挠度限值!");
}

// σ at a point of the gross section (compression positive); its centroid is at mid-height.
double grossStress(const Design& d, double mx, double my, double x, double y) {
    return mx * y / d.gross.ix + my * (x - d.gross.xc) / d.gross.iy;
}

// The coordinate along the plate (see Strip) of a point `s` from its edge A.
double alongPlate(const Design& d, Plate p, double s) {
    switch (p) {
    case Plate::web:
    case Plate::topLip: return d.dims.h / 2 - s;
    case Plate::bottomLip: return -d.dims.h / 2 + s;
    case Plate::topFlange:
    case Plate::bottomFlange: return s;
    }
    return s;
}

void platesOf(const Design& d, DesignSection& s) {
    const Dimensions& dm = d.dims;
    const PlateKind flangeKind = d.lipAdequate ? PlateKind::partiallyStiffened : PlateKind::unstiffened;
    const auto& g = s.grossStress;
    struct Layout {
        Plate plate;
        PlateKind kind;
        double width, a, b;
    };
    const std::array<Layout, 5> layout{{
        {Plate::web, PlateKind::stiffened, dm.h, g[point7], g[point4]},
        {Plate::topFlange, flangeKind, dm.b, g[point7], g[point8]},
        {Plate::bottomFlange, flangeKind, dm.b, g[point4], g[point3]},
        {Plate::topLip, PlateKind::unstiffened, dm.a, g[point8], s.topTip},
        {Plate::bottomLip, PlateKind::unstiffened, dm.a, g[point3], s.bottomTip},
    }};
    for (std::size_t i = 0; i < layout.size(); ++i) {
        PlateCalc& p = s.plates[i];
        p = PlateCalc{};
        p.plate = layout[i].plate;
        p.kind = layout[i].kind;
        p.width = layout[i].width;
        p.sigmaA = layout[i].a;
        p.sigmaB = layout[i].b;
        p.maxAtA = p.sigmaA >= p.sigmaB;
        p.sigmaMax = std::max(p.sigmaA, p.sigmaB);
        p.sigmaMin = std::min(p.sigmaA, p.sigmaB);
        p.compressed = p.sigmaMax > 0;
        if (p.compressed) p.psi = p.sigmaMin / p.sigmaMax;
    }
    PlateCalc& web = s.plates[0];
    // The web's stress ratio in λd (5.6.3-6): the web restrains the flange's distortion, and its
    // stress gradient is what turns the half-wavelength of a column (ψ = 1) into that of a beam
    // (ψ = -1), as C.4.2-4 and C.4.3-1 of Appendix C have them.
    const double psiWeb = web.compressed ? web.psi : -1.0;
    for (PlateCalc& p : s.plates) {
        if (!p.compressed) continue;
        switch (p.kind) {
        case PlateKind::stiffened:
            p.k = kStiffened(p.psi);
            p.kFormula = kStiffenedFormula(std::max(p.psi, -1.0));
            break;
        case PlateKind::partiallyStiffened:
            p.partial = kPartiallyStiffened(dm.b, dm.a, dm.t, dm.h, p.psi, psiWeb, d.restraintLength, p.maxAtA);
            p.k = p.partial->k;
            p.kFormula = p.partial->formula;
            break;
        case PlateKind::unstiffened:
            p.k = p.maxAtA ? kUnstiffenedSupported(p.psi) : kUnstiffenedFree(p.psi);
            p.kFormula = kUnstiffenedFormula(std::max(p.psi, -1.0), p.maxAtA);
            break;
        }
    }
    auto plateAt = [&](Plate pl) -> const PlateCalc& { return s.plates[static_cast<std::size_t>(pl)]; };
    for (PlateCalc& p : s.plates) {
        if (!p.compressed) continue;
        bool neighbourInTension = false;
        switch (p.plate) {
        case Plate::web:
            // Neighbours on both edges: the one on the edge with the larger compression.
            p.neighbour = p.maxAtA ? Plate::topFlange : Plate::bottomFlange;
            p.c = dm.b;
            break;
        case Plate::topFlange:
        case Plate::bottomFlange:
            p.neighbour = Plate::web;
            p.c = dm.h;
            neighbourInTension = !plateAt(Plate::web).compressed;
            break;
        case Plate::topLip:
        case Plate::bottomLip:
            p.neighbour = p.plate == Plate::topLip ? Plate::topFlange : Plate::bottomFlange;
            p.c = dm.b;
            neighbourInTension = !plateAt(p.neighbour).compressed;
            break;
        }
        p.kc = plateAt(p.neighbour).k;
        p.k1 = plateGroupK1(p.kind, p.width, p.c, p.k, p.kc, neighbourInTension);
        p.width5 = effectiveWidth(p.kind, p.width, dm.t, p.psi, p.k, p.k1.k1, p.sigmaMax);
        finite(p.width5.be);
        if (!p.width5.fullyEffective()) {
            const double from = p.maxAtA ? p.width5.lostFrom : p.width - p.width5.lostTo;
            const double to = p.maxAtA ? p.width5.lostTo : p.width - p.width5.lostFrom;
            p.strip = Strip{p.plate, alongPlate(d, p.plate, from), alongPlate(d, p.plate, to)};
        }
    }
}

void sectionChecks(const Design& d, DesignSection& s) {
    const Dimensions& dm = d.dims;
    for (Corner c : kCorners) s.grossStress[c] = grossStress(d, s.mx, s.my, cornerX(dm, c), cornerY(dm, c));
    s.topTip = grossStress(d, s.mx, s.my, dm.b, dm.h / 2 - dm.a);
    s.bottomTip = grossStress(d, s.mx, s.my, dm.b, -(dm.h / 2 - dm.a));
    platesOf(d, s);
    std::vector<Strip> strips;
    for (const PlateCalc& p : s.plates)
        if (p.strip) strips.push_back(*p.strip);
    s.effective = effectiveSection(dm, strips);
    s.reduced = !strips.empty();
    s.strength = -1;
    for (Corner c : kCorners) {
        const double sy = cornerY(dm, c) > 0 ? 1 : -1;
        const double sx = cornerX(dm, c) > 0 ? 1 : -1;
        s.stress[c] = finite(sy * s.mx / s.effective.wx[c] + sx * s.my / s.effective.wy[c]);
        if (std::fabs(s.stress[c]) > s.strength) {
            s.strength = std::fabs(s.stress[c]);
            s.strengthCorner = c;
        }
    }
}

// Moments at midspan of a simply supported span L (m), kN·m, and at the sag rods when there
// are two: the rods are the lateral supports of a beam continuous over them in the roof plane.
DesignSection midspan(const Design& d, const Combination& c) {
    const double L = d.input.span, L2 = L * L;
    DesignSection s;
    s.combination = c.index;
    double mx = c.qy * L2 / 8 + c.py * L / 4;
    double my = 0;
    switch (d.input.sagRods) {
    case 0: my = c.qx * L2 / 8 + c.px * L / 4; break;
    case 1: my = -c.qx * L2 / 32; break;  // at the rod; a midspan point load goes into the rod
    default: my = c.qx * L2 / 360 + 0.175 * c.px * L / 3; break;
    }
    s.mx = finite(mx * 1e6);
    s.my = finite(my * 1e6);
    return s;
}

DesignSection atRod(const Design& d, const Combination& c) {
    const double L = d.input.span, L2 = L * L;
    DesignSection s;
    s.combination = c.index;
    s.atSagRod = true;
    s.mx = finite((c.qy * L2 / 9 + c.py * L / 6) * 1e6);
    s.my = finite(-(c.qx * L2 / 90 + 0.075 * c.px * L / 3) * 1e6);
    return s;
}

}  // namespace

Design computeDesign(const Input& input) {
    checkInput(input);
    Design d;
    d.input = input;
    const auto steel = material(input.steel, input.t);
    require(steel.has_value(), "壁厚t=" + fixedText(input.t, 2) +
                                   "mm:冷弯型钢结构技术标准GB/T50018-2025表4.2.1只给出壁厚2mm≤t≤20mm的Q235、Q355钢材强度设计值,"
                                   "不能按本标准计算此截面。请选用壁厚在此范围内的檩条截面!");
    d.steel = *steel;
    d.dims = {input.h, input.b, input.a, input.t};
    const Dimensions& dm = d.dims;
    require(shapeFault(dm.h, dm.b, dm.a, dm.t) == ShapeFault::none,
            "截面尺寸不能构成卷边槽形截面(转角内半径取2t,须h>6t、b>6t、a>3t,且两卷边不相接2a<h)。请核对截面尺寸!");

    // Table 3.2.2 and 5.6.7: the web, the lips, and the flanges as their lips make them.
    const double ht = dm.h / dm.t, bt = dm.b / dm.t, at = dm.a / dm.t;
    require(ht <= maximumRatio(PlateKind::stiffened),
            "腹板宽厚比h/t=" + fixedText(ht, 2) + "超过表3.2.2加劲板件的最大宽厚比250。请调整檩条截面!");
    require(at <= maximumRatio(PlateKind::unstiffened),
            "卷边宽厚比a/t=" + fixedText(at, 2) + "超过表3.2.2非加劲板件的最大宽厚比45。请调整檩条截面!");
    d.lipMinimum = minimumLipRatio(bt);
    d.lipAdequate = at >= d.lipMinimum;
    if (d.lipAdequate) {
        require(bt <= maximumRatio(PlateKind::partiallyStiffened),
                "翼缘宽厚比b/t=" + fixedText(bt, 2) + "超过表3.2.2部分加劲板件的最大宽厚比60。请调整檩条截面!");
    } else {
        require(bt <= maximumRatio(PlateKind::unstiffened),
                "卷边高厚比a/t=" + fixedText(at, 2) + "小于表5.6.7的最小值" + fixedText(d.lipMinimum, 2) +
                    ",翼缘应按非加劲板件计算,其宽厚比b/t=" + fixedText(bt, 2) +
                    "超过表3.2.2非加劲板件的最大宽厚比45。请调整檩条截面!");
    }

    d.gross = grossSection(dm);
    for (double v : {d.gross.area, d.gross.ix, d.gross.iy, d.gross.it, d.gross.iw, d.gross.e0, d.gross.sx})
        require(std::isfinite(v) && v > 0, kOutOfRange);
    d.loads = buildLoads(input);
    d.restraintLength = input.span * 1000 / (input.sagRods + 1);
    finite(d.loads.wk);

    for (const Combination& c : d.loads.combinations) {
        if (!c.applicable) continue;
        CombinationResult r;
        r.combo = c.index - 1;
        r.sections.push_back(midspan(d, c));
        if (input.sagRods == 2) r.sections.push_back(atRod(d, c));
        r.uplift = r.sections.front().mx < 0;
        for (DesignSection& s : r.sections) sectionChecks(d, s);
        r.shear = finite((std::fabs(c.qy) * input.span / 2 + std::fabs(c.py) / 2) * 1000);
        d.results.push_back(std::move(r));
    }

    const double fy = d.steel.fy, f = d.steel.f;
    const double spanMm = input.span * 1000;
    bool anyGravity = false, anyUplift = false;
    for (const CombinationResult& r : d.results) (r.uplift ? anyUplift : anyGravity) = true;
    if (anyGravity && !input.sheetingRestrains)
        d.phiGravity = phiBx(d.gross.area, dm.h, d.gross.wx, d.gross.iy, d.gross.it, d.gross.iw, d.gross.radiusY,
                             spanMm, input.sagRods, false, fy);
    if (anyUplift)
        d.phiSuction = phiBx(d.gross.area, dm.h, d.gross.wx, d.gross.iy, d.gross.it, d.gross.iw, d.gross.radiusY,
                             spanMm, input.sagRods, true, fy);
    for (const std::optional<PhiB>& p : {d.phiGravity, d.phiSuction})
        if (p) require(std::isfinite(p->used()) && p->used() > 0, "整体稳定系数φbx不大于零,无法进行稳定计算。请检查檩条截面和跨度数据!");

    for (CombinationResult& r : d.results) {
        for (const DesignSection& s : r.sections) r.utilisation = std::max(r.utilisation, s.strength / f);
        const DesignSection& mid = r.sections.front();
        if (!r.uplift && d.phiGravity) {
            r.hasStability = true;
            const double phi = d.phiGravity->used();
            r.stability = -1;
            for (Corner c : {point7, point8}) {
                const double sx = cornerX(dm, c) > 0 ? 1 : -1;
                const double v = finite(mid.mx / (phi * mid.effective.wx[c]) + sx * mid.my / mid.effective.wy[c]);
                r.stabilityStress[c == point7 ? 0 : 1] = v;
                if (v > r.stability) {
                    r.stability = v;
                    r.stabilityCorner = c;
                }
            }
            r.utilisation = std::max(r.utilisation, r.stability / f);
        }
        if (r.uplift) {
            r.hasSuction = true;
            r.suction = finite(std::fabs(mid.mx) / (0.9 * d.phiSuction->used() * d.gross.wx));
            r.utilisation = std::max(r.utilisation, r.suction / f);
        }
    }
    for (int i = 0; i < static_cast<int>(d.results.size()); ++i) {
        int& shown = d.results[i].uplift ? d.upliftShown : d.gravityShown;
        if (shown < 0 || d.results[i].utilisation > d.results[shown].utilisation) shown = i;
        if (d.shearIndex < 0 || d.results[i].shear > d.results[d.shearIndex].shear) d.shearIndex = i;
    }

    // Shear at the support (5.3.1-2) and the web's average shear against buckling (5.3.2).
    const double V = d.results[d.shearIndex].shear;
    d.shearStress = finite(V * d.gross.sx / (d.gross.ix * dm.t));
    d.webHeight = dm.h - 6 * dm.t;
    const double ratio = d.webHeight / dm.t;
    d.shearSlender = ratio >= 100 * std::sqrt(235 / fy);
    d.shearCritical = d.shearSlender ? 855000 / (ratio * ratio) : 8550 / ratio * std::sqrt(fy / 235);
    d.shearAverage = finite(V / (d.webHeight * dm.t));

    // Table 3.2.3: the purlin as a strut of the roof bracing.
    d.lambdaX = finite(spanMm / d.gross.radiusX);
    d.lambdaY = finite(d.restraintLength / d.gross.radiusY);

    // Deflection perpendicular to the roof, characteristic combinations, gross section (3.1.8).
    const double a = input.spacing, co = std::cos(d.loads.alpha);
    const double G = input.dead * a, R = d.loads.roof * a, D = input.dust * a, W = d.loads.wk * a;
    const std::string roof = d.loads.snowGoverns ? "雪" : "活";
    auto deflection = [&](std::string title, double qk) {
        return Deflection{std::move(title), qk, finite(5 * qk * std::pow(spanMm, 4) / (384 * kElasticModulus * d.gross.ix))};
    };
    d.gravityDeflections.push_back(deflection("<1.0恒+1.0" + roof + "+0.9积灰>", (G + R + 0.9 * D) * co));
    d.gravityDeflections.push_back(deflection("<1.0恒+1.0积灰+0.7" + roof + ">", (G + D + 0.7 * R) * co));
    if (d.loads.wk > 0) {
        d.gravityDeflections.push_back(
            deflection("<1.0恒+1.0" + roof + "+0.9积灰+0.6风>", (G + R + 0.9 * D) * co + 0.6 * W));
        d.gravityDeflections.push_back(
            deflection("<1.0恒+1.0风+0.7" + roof + "+0.9积灰>", (G + 0.7 * R + 0.9 * D) * co + W));
    } else if (d.loads.wk < 0) {
        d.suctionDeflection = deflection("<1.0恒+1.0风(吸力)>", G * co + W);
    }
    d.gravityDeflection = 0;
    for (int i = 1; i < static_cast<int>(d.gravityDeflections.size()); ++i)
        if (d.gravityDeflections[i].qk > d.gravityDeflections[d.gravityDeflection].qk) d.gravityDeflection = i;
    return d;
}

}  // namespace morvane::gbt50018
