// Adding up a column of numbers as they are shown: exact decimal arithmetic on the digits of
// each text, so that a total is what a person adding the printed column by hand gets, at any
// number of rows (a sum of 64-bit values drifts in its last digits after some thousand rows).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class DecimalSum {
public:
    // Adds a number written the way the suite writes numbers: an optional "-", digits with at
    // most one ".", an optional exponent "E+dd"/"E-dd" ("12.5", "0.001", "1.5E+20", "2E-07").
    // Any other text, or an exponent beyond the range of a 64-bit value, is not added: false.
    bool add(std::string_view text);

    // The exact sum as its significant digits and the power of ten of the first (no digits for
    // zero).
    void digits(bool& negative, std::string& digits, int& exponent) const;
    // The sum by the number-to-text rule of a 64-bit value (15 significant digits, rounded half
    // away from zero), or with a fixed number of decimals as fixedText writes it;
    // kOutOfRange when it lies beyond the 64-bit range, as a 64-bit sum would.
    std::string text() const;
    std::string fixed(int decimals) const;
    // The exact sum with every one of its digits, laid out as text() lays out a number of that
    // many significant digits (never fewer than 15, so that a sum text() shows whole is shown the
    // same): for a total no window shows, which must add up by hand to the last digit.
    std::string exactText() const;

private:
    // The sum is (positive_ - negative_) * 10^exponent_; magnitudes in base 10^9, least
    // significant limb first.
    std::vector<std::uint32_t> positive_, negative_;
    int exponent_ = 0;

    void rescale(int exponent);
};

}  // namespace common
