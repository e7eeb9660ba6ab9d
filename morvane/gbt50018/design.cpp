// The computation of a GB/T 50018-2025 purlin design, in the order of the standard: material
// (4.2.1) and plate limits (3.2.2, 5.6.7) before anything else, the load combinations, the
// moments of each design section, the effective widths on the gross-section stresses (5.6),
// strength (9.2.1-1), stability (9.2.1-2, -3 with B.2.1), shear (5.3.1, 5.3.2), slenderness
// (3.2.3) and deflection (9.1.10).
#include "morvane/gbt50018/design.h"

#include "morvane/core/section_shape.h"

#include "common/numtext.h"
#include "morvane/core/verdict.h"

#include <algorithm>
#include <cmath>

namespace morvane::gbt50018 {
namespace {

using common::fixedText;
using common::toText;

// Table 3.2.3: a purlin that is also a strut of the roof bracing ("other members and bracing").
constexpr double kSlendernessLimit = 200;

// The message is built by the caller before the test, so it costs a string even when `ok` holds. A
// failure throws Stop and ends the whole design.
void require(bool ok, const std::string& message) {
    if (!ok) throw Stop(message);
}

// The finiteness test is what turns away infinity, which `v > 0` alone would let through.
void requirePositive(double v, const char* name) {
    require(std::isfinite(v) && v > 0, std::string(name) + "必须为大于零的数值，请核对后重新输入!");
}

void requireNotNegative(double v, const char* name) {
    require(std::isfinite(v) && v >= 0, std::string(name) + "必须为不小于零的数值，请核对后重新输入!");
}

// Hands the value back so that the guard can sit inside an expression. It matters before
// comparisons: a NaN compares false with everything, so a running maximum would skip it silently.
double finite(double v) {
    if (!std::isfinite(v)) throw Stop(kOutOfRange);
    return v;
}

// A value of the design named by its field's label, as the window's messages name it.
template <class T>
const char* label(T InputValues::*member) {
    return fieldOf(member).label;
}

// Runs before any computation, and the first bad value ends the design. Loads and slope may be
// zero, while the dimensions, span, spacing and height factor may not.
void checkInput(const Input& in) {
    requirePositive(in.h, label(&InputValues::h));
    requirePositive(in.b, label(&InputValues::b));
    requirePositive(in.a, label(&InputValues::a));
    requirePositive(in.t, label(&InputValues::t));
    requirePositive(in.span, label(&InputValues::Morvanelength));
    requirePositive(in.spacing, label(&InputValues::Morvanebay));
    requireNotNegative(in.slope, label(&InputValues::degree));
    requireNotNegative(in.dead, label(&InputValues::kdeadload));
    requireNotNegative(in.live, label(&InputValues::kliveload));
    requireNotNegative(in.snow, label(&InputValues::ksnowload));
    requireNotNegative(in.dust, label(&InputValues::kdurtload));
    requireNotNegative(in.construction, label(&InputValues::kshigongload));
    requireNotNegative(in.windPressure, label(&InputValues::kwindload));
    requirePositive(in.heightFactor, label(&InputValues::windhigh));
    // Only finiteness is asked of this one, so zero and negative values pass.
    require(std::isfinite(in.shapeFactor),
            std::string(label(&InputValues::windstyle)) + "必须为数值，请核对后重新输入!");
    // Later code leans on this range: midspan treats anything other than 0 or 1 as two rods, and
    // the restraint length divides by the rod count plus one.
    require(in.sagRods >= 0 && in.sagRods <= 2, "拉条数量只能为0、1或2,请重新选择拉条数量!");
    require(in.deflectionLimit > 0, "请选择挠度限值!");
}

// σ at a point of the gross section (compression positive); its centroid is at mid-height.
double grossStress(const Design& d, double mx, double my, double x, double y) {
    // x is measured from the web, so `x - xc` is negative there and a positive My puts the web
    // side in tension and the lip side in compression. N·mm over mm⁴ times mm gives N/mm².
    return mx * y / d.gross.ix + my * (x - d.gross.xc) / d.gross.iy;
}

// The coordinate along the plate (see Strip) of a point `s` from its edge A.
double alongPlate(const Design& d, Plate p, double s) {
    // Edge A is the top for the web, the web edge for a flange and the supported edge for a lip.
    // The web and top lip therefore run downward from h/2, and the bottom lip upward from -h/2.
    // With h = 200, a point 30 mm along the web lies at y = 70.
    switch (p) {
    case Plate::web:
    case Plate::topLip: return d.dims.h / 2 - s;
    case Plate::bottomLip: return -d.dims.h / 2 + s;
    case Plate::topFlange:
    case Plate::bottomFlange: return s;
    }
    return s;
}

// Works in three passes, since each needs the one before complete for all five plates: edge
// stresses, then k of the compressed plates, then the interaction with a neighbour, which reads
// that neighbour's k. The corner and tip stresses of `s` must already be filled in.
void platesOf(const Design& d, DesignSection& s) {
    const Dimensions& dm = d.dims;
    const PlateKind flangeKind = d.lipAdequate ? PlateKind::partiallyStiffened : PlateKind::unstiffened;
    const auto& g = s.grossStress;
    struct Layout {
        Plate plate;
        PlateKind kind;
        double width, a, b;
    };
    // The rows must follow the order of the Plate enumerators: `plateAt` below uses the enumerator
    // as an index, and `s.plates[0]` is taken to be the web. The first stress of a row belongs to
    // edge A, the second to edge B.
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
        // Equal edge stresses count as a maximum at A.
        p.maxAtA = p.sigmaA >= p.sigmaB;
        p.sigmaMax = std::max(p.sigmaA, p.sigmaB);
        p.sigmaMin = std::min(p.sigmaA, p.sigmaB);
        p.compressed = p.sigmaMax > 0;
        // Dividing only when σmax > 0 rules out a zero divisor and keeps ψ at or below 1. Edges of
        // 200 and -100 give ψ = -0.5; edges of 100 and -150 give -1.5, which sets the flag below.
        if (p.compressed) p.psi = p.sigmaMin / p.sigmaMax;
        p.psiBelowMinusOne = p.psi < -1;
    }
    PlateCalc& web = s.plates[0];
    // The web's stress ratio in λd (5.6.3-6): the web restrains the flange's distortion, and its
    // stress gradient is what turns the half-wavelength of a column (ψ = 1) into that of a beam
    // (ψ = -1), as C.4.2-4 and C.4.3-1 of Appendix C have them.
    const double psiWeb = web.compressed ? web.psi : -1.0;
    // A plate wholly in tension is skipped here and in the next loop, so it keeps k = 0, has no
    // strip and counts at full width.
    for (PlateCalc& p : s.plates) {
        if (!p.compressed) continue;
        PlateK k;
        switch (p.kind) {
        case PlateKind::stiffened: k = stiffenedK(p.psi); break;
        case PlateKind::partiallyStiffened:
            p.partial = kPartiallyStiffened(dm.b, dm.a, dm.t, dm.h, p.psi, psiWeb, d.restraintLength, p.maxAtA);
            k = {p.partial->k, p.partial->branch};
            break;
        case PlateKind::unstiffened: k = unstiffenedK(p.psi, p.maxAtA); break;
        }
        p.k = k.k;
        p.kFormula = k.formula;
    }
    auto plateAt = [&](Plate pl) -> const PlateCalc& { return s.plates[static_cast<std::size_t>(pl)]; };
    for (PlateCalc& p : s.plates) {
        if (!p.compressed) continue;
        bool neighbourInTension = false;
        switch (p.plate) {
        case Plate::web:
            // Neighbours on both edges: the one on the edge with the larger compression.
            p.neighbour = p.maxAtA ? Plate::topFlange : Plate::bottomFlange;
            // `neighbourInTension` can stay false for the web. The chosen flange meets it at the
            // edge where the web has its σmax > 0 and shares that corner's stress, so that flange
            // is compressed too and has its k.
            p.c = dm.b;
            break;
        case Plate::topFlange:
        case Plate::bottomFlange:
            p.neighbour = Plate::web;
            p.c = dm.h;
            // A flange can be compressed at its lip while the web is in tension throughout. The
            // web's k is then still 0, so the case is passed on as a flag of its own.
            neighbourInTension = !plateAt(Plate::web).compressed;
            break;
        case Plate::topLip:
        case Plate::bottomLip:
            p.neighbour = p.plate == Plate::topLip ? Plate::topFlange : Plate::bottomFlange;
            p.c = dm.b;
            neighbourInTension = !plateAt(p.neighbour).compressed;
            break;
        }
        // Valid only because the loop above has finished for every plate; the flange's neighbour
        // is the web and the web's is a flange, so one combined loop would read a k not yet set.
        p.kc = plateAt(p.neighbour).k;
        p.k1 = plateGroupK1(p.kind, p.width, p.c, p.k, p.kc, neighbourInTension);
        p.width5 = effectiveWidth(p.kind, p.width, dm.t, p.psi, p.k, p.k1.k1, p.sigmaMax, p.maxAtA);
        finite(p.width5.be);
        if (!p.width5.fullyEffective()) {
            // The lost part is measured from the more compressed edge, so it is mirrored when that
            // edge is B. For a width of 60 with 25 to 45 lost, the strip runs from 25 to 45 from A
            // when the maximum is at A, and from 15 to 35 when it is at B.
            const double from = p.maxAtA ? p.width5.lostFrom : p.width - p.width5.lostTo;
            const double to = p.maxAtA ? p.width5.lostTo : p.width - p.width5.lostFrom;
            // For the web and the top lip the coordinate falls as the distance from A grows, so
            // the first end of their strip is the larger one: with h = 200, the stretch 25 to 45
            // becomes 75 and 55.
            p.strip = Strip{p.plate, alongPlate(d, p.plate, from), alongPlate(d, p.plate, to)};
        }
    }
}

// Needs mx and my set. The effective widths come from gross-section stresses in a single pass; the
// stresses on the reduced section are not fed back into the widths.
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
    // Starting below zero lets the first corner be taken even when every stress is zero. On equal
    // stresses the earlier corner in kCorners stays.
    s.strength = -1;
    for (Corner c : kCorners) {
        // The moduli carry no side, so the corner's position supplies the sign and compression
        // stays positive as in grossStress. A web corner has x = 0 and falls on the negative side.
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
    // The rods support the purlin only in the roof plane, so Mx is taken over the full span
    // whatever their number. With qy = 1.2 kN/m, L = 6 m and no point load this is 1.2·36/8 = 5.4
    // kN·m.
    double mx = c.qy * L2 / 8 + c.py * L / 4;
    double my = 0;
    // With one rod the purlin is a two-span beam in the roof plane, and q(L/2)²/8 = qL²/32 is the
    // hogging moment over the rod, hence the minus. With two rods it has three spans of L/3, and
    // the middle one carries 0.025·q(L/3)² = qL²/360 at its centre.
    switch (d.input.sagRods) {
    case 0: my = c.qx * L2 / 8 + c.px * L / 4; break;
    case 1: my = -c.qx * L2 / 32; break;  // at the rod; a midspan point load goes into the rod
    default: my = c.qx * L2 / 360 + 0.175 * c.px * L / 3; break;
    }
    s.mx = finite(mx * 1e6);
    s.my = finite(my * 1e6);
    s.mxKNm = s.mx / 1e6;
    s.myKNm = s.my / 1e6;
    return s;
}

// For two rods only. Mx is that of the simple span at its third point, qL²/9 and PL/6. My is the
// hogging moment over an inner support of three equal spans, 0.1·q(L/3)² = qL²/90, plus
// 0.075·P·L/3 from a point load in the middle span.
DesignSection atRod(const Design& d, const Combination& c) {
    const double L = d.input.span, L2 = L * L;
    DesignSection s;
    s.combination = c.index;
    s.atSagRod = true;
    s.mx = finite((c.qy * L2 / 9 + c.py * L / 6) * 1e6);
    s.my = finite(-(c.qx * L2 / 90 + 0.075 * c.px * L / 3) * 1e6);
    s.mxKNm = s.mx / 1e6;
    s.myKNm = s.my / 1e6;
    return s;
}

// One check judged by the helper every code shares, with its clause.
int judged(Design& d, const CheckSpec& described, int combination, std::optional<double> value, double limit,
           const char* clause, std::string note = {}) {
    // The shared helper's result is assigned to the base part of the Check only, leaving the
    // members that Check adds to be set afterwards. The index returned stays good while checks are
    // appended, so callers store it instead of a pointer.
    Check c;
    static_cast<DesignCheck&>(c) = judge(described, combination, value, limit, std::move(note));
    c.clause = clause;
    d.checks.push_back(std::move(c));
    return static_cast<int>(d.checks.size()) - 1;
}

void stabilityCoefficients(Check& c, const PhiB& p) {
    c.phiBx = p.phi;
    if (p.reduced) c.phiBxPrime = p.phiPrime;
}

// Every check, in the order the report states them: the strength of the combinations shown in
// full and then of the others, shear; lateral stability; slenderness; deflection. Then the
// verdict of them all.
void judgeAll(Design& d) {
    // Each section's strength, shear twice, stability per combination, suction, slenderness twice
    // and deflection twice at most.
    d.checks.reserve(d.results.size() * 3 + 7);
    const double f = d.steel.f;
    // `combo` is a position counted from 0, whereas `index` is the number counted from 1 that
    // names the combination in the report.
    auto comboIndex = [&](const CombinationResult& r) { return d.loads.combinations[r.combo].index; };
    auto strength = [&](DesignSection& s) {
        const std::string name = sectionName(s) + "强度";
        s.check = judged(d, {s.atSagRod ? "strength_rod" : "strength", name, kStrengthStress}, s.combination, s.strength,
                         f, "9.2.1-1");
    };
    // Copies the effective section into the design's list, so the order of these calls is the
    // order in which the report states them.
    auto inFull = [&](DesignSection& s) {
        s.inFull = true;
        d.effective.push_back({s.combination, s.atSagRod, s.effective});
    };
    // The midspan section in full (its effective section serves the stability check too); the
    // section at the sag rods in full only where it is the worse of the two.
    auto shown = [&](CombinationResult& r) {
        DesignSection& mid = r.sections.front();
        inFull(mid);
        strength(mid);
        for (std::size_t i = 1; i < r.sections.size(); ++i) {
            // Strictly worse is required, so on equal strength only the midspan section is shown
            // in full.
            if (r.sections[i].strength > mid.strength) inFull(r.sections[i]);
            strength(r.sections[i]);
        }
    };
    if (d.gravityShown >= 0) shown(d.results[d.gravityShown]);
    if (d.upliftShown >= 0) shown(d.results[d.upliftShown]);
    for (int i = 0; i < static_cast<int>(d.results.size()); ++i) {
        // The combinations shown in full were judged above; skipping them keeps each section to
        // one strength check.
        if (i == d.gravityShown || i == d.upliftShown) continue;
        for (DesignSection& s : d.results[i].sections) strength(s);
    }
    const int shearCombination = comboIndex(d.results[d.shearIndex]);
    d.shearCheck = judged(d, {"strength_shear", "支座处腹板剪应力", kStrengthStress}, shearCombination, d.shearStress,
                          d.steel.fv, "5.3.1-2");
    d.shearBucklingCheck = judged(d, {"stability_web_shear", "腹板平均剪应力(剪切屈曲)", kStabilityStress},
                                  shearCombination, d.shearAverage, d.shearCritical, "5.3.2");

    // `phiGravity` exists only if some combination is not uplift and the sheeting does not
    // restrain the flange. The first condition also means `gravityShown` is a valid index in here.
    if (d.phiGravity) {
        auto stability = [&](CombinationResult& r) {
            const std::string name = combinationName(comboIndex(r)) + "檩条稳定";
            r.stabilityCheck = judged(d, {"stability", name, kStabilityStress}, comboIndex(r), r.stability, f, "9.2.1-2");
            stabilityCoefficients(d.checks[r.stabilityCheck], *d.phiGravity);
        };
        stability(d.results[d.gravityShown]);
        for (int i = 0; i < static_cast<int>(d.results.size()); ++i)
            if (i != d.gravityShown && d.results[i].hasStability) stability(d.results[i]);
    }
    // An uplift combination exists here, which is exactly when computeDesign fills `phiSuction`,
    // so the dereference below holds.
    if (d.upliftShown >= 0) {
        CombinationResult& r = d.results[d.upliftShown];
        r.suctionCheck = judged(d, {"suction", "风吸力作用下下翼缘稳定", kStabilityStress}, comboIndex(r), r.suction, f,
                                "9.2.1-3");
        stabilityCoefficients(d.checks[r.suctionCheck], *d.phiSuction);
    }

    // Combination 0 stands for none: slenderness, like deflection below, belongs to no numbered
    // load combination.
    d.slendernessXCheck =
        judged(d, {"slenderness_x", "长细比λx", kSlendernessRatio}, 0, d.lambdaX, d.slendernessLimit, "3.2.3");
    d.slendernessYCheck =
        judged(d, {"slenderness_y", "长细比λy", kSlendernessRatio}, 0, d.lambdaY, d.slendernessLimit, "3.2.3");

    auto deflection = [&](Deflection& def, const char* id, const char* name) {
        const CheckSpec described{id, name, kSpanOverDeflection};
        const double limit = d.input.deflectionLimit;
        // A zero deflection would make the ratio a division by zero, so the check is recorded
        // without a value and with a note instead.
        if (def.f == 0) {
            def.check = judged(d, described, 0, std::nullopt, limit, "9.1.10", "挠度为零");
        } else {
            // The ratio uses |f| because suction can lift the purlin: a span of 6000 mm with f =
            // -20 mm gives 300. The signed deflection is kept on the check separately.
            def.check = judged(d, described, 0, d.spanMm / std::fabs(def.f), limit, "9.1.10");
        }
        d.checks[def.check].deflection = def.f;
    };
    deflection(d.gravityDeflections[d.gravityDeflection], "deflection_gravity", "重力荷载标准组合下的挠度");
    if (d.suctionDeflection) deflection(*d.suctionDeflection, "deflection_wind", "风吸力标准组合下的挠度");

    // Must follow the last `judged` call, since the totals and the governing check are taken over
    // the finished list.
    Conclusion& c = d.conclusion;
    c.total = static_cast<int>(d.checks.size());
    for (const Check& k : d.checks) c.failed += !k.passes;
    c.allPass = c.failed == 0;
    const Check* governing = governingCheck(d.checks, [](const Check&) { return true; });
    // The helper's pointer refers into `d.checks`; turning it into an index keeps it meaningful
    // when the Design is copied or moved.
    c.governing = governing ? static_cast<int>(governing - d.checks.data()) : -1;
}

}  // namespace

const char* combinationNumeral(int index) {
    // `index` must lie between 0 and 7; 0 gives an empty numeral.
    static const char* const kNumeral[8] = {"", "一", "二", "三", "四", "五", "六", "七"};
    return kNumeral[index];
}

std::string combinationName(int index) { return kCombinationWord + std::string(combinationNumeral(index)); }

const char* sectionWord(const DesignSection& s) { return s.atSagRod ? "拉条处截面" : "跨中截面"; }

std::string sectionName(const DesignSection& s) { return combinationName(s.combination) + sectionWord(s); }

// Fills one Design record stage by stage, each stage reading fields set by earlier ones: steel and
// plate limits, gross section, loads, the sections of each combination, stability coefficients,
// the combinations to show, shear, slenderness and deflection. judgeAll comes last because it
// compares values and computes none of these stages again.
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
    PlateRatios& pr = d.ratios;
    pr.web = dm.h / dm.t;
    pr.flange = dm.b / dm.t;
    pr.lip = dm.a / dm.t;
    const double ht = pr.web, bt = pr.flange, at = pr.lip;
    pr.webLimit = maximumRatio(PlateKind::stiffened);
    pr.lipLimit = maximumRatio(PlateKind::unstiffened);
    require(ht <= pr.webLimit, "腹板宽厚比h/t=" + fixedText(ht, 2) + "超过表3.2.2加劲板件的最大宽厚比" +
                                   toText(pr.webLimit) + "。请调整檩条截面!");
    require(at <= pr.lipLimit, "卷边宽厚比a/t=" + fixedText(at, 2) + "超过表3.2.2非加劲板件的最大宽厚比" +
                                   toText(pr.lipLimit) + "。请调整檩条截面!");
    pr.lipMinimum = minimumLipRatio(bt);
    // This flag decides twice: here it selects the flange's limiting ratio, and in platesOf it
    // selects how the flange's k is found.
    d.lipAdequate = at >= pr.lipMinimum;
    // Recorded for the report only; exceeding the advised ratio does not stop the design.
    pr.lipBeyondAdvised = at > kAdvisedLipRatio;
    if (d.lipAdequate) {
        pr.flangeLimit = maximumRatio(PlateKind::partiallyStiffened);
        require(bt <= pr.flangeLimit, "翼缘宽厚比b/t=" + fixedText(bt, 2) + "超过表3.2.2部分加劲板件的最大宽厚比" +
                                          toText(pr.flangeLimit) + "。请调整檩条截面!");
    } else {
        pr.flangeLimit = maximumRatio(PlateKind::unstiffened);
        require(bt <= pr.flangeLimit, "卷边高厚比a/t=" + fixedText(at, 2) + "小于表5.6.7的最小值" +
                                          fixedText(pr.lipMinimum, 2) + ",翼缘应按非加劲板件计算,其宽厚比b/t=" +
                                          fixedText(bt, 2) + "超过表3.2.2非加劲板件的最大宽厚比" +
                                          toText(pr.flangeLimit) + "。请调整檩条截面!");
    }

    d.gross = grossSection(dm);
    // Later steps divide by several of these, so zero, negative, NaN and infinite values all stop
    // the design here.
    for (double v : {d.gross.area, d.gross.ix, d.gross.iy, d.gross.it, d.gross.iw, d.gross.e0, d.gross.sx})
        require(std::isfinite(v) && v > 0, kOutOfRange);
    d.halfHeight = dm.h / 2;
    d.lipSideArm = dm.b - d.gross.xc;
    d.tipArm = dm.h / 2 - dm.a;
    d.loads = buildLoads(input);
    d.spanMm = input.span * 1000;
    // A 6 m span with two rods gives 2000 mm. The length enters both λy and the k of a flange
    // stiffened by its lip.
    d.restraintLength = input.span * 1000 / (input.sagRods + 1);
    // Comes before the sign test, where a NaN would fail both comparisons and pass for no wind at
    // all.
    finite(d.loads.wk);
    d.wind = d.loads.wk < 0 ? WindSense::suction : d.loads.wk > 0 ? WindSense::pressure : WindSense::none;

    d.results.reserve(d.loads.combinations.size());
    for (const Combination& c : d.loads.combinations) {
        if (!c.applicable) continue;
        CombinationResult r;
        r.combo = c.index - 1;
        r.pointLoad = c.pointLoad > 0;
        r.sections.push_back(midspan(d, c));
        // With one rod no second section is needed, because the rod sits at midspan.
        if (input.sagRods == 2) r.sections.push_back(atRod(d, c));
        // The midspan Mx alone decides; a moment of exactly zero counts as gravity.
        r.uplift = r.sections.front().mx < 0;
        for (DesignSection& s : r.sections) sectionChecks(d, s);
        // Magnitudes are added, so a uniform load and a point load of opposite sign do not cancel.
        // With qy = 1.2 kN/m over 6 m and no point load the reaction is 3.6 kN, stored as 3600 N.
        r.shear = finite((std::fabs(c.qy) * input.span / 2 + std::fabs(c.py) / 2) * 1000);
        d.results.push_back(std::move(r));
    }

    const double fy = d.steel.fy, f = d.steel.f;
    const double spanMm = d.spanMm;
    bool anyGravity = false, anyUplift = false;
    // The conditional picks which of the two flags is assigned.
    for (const CombinationResult& r : d.results) (r.uplift ? anyUplift : anyGravity) = true;
    if (anyGravity && !input.sheetingRestrains)
        d.phiGravity = phiBx(d.gross.area, dm.h, d.gross.wx, d.gross.iy, d.gross.it, d.gross.iw, d.gross.radiusY,
                             spanMm, input.sagRods, false, fy);
    // Unlike the gravity case, restraint by the sheeting does not switch this off.
    if (anyUplift)
        d.phiSuction = phiBx(d.gross.area, dm.h, d.gross.wx, d.gross.iy, d.gross.it, d.gross.iw, d.gross.radiusY,
                             spanMm, input.sagRods, true, fy);
    for (const std::optional<PhiB>& p : {d.phiGravity, d.phiSuction})
        if (p) require(std::isfinite(p->used()) && p->used() > 0, "整体稳定系数φbx不大于零,无法进行稳定计算。请检查檩条截面和跨度数据!");
    // Row 1 gives the smaller φbx than row 2 for every rod count once ζ ≥ 0.005, which the
    // warping term 4Iω/(h²Iy) of a lipped channel alone exceeds a hundredfold.
    d.uniformRowSafe = d.phiGravity && d.phiGravity->zeta >= 0.005;

    for (CombinationResult& r : d.results) {
        for (const DesignSection& s : r.sections) r.utilisation = std::max(r.utilisation, s.strength / f);
        const DesignSection& mid = r.sections.front();
        if (!r.uplift && d.phiGravity) {
            r.hasStability = true;
            const double phi = d.phiGravity->used();
            r.stability = -1;
            // Mx is not negative here, so the top corners are the compressed ones. My adds at one
            // and subtracts at the other, so the larger result is not negative and replaces the
            // starting -1.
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
            r.suctionMoment = std::fabs(mid.mx);
            // Uses the gross section modulus and Mx alone, unlike the gravity check above, which
            // takes the effective section and adds My.
            r.suction = finite(r.suctionMoment / (kSuctionStabilityFactor * d.phiSuction->used() * d.gross.wx));
            r.utilisation = std::max(r.utilisation, r.suction / f);
        }
    }
    // A separate loop, because utilisation must be final for all results before they are compared.
    // The reference selects the uplift or the gravity slot, and on a tie the earlier combination
    // stays.
    for (int i = 0; i < static_cast<int>(d.results.size()); ++i) {
        int& shown = d.results[i].uplift ? d.upliftShown : d.gravityShown;
        if (shown < 0 || d.results[i].utilisation > d.results[shown].utilisation) shown = i;
        if (d.shearIndex < 0 || d.results[i].shear > d.results[d.shearIndex].shear) d.shearIndex = i;
    }

    // Shear at the support (5.3.1-2) and the web's average shear against buckling (5.3.2).
    const double V = d.results[d.shearIndex].shear;
    d.shearLoad = std::fabs(d.loads.combinations[d.results[d.shearIndex].combo].qy);
    d.shearKN = V / 1000;
    d.shearStress = finite(V * d.gross.sx / (d.gross.ix * dm.t));
    // Each corner takes 3t off the web, the inner radius 2t plus the thickness. For h = 200 and t
    // = 2.5 this leaves 185 mm and a ratio of 74. The shape check above requires h > 6t, so the
    // divisions below do not meet zero.
    d.webHeight = dm.h - 6 * dm.t;
    d.webRatio = d.webHeight / dm.t;
    const double ratio = d.webRatio;
    d.shearSlenderness = 100 * std::sqrt(235 / fy);
    d.shearSlender = ratio >= d.shearSlenderness;
    // The two formulas meet at the limit: for fy = 235 and a ratio of 100 both give 85.5 N/mm². A
    // ratio of 74 takes the second and gives about 115.5.
    d.shearCritical = d.shearSlender ? 855000 / (ratio * ratio) : 8550 / ratio * std::sqrt(fy / 235);
    d.shearAverage = finite(V / (d.webHeight * dm.t));

    // Table 3.2.3: the purlin as a strut of the roof bracing.
    d.lambdaX = finite(spanMm / d.gross.radiusX);
    // The rods shorten the length about the y axis only; λx uses the full span.
    d.lambdaY = finite(d.restraintLength / d.gross.radiusY);
    d.slendernessLimit = kSlendernessLimit;

    // Deflection perpendicular to the roof, characteristic combinations, gross section (3.1.8).
    const double a = input.spacing, co = std::cos(d.loads.alpha);
    // Loads per area times the purlin spacing give line loads in kN/m. W already acts
    // perpendicular to the roof, so only the others are later multiplied by the cosine of the
    // slope.
    const double G = input.dead * a, R = d.loads.roof * a, D = input.dust * a, W = d.loads.wk * a;
    const std::string roofShort = d.loads.snowGoverns ? "雪" : "活";
    const double share = 1.0;  // the leading load, and the dead load, in full
    // The factor of a variable load in a characteristic combination, and its name in the title.
    auto factor = [&](Variable v, Variable leading) {
        return v == leading ? share : v == Variable::roof ? kPsiRoof : v == Variable::dust ? kPsiDust : kPsiWind;
    };
    auto name = [&](Variable v) { return v == Variable::roof ? roofShort : std::string(v == Variable::dust ? "积灰" : "风"); };
    // 1 kN/m equals 1 N/mm, so qk needs no conversion beside mm and N/mm². The sign of qk passes
    // to the result, negative meaning upward.
    auto bending = [&](double qk) { return finite(5 * qk * std::pow(spanMm, 4) / (384 * kElasticModulus * d.gross.ix)); };
    auto deflection = [&](Variable leading, bool withWind) {
        // The leading load first, then the others in the order roof, dust, wind.
        std::vector<Variable> order{leading};
        for (Variable v : {Variable::roof, Variable::dust, Variable::wind})
            if (v != leading && (v != Variable::wind || withWind)) order.push_back(v);
        std::string title = "<";
        title += fixedText(share, 1);
        title += "恒";
        double gravity = G;
        for (Variable v : order) {
            title += '+';
            title += fixedText(factor(v, leading), 1);
            title += name(v);
            // Wind is named in the title but left out of this sum; it is added after the
            // projection onto the roof's normal.
            if (v == Variable::roof) gravity = gravity + factor(v, leading) * R;
            if (v == Variable::dust) gravity = gravity + factor(v, leading) * D;
        }
        title += ">";
        double qk = gravity * co;
        if (withWind) qk = qk + factor(Variable::wind, leading) * W;
        return Deflection{std::move(title), leading, withWind, qk, bending(qk)};
    };
    // These two are added whatever the wind, so the list is not empty when the largest is sought
    // below.
    d.gravityDeflections.push_back(deflection(Variable::roof, false));
    d.gravityDeflections.push_back(deflection(Variable::dust, false));
    if (d.wind == WindSense::pressure) {
        d.gravityDeflections.push_back(deflection(Variable::roof, true));
        d.gravityDeflections.push_back(deflection(Variable::wind, true));
        d.gravityDeflections.push_back(deflection(Variable::dust, true));
    } else if (d.wind == WindSense::suction) {
        // Under suction only the dead load stays with the wind: the roof loads would hold it down.
        const double qk = G * co + W;
        std::string title = "<";
        title += fixedText(share, 1);
        title += "恒+";
        title += fixedText(share, 1);
        title += "风(吸力)>";
        // W is negative here. Where it outweighs the dead load, qk and the deflection are negative
        // too.
        d.suctionDeflection = Deflection{std::move(title), Variable::wind, true, qk, bending(qk)};
    }
    d.gravityDeflection = 0;
    // Comparing qk is enough, since span and stiffness are the same for all and f is proportional
    // to qk.
    for (int i = 1; i < static_cast<int>(d.gravityDeflections.size()); ++i)
        if (d.gravityDeflections[i].qk > d.gravityDeflections[d.gravityDeflection].qk) d.gravityDeflection = i;

    judgeAll(d);
    return d;
}

}  // namespace morvane::gbt50018
