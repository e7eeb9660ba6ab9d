// The two drawings of the lipped channel -- the small stress-point legend of the main window and
// the large dimensioned drawing -- computed as data: the contour points in millimetres, the
// scale, the canvas positions in twips and the ordered list of what to paint. A window paints
// the list onto its picture; nothing here knows about a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morvane::diagrams {

// The four section dimensions in millimetres, each a 32-bit value as the fields hold them.
struct SectionDims {
    float h = 0;  // height
    float b = 0;  // flange width
    float a = 0;  // lip length
    float t = 0;  // thickness
};

// The four section texts (h, b, a, t) read by the leading-number rule, each stored as 32-bit,
// without any further check: an empty or non-numeric text reads as 0.
SectionDims readSection(const std::array<std::string, 4>& texts);

// A point of the section: u across the flanges from the outer face of the web toward the
// lips, v along the web from mid-height, positive toward the bottom flange.
struct SectionPoint {
    float u = 0;
    float v = 0;
};

// A place on the picture in twips: x to the right, y downward, (0,0) the top-left corner.
struct CanvasPoint {
    float x = 0;
    float y = 0;
};

// The outer contour O1..O10, the inner contour I1..I10 and the bend centres C1..C4.
struct SectionOutline {
    std::array<SectionPoint, 10> outer{};
    std::array<SectionPoint, 10> inner{};
    std::array<SectionPoint, 4> centres{};
};
SectionOutline sectionOutline(const SectionDims& s);

// The outline is dark green; everything else takes the picture's foreground colour.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kOutlineColour{0, 128, 0};
enum class Ink { outline, foreground };

enum class PrimitiveKind { line, arc, circle, text };

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::line;
    Ink ink = Ink::foreground;
    CanvasPoint p1;        // line start; arc and circle centre; top-left corner of a text
    CanvasPoint p2;        // line end
    float radius = 0;      // arc and circle, twips
    double start = 0;      // arc angles in radians, counterclockwise as seen on the picture,
    double end = 0;        // from the direction pointing right
    std::string text;      // text, UTF-8
    int pointSize = 0;     // text size in points
};

// The text size the picture has before its first drawing, and after each one.
inline constexpr int kSmallTextPoints = 9;
inline constexpr int kLargeTextPoints = 15;

// The canvas sizes of the two pictures, in twips.
inline constexpr int kLegendWidth = 3615;
inline constexpr int kLegendHeight = 2655;
inline constexpr int kLargeWidth = 4965;
inline constexpr int kLargeHeight = 5400;

struct Drawing {
    int width = 0;              // canvas, twips
    int height = 0;
    // False when the section cannot be pictured (a height reading as 0, or a scale that is not
    // a positive 16-bit number): the picture is then only cleared, and the list is empty.
    bool drawn = false;
    std::int16_t k = 0;         // scale, twips per millimetre
    std::array<CanvasPoint, 10> outer{};
    std::array<CanvasPoint, 10> inner{};
    std::array<CanvasPoint, 4> centres{};
    float xw = 0;               // the web's x (the picture's vertical centre line)
    float ym = 0;               // the x axis's y (the picture's horizontal centre line)
    float xc = 0;               // the centroid's x, where the y axis runs
    std::vector<Primitive> primitives;  // in painting order, after clearing the picture
};

// The section as a point (u, v) lands on the canvas: x = k*u + W/2, y = k*v + H/2, 32-bit.
CanvasPoint toCanvas(std::int16_t k, SectionPoint p, int width, int height);

// The legend of the main window. z0 and d are the section-property fields of the last design
// run (0 before any run); the shear-centre mark stands 500 twips left of the scaled shear centre.
Drawing DrawSectionLegend(const SectionDims& s, float z0, double d, int width = kLegendWidth,
                          int height = kLegendHeight);

// The large drawing, with the window's own z0 and d (dimensionedProperties); its shear-centre
// mark stands at the scaled shear centre.
Drawing DrawDimensionedSection(const SectionDims& s, float z0, double d, int width = kLargeWidth,
                               int height = kLargeHeight);

// The large drawing's own section properties, by its short formulas on the outer dimensions.
struct SectionInformation {
    double length = 0;  // L = b + b + h + a + a, mm
    float area = 0;     // mm2, 32-bit
    float z0 = 0;       // mm, 32-bit, not rounded
    double ix = 0;      // mm4
    double iy = 0;      // mm4
    double d = 0;       // mm
    double e0 = 0;      // mm
    double it = 0;      // mm4
    double iw = 0;      // mm6
};
SectionInformation dimensionedProperties(const SectionDims& s);

// What stands in place of a value that cannot be computed (a zero length or a zero Ix).
inline constexpr const char* kNoValue = "—";

// The seven lines of section information beside the large drawing, without line ends.
std::array<std::string, 7> informationLines(const SectionInformation& info);
// The text of the label beside the drawing: the seven lines, each ended by a line feed.
std::string informationText(const SectionInformation& info);

// The dimensioned drawing window's texts, and its command on them.
struct DimensionedForm {
    std::array<std::string, 4> text{"250", "70", "20", "2"};  // Text1..Text4: h, b, a, t
    std::string label5;                                        // the section information
    SectionInformation info;                                   // the values label5 shows

    // Command1 ("显示图例"). The drawing always shows the main window's section: its texts
    // replace Text1..Text4 before they are read, whatever was typed there.
    Drawing onCommand1(const std::array<std::string, 4>& mainTexts, int width = kLargeWidth,
                       int height = kLargeHeight);
};

}  // namespace morvane::diagrams
