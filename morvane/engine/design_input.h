// The main window's record: the design inputs, the section properties, the effective widths
// and the fields a design run writes. Widths are part of the behaviour (a 32-bit 7.2 prints
// "7.2", its 64-bit widening "7.19999980926514"), so every field keeps the width it is
// declared with here; store into a field only through its own type.
//
// Engineering symbols that are not valid C++ identifiers are written in ASCII:
//   mub = μb, zeta1 = ζ1, zeta2 = ζ2, zeta3 = ζ3.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The input half of the record: what the window's text fields hold once read. Which control
// fills which member, and how, is the field table's business (input_fields.h); a member's type
// is its field's width.
struct InputValues {
    std::string projectname;
    std::string projectcode;
    std::string projecttime;
    float h = 0;                 // mm
    float b = 0;                 // mm
    float a = 0;                 // mm (lip)
    float t = 0;                 // mm
    double kwindload = 0;        // qW kN/m²
    float windhigh = 0;          // μz
    double windstyle = 0;        // μs (negative: suction)
    float Morvanelength = 0;     // span L, m
    double Morvanebay = 0;       // spacing a, m
    float degree = 0;            // slope i (ratio)
    double kdeadload = 0;        // qD kN/m²
    double kliveload = 0;        // qL
    double ksnowload = 0;        // qS
    double kdurtload = 0;        // qA
    double kshigongload = 0;     // Qc kN (midspan)
};

struct DesignInput : SectionProperties, InputValues {
    // ---- inputs from the lists, copied by digitalinput ----
    std::int16_t steelfy = 0;    // Combo1, MPa
    float steelfv = 0;           // Combo1, MPa
    std::int16_t latiaonum = 0;  // Combo3, sag rods 0..2
    std::string errstr;          // a missing list choice; empty when complete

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
    std::string filestring;      // the report: whole lines, each ending in CR LF
    bool reduceflag = false;     // a compressed plate needs the effective section
};

// The list texts, in list order.
inline constexpr std::array<const char*, 2> kSteelGrades{"Q235", "Q345"};
inline constexpr std::array<const char*, 3> kDeflectionLimits{"1/150", "1/240", "1/360"};
inline constexpr std::array<const char*, 3> kSagRods{"0", "1", "2"};

// μb, the lateral effective length factor, for the number of sag rods (more than two count as two).
constexpr double lateralLengthFactor(int sagRods) { return sagRods == 0 ? 1.0 : sagRods == 1 ? 0.5 : 0.33; }

// The elastic modulus, MPa (not a field).
inline constexpr int kElasticModulus = 206000;

}  // namespace morvane
