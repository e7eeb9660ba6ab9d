#include "numtext.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace common {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtod in the "C" locale: "." is the decimal point whatever the user's settings.
double parseDecimal(const std::string& clean, bool& overflow) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    double v = strtod_l(clean.c_str(), nullptr, cLocale);
    overflow = std::isinf(v);
    return overflow ? 0.0 : v;
}

// "&H"/"&O" literal; i points just past the letter.
NumberReading readRadixLiteral(std::string_view text, std::size_t i, int radix) {
    NumberReading r;
    r.end = i;
    std::uint64_t acc = 0;
    bool tooLong = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isSkipped(c)) continue;
        int d = hexDigit(c);
        if (d < 0 || d >= radix) break;
        r.found = true;
        r.end = i + 1;
        if (acc > 0xFFFFFFFFull) {
            tooLong = true;
        } else {
            acc = acc * radix + d;
        }
    }
    if (tooLong || acc > 0xFFFFFFFFull) {
        r.overflow = true;
        return r;
    }
    if (acc <= 0xFFFF) {
        r.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(acc));
    } else {
        r.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(acc));
    }
    return r;
}

}  // namespace

NumberReading readLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSkipped(text[i])) ++i;

    if (i + 1 < text.size() && text[i] == '&') {
        std::size_t j = i + 1;
        while (j < text.size() && isSkipped(text[j])) ++j;
        if (j < text.size()) {
            char c = text[j];
            if (c == 'H' || c == 'h') return readRadixLiteral(text, j + 1, 16);
            if (c == 'O' || c == 'o') return readRadixLiteral(text, j + 1, 8);
        }
        return NumberReading{};
    }

    NumberReading r;
    std::string clean;
    bool point = false;
    bool inExponent = false;
    bool exponentDigits = false;
    std::size_t mantissaEnd = 0;  // length of `clean` before an exponent that has no digits yet
    std::size_t mantissaTextEnd = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isSkipped(c)) continue;
        if (isDigit(c)) {
            clean += c;
            if (inExponent) exponentDigits = true; else r.found = true;
            r.end = i + 1;
        } else if ((c == '+' || c == '-') && clean.empty()) {
            clean += c;
        } else if ((c == '+' || c == '-') && inExponent && clean.back() == 'e') {
            clean += c;
        } else if (c == '.' && !point && !inExponent) {
            point = true;
            clean += c;
            if (r.found) r.end = i + 1;
        } else if ((c == 'e' || c == 'E') && r.found && !inExponent) {
            inExponent = true;
            mantissaEnd = clean.size();
            mantissaTextEnd = r.end;
            clean += 'e';
        } else {
            break;
        }
    }
    if (!r.found) return NumberReading{};
    if (inExponent && !exponentDigits) {
        clean.resize(mantissaEnd);  // "1e" or "1e+" reads as 1
        r.end = mantissaTextEnd;
    }
    r.value = parseDecimal(clean, r.overflow);
    return r;
}

double leadingNumber(std::string_view text) { return readLeadingNumber(text).value; }

WholeNumber readWholeNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);

    // The "&H"/"&O" literals read exactly as the leading-number rule reads them, but whole:
    // at least one digit, nothing after the last one (and so no blank inside).
    if (t.size() >= 2 && t[0] == '&') {
        char kind = t[1];
        int radix = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (radix == 0 || t.size() == 2) return {};
        for (std::size_t i = 2; i < t.size(); ++i) {
            int d = hexDigit(t[i]);
            if (d < 0 || d >= radix) return {};
        }
        NumberReading r = readLeadingNumber(t);
        if (r.overflow) return {WholeStatus::overflow, 0};
        return {WholeStatus::ok, r.value};
    }

    std::string clean;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    // The integer part: digits, or groups of exactly three digits after a first group of one
    // to three when "," separates thousands ("1,500", never "1,5" or "1,50").
    bool digits = false;
    std::size_t group = 0;      // digits since the start or the last ","
    bool grouped = false;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            clean += t[i++];
            digits = true;
            ++group;
        } else if (t[i] == ',') {
            if (!digits || group > 3 || (grouped && group != 3)) return {};
            grouped = true;
            group = 0;
            ++i;
        } else {
            break;
        }
    }
    if (grouped && group != 3) return {};
    if (i < t.size() && t[i] == '.') {
        clean += t[i++];
        while (i < t.size() && isDigit(t[i])) {
            clean += t[i++];
            digits = true;
        }
    }
    if (!digits) return {};
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        bool expDigits = false;
        while (i < t.size() && isDigit(t[i])) {
            clean += t[i++];
            expDigits = true;
        }
        if (!expDigits) return {};
    }
    if (i != t.size()) return {};

    bool overflow = false;
    double v = parseDecimal(clean, overflow);
    if (overflow) return {WholeStatus::overflow, 0};
    return {WholeStatus::ok, v};
}

bool isWholeNumber(std::string_view text) { return readWholeNumber(text).ok(); }

WholeNumber readFieldNumber(std::string_view text) {
    WholeNumber whole = readWholeNumber(text);
    if (!whole.ok()) return whole;
    NumberReading lead = readLeadingNumber(text);
    if (lead.overflow || lead.value != whole.value) return {};
    return whole;
}

namespace {

std::string trimFraction(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// %g with `digits` significant digits, written the way the suite writes numbers.
std::string generalText(double v, int digits) {
    if (!std::isfinite(v)) return kOutOfRange;
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    std::string sci(buf);
    std::size_t ePos = sci.find('e');
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    if (exponent < -4 || exponent >= digits) {
        std::string mantissa = trimFraction(sci.substr(0, ePos));
        char expBuf[16];
        std::snprintf(expBuf, sizeof expBuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + expBuf;
    }
    std::snprintf(buf, sizeof buf, "%.*f", digits - 1 - exponent, v);
    std::string s = trimFraction(buf);
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

std::string toText(double value) { return generalText(value, 15); }
std::string toText(float value) { return generalText(value, 7); }
std::string toText(long long value) { return std::to_string(value); }
std::string toText(int value) { return std::to_string(value); }

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) return kOutOfRange;
    // Round the decimal digits the user would read (15 significant), half away from zero:
    // 2.675 shows as 2.68 although its binary value lies just below.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string sci(buf);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    std::size_t ePos = sci.find('e');
    int intLen = std::atoi(sci.c_str() + ePos + 1) + 1;             // digits before the point
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);  // the 15 digits

    std::string intDigits, frac;
    if (intLen <= 0) {
        frac = std::string(-intLen, '0') + digits;
    } else if (intLen >= static_cast<int>(digits.size())) {
        intDigits = digits + std::string(intLen - digits.size(), '0');
    } else {
        intDigits = digits.substr(0, intLen);
        frac = digits.substr(intLen);
    }
    if (static_cast<int>(frac.size()) < decimals + 1) frac.append(decimals + 1 - frac.size(), '0');

    std::string kept = "0" + intDigits + frac.substr(0, decimals);  // a spare digit for the carry
    if (frac[decimals] >= '5') {
        std::size_t k = kept.size();
        while (kept[--k] == '9') kept[k] = '0';
        ++kept[k];
    }
    std::string intPart = kept.substr(0, kept.size() - decimals);
    std::string fracPart = kept.substr(kept.size() - decimals);
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    std::string out = decimals > 0 ? intPart + "." + fracPart : intPart;
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !allZero) ? "-" + out : out;
}

double floor2(double value) { return std::floor(value * 100) / 100; }
float floor2(float value) { return static_cast<float>(std::floor(static_cast<double>(value) * 100) / 100); }
double floor3(double value) { return std::floor(value * 1000) / 1000; }
float floor3(float value) { return static_cast<float>(std::floor(static_cast<double>(value) * 1000) / 1000); }

}  // namespace common
