#include "morvane/gbt50018/stability.h"

#include <algorithm>
#include <cmath>

namespace morvane::gbt50018 {

RestraintRow restraintRow(int sagRods) {
    switch (std::clamp(sagRods, 0, 2)) {
    case 0: return {1.00, 1.13, 0.46};
    case 1: return {0.50, 1.35, 0.14};
    default: return {0.33, 1.37, 0.06};
    }
}

PhiB phiBx(double area, double h, double wx, double iy, double it, double iw, double radiusY, double spanMm,
           int sagRods, bool loadAwayFromShearCentre, double fy) {
    PhiB r;
    r.row = restraintRow(sagRods);
    r.l0 = r.row.mub * spanMm;
    r.lambdaY = r.l0 / radiusY;
    r.awayFromShearCentre = loadAwayFromShearCentre;
    r.ea = loadAwayFromShearCentre ? h / 2 : -h / 2;
    r.eta = 2 * r.row.xi2 * r.ea / h;
    r.zeta = 4 * iw / (h * h * iy) + 0.156 * it / iy * (r.l0 / h) * (r.l0 / h);
    r.phi = 4320 * area * h / (r.lambdaY * r.lambdaY * wx) * r.row.xi1 * (std::sqrt(r.eta * r.eta + r.zeta) + r.eta) *
            (235 / fy);
    if (r.phi > 0.7) {
        r.reduced = true;
        r.phiPrime = 1.091 - 0.274 / r.phi;
    }
    return r;
}

}  // namespace morvane::gbt50018
