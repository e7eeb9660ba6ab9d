// The suite's number rules: how a text is read as a number, how a number is written as text,
// and the downward roundings. Every program reads and writes numbers through these functions
// only, so that one rule gives one result everywhere. None of them depends on the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// ---- Reading ------------------------------------------------------------------------------

// The result of reading the number at the start of a text.
struct NumberReading {
    double value = 0;        // the number read (0 when there is none, or on overflow)
    bool overflow = false;   // beyond the 64-bit range, or a "&H"/"&O" literal beyond 32 bits
    bool found = false;      // at least one digit was read
    std::size_t end = 0;     // index just past the last character that belongs to the number
};

// The leading-number rule. Spaces, tabs and line feeds anywhere are skipped (a carriage return
// or any other character ends the number). "&H"/"&O" (either case) start a hexadecimal or octal
// literal: up to 16 bits it is a 16-bit two's-complement value, up to 32 bits a 32-bit one.
// Otherwise: optional sign, digits with at most one ".", optional exponent "E"/"e".
// A text with no number at its start reads as 0.
NumberReading readLeadingNumber(std::string_view text);

// The value of readLeadingNumber; 0 on overflow. Callers that show what they read must ask
// readLeadingNumber for the overflow, so that no window or report ever prints "inf".
double leadingNumber(std::string_view text);

// "A number as a whole", the one rule of every window that checks a typed number: blanks
// (space, tab) around it; then either an "&H"/"&O" literal read as the leading-number rule reads
// it, or an optional sign, digits with at most one ".", and an optional exponent. No blank
// inside ("25 0" is no number). "," only separates thousands in the integer part, between
// groups of exactly three digits after a first group of one to three: "1,500" and "12,345.5"
// are numbers, "1,5", "1,50" and ",5" are not. At least one digit.
enum class WholeStatus { ok, notANumber, overflow };
struct WholeNumber {
    WholeStatus status = WholeStatus::notANumber;
    double value = 0;
    bool ok() const { return status == WholeStatus::ok; }
};
WholeNumber readWholeNumber(std::string_view text);
bool isWholeNumber(std::string_view text);
// Whether `text` is no number as a whole yet but becomes one by typing more at its end ("", "-",
// "1,", "1,2", "2e", "&H"): a number still being typed. A text that is a number, even one out of
// range, is not.
bool isUnfinishedWholeNumber(std::string_view text);

// For a field that the program later reads by the leading-number rule: a number as a whole
// whose leading number is that same value, so that what is computed is what the text shows.
// "1,500" is a number but leads with 1, so it is refused here (notANumber).
WholeNumber readFieldNumber(std::string_view text);

// ---- Writing ------------------------------------------------------------------------------

// The number-to-text rule: no leading blank, "0.12" for values below one, no trailing zeros
// or point, no grouping. 64-bit values keep 15 significant digits, 32-bit values 7, integers
// all. Exponent form ("1E+15", "1.05772480413653E-16", 32-bit "1E+07") exactly where C's %g
// would switch: a decimal exponent below -4 or at least the digit count. Negative zero is "0".
// A value that is not finite has no number to show and gives kOutOfRange.
std::string toText(double value);
std::string toText(float value);
std::string toText(long long value);
std::string toText(int value);

// The same texts appended to `out`, for building long texts without a temporary per number.
void appendText(std::string& out, double value);
void appendText(std::string& out, float value);
void appendText(std::string& out, long long value);
void appendText(std::string& out, int value);

// A 32-bit value as a text that reads back as a value showing what toText shows: toText's own
// 7 digits, or where those read back as a neighbour with another text (1E+28 reads back as
// 9.999999E+27: near a power of ten seven digits are coarser than the 32-bit grid), 8 or 9
// digits, which always identify the value. For files that must open showing what was saved.
std::string toSavedText(float value);

// What toText gives for a value that is not finite.
inline constexpr const char* kOutOfRange = "超出范围";

// A value with a fixed number of decimals, as the patterns "0.00" and "0.000" show it:
// rounded half away from zero on the value's 15-digit decimal form, never "-0.00".
std::string fixedText(double value, int decimals);

// The same two rules for a number given as exact decimal digits (exact decimal arithmetic,
// common/decimal_sum.h): `digits` are its significant digits, the first not zero (none for
// zero), and `exponent` is the power of ten of the first. Rounded half away from zero to
// `significant` digits, or to `decimals` decimals; never "-0".
std::string decimalText(bool negative, std::string_view digits, int exponent, int significant = 15);
std::string fixedDecimalText(bool negative, std::string_view digits, int exponent, int decimals);

// ---- Rounding -----------------------------------------------------------------------------

// Rounded toward minus infinity to two or three decimals. The 32-bit forms widen the value,
// form x*100 (x*1000) in 64-bit, floor, divide and store the result as 32-bit: applied to a
// 32-bit value that already has two decimals they may lower it by one hundredth (43.26 -> 43.25).
double floor2(double value);
float floor2(float value);
double floor3(double value);
float floor3(float value);

}  // namespace common
