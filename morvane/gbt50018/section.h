// Section properties of the lipped channel for the GB/T 50018-2025 design: the whole section and
// the effective section left when strips of compressed plates do not count (5.6.8).
//
// The section is the one of the standard's section table (Table D.1.4): flat plates of outer
// dimensions h, b, a and thickness t joined by quarter-ring corners of inner radius 2t (outer 3t),
// which reproduces the table's areas and second moments. The torsion and warping constants and
// the shear centre are those of the centre line (thin-walled theory) through the same corners.
// Coordinates: x from the outer face of the web toward the lips, y from mid-height upward; mm.
#pragma once

#include <array>
#include <span>

namespace morvane::gbt50018 {

struct Dimensions {
    double h = 0;  // section height
    double b = 0;  // flange width
    double a = 0;  // lip height
    double t = 0;  // thickness
};

enum class Plate { web, topFlange, bottomFlange, topLip, bottomLip };

// A strip of a plate that does not count, between two coordinates along the plate: y for the
// web and the lips, x for the flanges. Only its part on the plate's flat part is taken out; the
// corners always count.
struct Strip {
    Plate plate = Plate::web;
    double from = 0;
    double to = 0;
};

// The four corner points of the report, numbered as the other codes' reports number them.
enum Corner { point7 = 0, point8 = 1, point3 = 2, point4 = 3 };
inline constexpr std::array<Corner, 4> kCorners{point7, point8, point3, point4};
inline constexpr std::array<const char*, 4> kCornerNames{"7", "8", "3", "4"};

double cornerX(const Dimensions& d, Corner c);
double cornerY(const Dimensions& d, Corner c);

struct GrossSection {
    double area = 0;     // mm²
    double xc = 0;       // centroid from the outer face of the web, mm
    double ix = 0;       // mm⁴, about the axis of symmetry x (perpendicular to the web)
    double iy = 0;       // mm⁴, about y (parallel to the web)
    double radiusX = 0;  // ix = sqrt(Ix/A), mm
    double radiusY = 0;  // iy = sqrt(Iy/A), mm
    double wx = 0;       // Ix/(h/2), mm³
    double wyWeb = 0;    // Iy/xc, at the web's outer face, mm³
    double wyLip = 0;    // Iy/(b - xc), at the lips' outer face, mm³
    double it = 0;       // torsion constant, mm⁴
    double iw = 0;       // warping constant, mm⁶
    double e0 = 0;       // centroid to shear centre (on the far side of the web), mm
    double sx = 0;       // first moment of the half section about x, mm³ (shear stress)
};

struct EffectiveSection {
    double area = 0;  // mm²
    double xc = 0;    // centroid from the outer face of the web, mm
    double yc = 0;    // centroid above mid-height, mm
    double ix = 0;    // mm⁴, about the centroid, parallel to x
    double iy = 0;    // mm⁴, about the centroid, parallel to y
    // Section moduli at the corner points: Ix/|y - yc| and Iy/|x - xc|, mm³.
    std::array<double, 4> wx{};
    std::array<double, 4> wy{};
};

GrossSection grossSection(const Dimensions& d);
// The section without the strips; with none it is the whole section (same area and moments).
EffectiveSection effectiveSection(const Dimensions& d, std::span<const Strip> strips);

// The flat part of a plate along its own coordinate (see Strip): [low, high].
struct Span {
    double low = 0;
    double high = 0;
};
Span flatPart(const Dimensions& d, Plate p);

}  // namespace morvane::gbt50018
