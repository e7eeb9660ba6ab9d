// The working record of a CECS102:98 or GBJ18-87 run: the window's record with the section
// properties, effective widths and coefficients the procedures write as they go. Widths are part
// of the behaviour, as in the window's record.
//
// Engineering symbols that are not valid C++ identifiers are written in ASCII:
//   mub = μb, zeta1 = ζ1, zeta2 = ζ2, zeta3 = ζ3.
#pragma once

#include "morvane/core/design_input.h"

#include <array>
#include <cstdint>

namespace morvane {

// Section properties of the lipped channel, in declaration order.
struct SectionProperties {
    double centerx = 0;  // mm, centroid from the web centre line toward the lips, full precision
    float centery = 0;   // mm, centroid above mid-height, full precision (32-bit)
    double area = 0;     // mm², floor2
    double ix = 0;       // mm⁴, principal, floored to a whole number
    double iy = 0;       // mm⁴, principal, floored
    double ixy = 0;      // mm⁴, principal product, floored
    double ix1 = 0;      // mm⁴, centroidal x, full precision
    double iy1 = 0;      // mm⁴, centroidal y, full precision
    double ixy1 = 0;     // mm⁴, centroidal product, full precision
    float z0 = 0;        // mm, simple centroid distance from the web, floor2 in 32-bit
    double it = 0;       // mm⁴, torsion constant, floored
    double iw = 0;       // mm⁶, warping constant, floored
    double d = 0;        // mm, web centre line to shear centre, floor2
    double e0 = 0;       // mm, shear centre to centroid, floor2(d + z0) of the rounded values
    double uy = 0;       // mm⁵, asymmetry constant, floored
};

// Line loads of the six load combinations of one run. Index 1..6 as in the report (index 0
// unused). Combinations one to five are 32-bit; six is 64-bit and is handed on as 32-bit.
struct CombinationLoads {
    std::array<float, 7> qx{};   // kN/m, parallel to the roof, floor2 (1..5)
    std::array<float, 7> qy{};   // kN/m, perpendicular to the roof, floor2 (1..5)
    double qx6 = 0;              // kN/m, combination six, floor2 in 64-bit
    double qy6 = 0;
    float Q6 = 0;                // kN, 1.4·Qc stored as 32-bit
};

struct DesignInput : SectionProperties, DesignRecord {
    // ---- effective widths (mm, 32-bit) ----
    float he1 = 0, he2 = 0;                         // CECS102:98 web portions (top, bottom)
    float be11 = 0, be12 = 0, be21 = 0, be22 = 0;   // CECS102:98 flange portions
    float he = 0, be1 = 0, be2 = 0;                 // GBJ18-87 web and flanges

    // ---- fields written by a run ----
    double adjustfactor = 0;     // wind adjustment fcw: 1.1 (CECS102:98) or 1.0 (GBJ18-87)
    double mub = 0;              // μb, lateral effective length factor
    double zeta1 = 0;            // ζ1
    double zeta2 = 0;            // ζ2 (the integer 0 in one case, printed "0" either way)
    float zeta3 = 0;             // ζ3, 32-bit
    double Mx = 0, My = 0;       // moments of the last stability check (N·mm once it has finished)
    bool reduceflag = false;     // a compressed plate needs the effective section
};

}  // namespace morvane
