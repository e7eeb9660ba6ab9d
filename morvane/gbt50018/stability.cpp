/*
 * Turns the restraint row for the sag rods into an effective length and slenderness, then combines
 * them with the load position and section stiffness into the stability coefficient, keeping every
 * intermediate value in the result.
 */
#include "morvane/gbt50018/stability.h"

#include "morvane/core/lateral_restraint.h"

#include <algorithm>
#include <cmath>

namespace morvane::gbt50018 {

RestraintRow restraintRow(int sagRods) {
    const LateralRestraint& r = lateralRestraint(sagRods);
    return {r.mub, r.uniform.xi1, r.uniform.xi2};
}

PhiB phiBx(double area, double h, double wx, double iy, double it, double iw, double radiusY, double spanMm,
           int sagRods, bool loadAwayFromShearCentre, double fy) {
    PhiB r;
    r.row = restraintRow(sagRods);
    r.l0 = r.row.mub * spanMm;
    r.lambdaY = r.l0 / radiusY;
    r.awayFromShearCentre = loadAwayFromShearCentre;
    r.ea = loadAwayFromShearCentre ? h / 2 : -h / 2;
    // With ea at plus or minus h/2, eta reduces to plus or minus xi2.
    r.eta = 2 * r.row.xi2 * r.ea / h;
    r.zeta = 4 * iw / (h * h * iy) + 0.156 * it / iy * (r.l0 / h) * (r.l0 / h);
    // A positive zeta makes the root larger than |eta|, so the bracket stays positive even when
    // eta is negative.
    r.phi = 4320 * area * h / (r.lambdaY * r.lambdaY * wx) * r.row.xi1 * (std::sqrt(r.eta * r.eta + r.zeta) + r.eta) *
            (235 / fy);
    // phi keeps its unreduced value and used() picks between the two: 1.0 becomes 0.817, while
    // just above 0.7 the result is about 0.6996, so the switch is nearly seamless.
    if (r.phi > 0.7) {
        r.reduced = true;
        r.phiPrime = 1.091 - 0.274 / r.phi;
    }
    return r;
}

}  // namespace morvane::gbt50018
