// The main window's record: the design inputs and what every code's design run writes. Widths
// are part of the behaviour (a 32-bit 7.2 prints "7.2", its 64-bit widening "7.19999980926514"),
// so every field keeps the width it is declared with here; store into a field only through its
// own type.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace morvane {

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

// The record a design run works on, as the main window keeps it: the inputs once read, what the
// lists choose, and what every code's run hands back (the report, and the design strengths it
// judged by). A code's own working values stay inside that code's run.
struct DesignRecord : InputValues {
    // ---- inputs from the lists, copied by readInputs ----
    std::int16_t steelfy = 0;    // Combo1, MPa: the design strength the checks are judged by
    float steelfv = 0;           // Combo1, MPa
    std::int16_t latiaonum = 0;  // Combo3, sag rods 0..2
    std::string errstr;          // a missing list choice; empty when complete

    // ---- what a run hands back ----
    std::string filestring;      // the report: whole lines, each ending in CR LF
    // The centroid's distance z0 and the shear centre's d from the web (mm) as the last run that
    // computed them left them (0 before any): the main window's legend marks them.
    float legendZ0 = 0;
    double legendD = 0;
};

// The elastic modulus of steel, MPa, under every code (not a field).
inline constexpr int kElasticModulus = 206000;

}  // namespace morvane
