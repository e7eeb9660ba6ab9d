// Cut length of a helical bar wound on a truncated cone: the helix length by numerical
// integration, the top and bottom rings, and the overlap typed by the user.
#pragma once

#include <cstdint>
#include <string>

namespace halvek {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kTolerance = 1e-10;

// The length element of the helix per radian of winding angle x.
struct Helix {
    double A2 = 0, A1 = 0, A0 = 0;
    double operator()(double x) const;
};

// The coefficients for height H, pitch p, bottom radius R and top radius r (n = H/p turns).
Helix helixFor(double H, double p, double R, double r);

struct Integration {
    double value = 0;
    long long midpoints = 0;   // points summed in the last step
    int levels = 0;            // Romberg: rows of the table used
    bool limitReached = false; // stopped before the tolerance was met
};

// Variable-step Simpson rule. The point count is 16-bit: when it would pass 32767 the last
// estimate is returned with limitReached.
Integration simpson(const Helix& f, double a, double b, double eps);
// Romberg's method with a table row of at most 20 entries.
Integration romberg(const Helix& f, double a, double b, double eps);

// The captions of the labels beside the window's text boxes, and of the two method options.
struct Labelled {
    const char* control;
    const char* label;
};
inline constexpr Labelled kLabels[] = {
    {"TxtDH", "螺旋线高度"},     {"TxtXH", "螺旋线间距"},     {"TxtXR", "上顶面直径"},
    {"TxtDR", "下底面直径"},     {"TxtOut1", "螺旋线长度："}, {"TxtOut2", "上下圈长度："},
    {"TxtOut3", "重叠段长度："}, {"TxtOut4", "螺旋筋总长："},
};
inline constexpr const char* kMethodCaptions[2] = {"变步长辛卜生求积法", "龙贝格求积法"};

// The window's texts and its two option states.
struct HalvekForm {
    std::string TxtDH = "100";
    std::string TxtXH = "20";
    std::string TxtXR = "100";
    std::string TxtDR = "200";
    bool OptMethod[2] = {true, false};
    std::string TxtOut1;
    std::string TxtOut2;
    std::string TxtOut3 = "30";
    std::string TxtOut4;

    // "计  算"
    void onCommand1();
};

}  // namespace halvek
