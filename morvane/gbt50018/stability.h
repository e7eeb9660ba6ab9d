// The overall stability coefficient of a simply supported purlin bent about its axis of
// symmetry, GB/T 50018-2025 B.2.1, on the gross section.
#pragma once

namespace morvane::gbt50018 {

// Table B.2.1, row 1 (uniform load over the span), by the number of equally spaced lateral
// restraints in the span: none, one at midspan, two or more (μb 1.00 / 0.50 / 0.33).
struct RestraintRow {
    double mub;
    double xi1;
    double xi2;
};
RestraintRow restraintRow(int sagRods);

struct PhiB {
    RestraintRow row{};
    double l0 = 0;       // μb·l, mm
    double lambdaY = 0;  // l0/iy
    bool awayFromShearCentre = false;  // the load leaves the shear centre (suction), else points to it
    double ea = 0;       // load point to shear centre: -h/2 toward it (gravity on the top flange), +h/2 away (suction)
    double eta = 0;      // B.2.1-2
    double zeta = 0;     // B.2.1-3
    double phi = 0;      // B.2.1-1
    double phiPrime = 0; // B.2.1-5, when φbx > 0.7
    bool reduced = false;
    double used() const { return reduced ? phiPrime : phi; }
};

// A, h, Wx (gross, compression edge), Iy, It, Iω and iy of the gross section; span in mm.
PhiB phiBx(double area, double h, double wx, double iy, double it, double iw, double radiusY, double spanMm,
           int sagRods, bool loadAwayFromShearCentre, double fy);

}  // namespace morvane::gbt50018
