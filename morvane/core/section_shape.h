// Whether the dimensions h×b×a×t (mm) make a lipped channel at all: its plates meet in corners of
// inner radius 2t (outer 3t), as every code's section properties take them, so each plate needs
// a flat part between its corners and the lips must not meet. The first rule broken, in the
// order a person reads the dimensions.
#pragma once

namespace morvane {

enum class ShapeFault {
    none,
    thickerThanHalfFlange,  // t >= b/2
    thickerThanLip,         // t >= a
    lipsMeet,               // a >= h/2
    noWebFlat,              // h - 6t <= 0
    noFlangeFlat,           // b - 6t <= 0
    noLipFlat,              // a - 3t <= 0
};

constexpr ShapeFault shapeFault(double h, double b, double a, double t) {
    if (t >= b / 2) return ShapeFault::thickerThanHalfFlange;
    if (t >= a) return ShapeFault::thickerThanLip;
    if (a >= h / 2) return ShapeFault::lipsMeet;
    if (h - 6 * t <= 0) return ShapeFault::noWebFlat;
    if (b - 6 * t <= 0) return ShapeFault::noFlangeFlat;
    if (a - 3 * t <= 0) return ShapeFault::noLipFlat;
    return ShapeFault::none;
}

}  // namespace morvane
