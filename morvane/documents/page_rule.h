// How a report sits on paper, the one rule for every document that has pages: the RTF file a
// word processor opens, the printer, the saved PDF and morvane-report --pdf. A4 with fixed
// margins, the report font at the largest size up to 10.5 pt at which the widest line fits the
// text width; landscape when portrait would need less than 8 pt. The measuring differs (the RTF
// writer counts characters, the printout asks the device's font metrics); the rule does not.
#pragma once

#include <array>

namespace morvane::documents {

// A4, and the margins: 20 mm left, right and bottom, 15 mm top.
inline constexpr double kPaperShortMm = 210;
inline constexpr double kPaperLongMm = 297;
inline constexpr double kMarginSideMm = 20;
inline constexpr double kMarginTopMm = 15;
inline constexpr double kMarginBottomMm = 20;

// The same in twips, rounded to the nearest (what RTF states).
constexpr int twipsOfMm(double mm) { return static_cast<int>(mm * 1440 / 25.4 + 0.5); }
inline constexpr int kPaperShortTwips = twipsOfMm(kPaperShortMm);
inline constexpr int kPaperLongTwips = twipsOfMm(kPaperLongMm);
inline constexpr int kMarginSideTwips = twipsOfMm(kMarginSideMm);
inline constexpr int kMarginTopTwips = twipsOfMm(kMarginTopMm);
inline constexpr int kMarginBottomTwips = twipsOfMm(kMarginBottomMm);

// The width a line of text has between the side margins.
constexpr int textWidthTwips(bool landscape) {
    return (landscape ? kPaperLongTwips : kPaperShortTwips) - 2 * kMarginSideTwips;
}

inline constexpr double kLargestPointSize = 10.5;
inline constexpr double kSmallestPointSize = 8.0;

// The report face: monospaced for the Latin columns, with Chinese glyphs, every Latin character
// half as wide as a Chinese one. Windows has the first (a fixed-pitch GB2312 face, also what its
// font mapper picks for a fixed-pitch Chinese entry), a Linux desktop the second.
inline constexpr const char* kReportFontWindows = "NSimSun";
inline constexpr const char* kReportFontLinux = "WenQuanYi Micro Hei Mono";
// Every face a report is set in, in the order tried: the Windows face by both its names, then
// the Linux faces, then any monospaced face.
inline constexpr std::array<const char*, 5> kReportFonts = {kReportFontWindows, "新宋体", kReportFontLinux,
                                                            "Noto Sans Mono CJK SC", "DejaVu Sans Mono"};

struct PageFit {
    bool landscape = false;
    double pointSize = kLargestPointSize;
    bool tooWide = false;  // the widest line does not fit even landscape at the smallest size
};

// The page for a report. `fitting(landscape)` gives the largest size, at most kLargestPointSize,
// at which the widest line fits that orientation's text width (it may set up a device for that
// orientation as it measures: the orientation asked last is the one chosen).
template <class Fitting>
PageFit fitPage(Fitting&& fitting) {
    for (bool landscape : {false, true}) {
        const double size = fitting(landscape);
        if (size >= kSmallestPointSize) return {landscape, size, false};
    }
    return {true, kSmallestPointSize, true};
}

}  // namespace morvane::documents
