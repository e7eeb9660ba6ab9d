/*
 * Looks up the design strengths of the steel and builds the load combinations of a purlin.
 * buildLoads first settles the characteristic loads (wind, governing roof load, construction
 * load), then fills each combination with factored line loads and a printable title, then rules
 * out those that the wind's sign makes pointless, and last resolves every one along and across the
 * roof slope. The resolving loop reads only the terms, the wind and the point load, so these must
 * be set before it. Combinations marked as not applicable still hold their terms and resultants,
 * so a user of them has to test the applicable flag.
 */
#include "morvane/gbt50018/loads.h"

#include "common/numtext.h"

#include <cmath>
#include <numbers>

namespace morvane::gbt50018 {

std::optional<Material> material(Steel steel, double t) {
    // Written as negated comparisons so that a NaN thickness is refused too. Both ends are
    // accepted, and exactly 16 mm still belongs to the thin row.
    if (!(t >= 2) || !(t <= 20)) return std::nullopt;
    const bool thin = t <= 16;
    Material m;
    m.thicknessRange = thin ? "2mm≤t≤16mm" : "16mm<t≤20mm";
    if (steel == Steel::Q235) {
        m.grade = "Q235";
        m.fy = thin ? 235 : 225;
        m.f = thin ? 205 : 195;
        m.fv = thin ? 120 : 115;
    } else {
        m.grade = "Q355";
        m.fromQ345 = true;
        m.fy = thin ? 355 : 345;
        m.f = thin ? 300 : 290;
        m.fv = thin ? 175 : 170;
    }
    return m;
}

namespace {

Term term(const char* name, const char* symbol, std::string factorText, double factor, double characteristic,
          double spacing) {
    return {name, symbol, std::move(factorText), factor, characteristic, factor * characteristic * spacing};
}

// A partial factor as the report prints it, to one decimal ("1.0", "1.5").
std::string shown(double factor) { return common::fixedText(factor, 1); }

}  // namespace

Loads buildLoads(const Input& in) {
    Loads L;
    L.alpha = std::atan(in.slope);
    L.alphaDeg = L.alpha * 180 / std::numbers::pi;
    // The wind keeps the sign of the shape factor, and that sign alone decides between the suction
    // and pressure cases below.
    L.wk = kBetaPurlin * in.shapeFactor * in.heightFactor * in.windPressure;
    // With equal snow and live load the live load is taken, which changes the names and symbols
    // but not the value.
    L.snowGoverns = in.snow > in.live;
    L.roof = L.snowGoverns ? in.snow : in.live;
    L.constructionRaised = in.construction < 1.0;
    L.construction = L.constructionRaised ? 1.0 : in.construction;

    const double a = in.spacing;
    const char* roofName = L.snowGoverns ? "雪荷载" : "活载";
    const char* roofSymbol = L.snowGoverns ? "qS" : "qL";
    const char* roofShort = L.snowGoverns ? "雪" : "活";
    const bool suction = L.wk < 0;
    const bool noWind = L.wk == 0;
    const double psiDustQ = kPsiDust * kGammaQ;
    const double psiRoofQ = kPsiRoof * kGammaQ;
    const double psiWindQ = kPsiWind * kGammaQ;
    // The factors as printed: the leading load's γ, an accompanying one's ψc*γ.
    const std::string G = shown(kGammaG), G0 = shown(kGammaGFavourable), Q = shown(kGammaQ);
    // Accompanying factors are printed as products because one decimal could not show their value:
    // 0.9 × 1.5 is 1.35.
    const std::string dustQ = shown(kPsiDust) + "*" + Q, roofQ = shown(kPsiRoof) + "*" + Q,
                      windQ = shown(kPsiWind) + "*" + Q;

    auto dead = [&](double gamma, const std::string& text) { return term("恒载", "qD", text, gamma, in.dead, a); };
    auto roof = [&](double factor, const std::string& text) { return term(roofName, roofSymbol, text, factor, L.roof, a); };
    auto dust = [&](double factor, const std::string& text) { return term("积灰荷载", "qA", text, factor, in.dust, a); };
    auto wind = [&](double factor, const std::string& text) { return term("风荷载", "wk", text, factor, L.wk, a); };

    for (int i = 0; i < static_cast<int>(L.combinations.size()); ++i) {
        Combination& c = L.combinations[i];
        c.index = i + 1;
        c.applicable = true;
        c.gammaG = kGammaG;
    }
    // The vertical array has room for three terms and no bound is checked here, so a combination
    // with a fourth needs a larger array. The wind is kept apart since it does not act vertically.
    auto set = [&](Combination& c, std::initializer_list<Term> terms) {
        c.verticalCount = 0;
        for (const Term& t : terms) c.vertical[c.verticalCount++] = t;
    };
    const std::string r = roofShort;

    Combination& c1 = L.combinations[0];
    c1.title = "<" + G + "恒+" + Q + r + "+" + dustQ + "积灰>";
    set(c1, {dead(kGammaG, G), roof(kGammaQ, Q), dust(psiDustQ, dustQ)});

    Combination& c2 = L.combinations[1];
    c2.title = "<" + G + "恒+" + Q + "积灰+" + roofQ + r + ">";
    set(c2, {dead(kGammaG, G), dust(kGammaQ, Q), roof(psiRoofQ, roofQ)});

    Combination& c3 = L.combinations[2];
    if (suction) {
        // Under suction the dead load holds the roof down, so it takes the favourable 1.0 instead
        // of 1.3, and gammaG, set to 1.3 in the loop above, is changed to match. Roof load and
        // dust are left out for the same reason.
        c3.gammaG = kGammaGFavourable;
        c3.title = "<" + G0 + "恒+" + Q + "风(吸力)>";
        set(c3, {dead(kGammaGFavourable, G0)});
        c3.windSuction = true;
    } else {
        c3.title = "<" + G + "恒+" + Q + "风>";
        set(c3, {dead(kGammaG, G)});
    }
    c3.wind = wind(kGammaQ, Q);

    Combination& c4 = L.combinations[3];
    c4.title = "<" + G + "恒+" + Q + r + "+" + dustQ + "积灰+" + windQ + "风>";
    set(c4, {dead(kGammaG, G), roof(kGammaQ, Q), dust(psiDustQ, dustQ)});
    c4.wind = wind(psiWindQ, windQ);

    Combination& c5 = L.combinations[4];
    c5.title = "<" + G + "恒+" + Q + "风+" + roofQ + r + "+" + dustQ + "积灰>";
    set(c5, {dead(kGammaG, G), roof(psiRoofQ, roofQ), dust(psiDustQ, dustQ)});
    c5.wind = wind(kGammaQ, Q);

    Combination& c6 = L.combinations[5];
    c6.title = "<" + G + "恒+" + Q + "施工检修集中荷载>";
    set(c6, {dead(kGammaG, G)});
    // A concentrated force in kN, so unlike the line loads it is not multiplied by the spacing.
    c6.pointLoad = kGammaQ * L.construction;

    Combination& c7 = L.combinations[6];
    c7.title = "<" + G + "恒+" + Q + "积灰+" + roofQ + r + "+" + windQ + "风>";
    set(c7, {dead(kGammaG, G), dust(kGammaQ, Q), roof(psiRoofQ, roofQ)});
    c7.wind = wind(psiWindQ, windQ);

    // Without wind, combinations 4, 5 and 7 would add nothing to the gravity cases and 3 would be
    // dead load alone. Under suction 3 stays, being the uplift case.
    if (noWind) {
        for (Combination* c : {&c3, &c4, &c5, &c7}) {
            c->applicable = false;
            c->reason = "风荷载为零,本组合不计算";
        }
    } else if (suction) {
        c4.applicable = false;
        c4.reason = "风荷载为吸力,对屋面重力荷载起有利作用,不参与组合(即组合一),本组合不计算";
        c5.applicable = false;
        c5.reason = "风荷载为吸力,屋面可变荷载对风吸力起有利作用,不参与组合(即组合三),本组合不计算";
        c7.applicable = false;
        c7.reason = "风荷载为吸力,对屋面重力荷载起有利作用,不参与组合(即组合二),本组合不计算";
    }

    const double s = std::sin(L.alpha), co = std::cos(L.alpha);
    for (Combination& c : L.combinations) {
        c.q = 0;
        for (int k = 0; k < c.verticalCount; ++k) c.q += c.vertical[k].value;
        c.qx = c.q * s;
        // The wind is already perpendicular to the roof, so it joins qy unresolved and never
        // enters q or qx. With a dead load of 0.45 kN/m, slope 0.1 and wind of -1.125 kN/m, qy =
        // 0.45 × 0.995 - 1.125 = -0.677, a net uplift.
        c.qy = c.q * co + (c.wind ? c.wind->value : 0.0);
        c.px = c.pointLoad * s;
        c.py = c.pointLoad * co;
    }
    return L;
}

}  // namespace morvane::gbt50018
