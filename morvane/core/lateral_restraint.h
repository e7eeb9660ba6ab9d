// What a purlin's sag rods give its lateral stability, by their number (0, 1 or 2 evenly spaced;
// more count as two), the same under every code: the effective-length factor μb and the
// coefficients ξ1, ξ2 (ζ1, ζ2 in the older codes' words) and ζ3 of a simply supported beam under
// a uniform load and under a point load at midspan.
#pragma once

#include <algorithm>
#include <array>

namespace morvane {

struct StabilityCoefficients {
    double xi1, xi2;
    float xi3;  // 32-bit where the older codes keep it
};

struct LateralRestraint {
    double mub;
    StabilityCoefficients uniform;
    StabilityCoefficients pointLoad;
};

inline constexpr std::array<LateralRestraint, 3> kLateralRestraints{{
    {1.0, {1.13, 0.46, 0.53f}, {1.37, 0.55, 0.41f}},
    {0.5, {1.35, 0.14, 0.83f}, {1.83, 0, 0.94f}},
    {0.33, {1.37, 0.06, 0.88f}, {1.68, 0.08, 0.80f}},
}};

constexpr const LateralRestraint& lateralRestraint(int sagRods) {
    return kLateralRestraints[static_cast<std::size_t>(std::clamp(sagRods, 0, 2))];
}

}  // namespace morvane
