// Cut length of a helical bar wound on a truncated cone: the helix length by numerical
// integration, the top and bottom rings, and the overlap typed by the user.
#pragma once

#include "site/field.h"

#include <array>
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

// The window's controls, box i being box(i) of the form. The overlap is the user's, typed among
// the results. The method is one of the two options below, the first chosen when the window opens.
inline constexpr std::array<site::Field, 9> kFields = {
    site::input("TxtDH", "螺旋线高度", 0, site::Reading::leading),
    site::input("TxtXH", "螺旋线间距", 1, site::Reading::leading),
    site::input("TxtXR", "上顶面直径", 2, site::Reading::leading),
    site::input("TxtDR", "下底面直径", 3, site::Reading::leading),
    site::choice("OptMethod", "方法", 0).optional(),
    site::result("TxtOut1", "螺旋线长度：", 4), site::result("TxtOut2", "上下圈长度：", 5),
    site::input("TxtOut3", "重叠段长度：", 6, site::Reading::leading).optional(),
    site::result("TxtOut4", "螺旋筋总长：", 7),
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

    // The text of a field's box.
    std::string& box(int i);
    const std::string& box(int i) const { return const_cast<HalvekForm*>(this)->box(i); }
};

}  // namespace halvek
