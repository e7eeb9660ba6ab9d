// Loads of a purlin design under GB/T 50018-2025: the design strengths of the steel (4.2.1), the
// wind on the purlin (GB 51022-2015 4.2.1) and the six load combinations, built as GB 55001-2021
// builds a basic combination, with the combination rules of GB 51022-2015 4.5.1.
#pragma once

#include "morvane/gbt50018/gbt50018.h"

#include <array>
#include <optional>
#include <string>

namespace morvane::gbt50018 {

// Table 4.2.1; nothing below t = 2 mm or above 20 mm (the table has no row there).
std::optional<Material> material(Steel steel, double t);

inline constexpr double kGammaG = 1.3;          // permanent load, unfavourable
inline constexpr double kGammaGFavourable = 1.0;  // every wind suction case (3.1.7)
inline constexpr double kGammaQ = 1.5;          // variable loads, wind among them
inline constexpr double kPsiRoof = 0.7;         // roof live load or snow accompanying
inline constexpr double kPsiDust = 0.9;         // dust accompanying
inline constexpr double kPsiWind = 0.6;         // wind accompanying
inline constexpr double kBetaPurlin = 1.5;      // GB 51022-2015 4.2.1, purlins

// One line load of a combination: factor × characteristic value × spacing, kN/m.
struct Term {
    const char* name = "";    // "恒载" ...
    const char* symbol = "";  // "qD" ...
    std::string factorText;   // the factor as printed, from the constants it is made of ("0.9*1.5")
    double factor = 0;
    double characteristic = 0;  // kN/m² (the wind: wk)
    double value = 0;           // kN/m
};

struct Combination {
    int index = 0;  // 1..6
    bool applicable = false;
    std::string title;   // "<1.3恒+1.5活+0.9*1.5积灰>"
    const char* reason = "";  // why a combination is not made
    std::array<Term, 3> vertical{};  // gravity line loads
    int verticalCount = 0;
    std::optional<Term> wind;  // perpendicular to the roof, negative: suction
    double gammaG = 0;
    double q = 0;    // vertical line load, kN/m
    double qx = 0;   // parallel to the roof, kN/m
    double qy = 0;   // perpendicular to the roof (with the wind), kN/m
    double pointLoad = 0;  // design point load at midspan, vertical, kN
    double px = 0, py = 0;
    bool windSuction = false;
};

struct Loads {
    double alpha = 0;     // roof angle, rad
    double alphaDeg = 0;  // degrees
    double wk = 0;        // wind, kN/m², perpendicular to the roof
    bool snowGoverns = false;  // the roof load is the snow (larger than the live load)
    double roof = 0;      // max(live, snow), kN/m²
    double construction = 0;  // characteristic point load, kN (at least 1.0)
    bool constructionRaised = false;
    // Each variable load takes its turn as the leading one, the others accompanying with their ψc
    // (GB 55001-2021, GB 51022-2015 4.5.2): the roof load (1) and the dust (2) without wind, the
    // wind alone (3), then with every variable load the roof load (4), the wind (5) and the dust
    // (7) leading; the construction point load with the dead load only (6). The numbers are the
    // report's and the checks' names, so the dust leading with wind, made last, is the seventh.
    std::array<Combination, 7> combinations{};
};
Loads buildLoads(const Input& in);

}  // namespace morvane::gbt50018
