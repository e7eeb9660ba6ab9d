// The number writers as they were first built on snprintf ("%.*e", "%.*f"), kept only to show
// that the faster writers give the very same texts. Not used by any program.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace printf_numtext {

inline std::string trimFraction(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

inline std::string generalText(double v, int digits, const char* outOfRange) {
    if (!std::isfinite(v)) return outOfRange;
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

inline std::string fixedText(double value, int decimals, const char* outOfRange) {
    if (!std::isfinite(value)) return outOfRange;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string sci(buf);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    std::size_t ePos = sci.find('e');
    int intLen = std::atoi(sci.c_str() + ePos + 1) + 1;
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);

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

    std::string kept = "0" + intDigits + frac.substr(0, decimals);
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

}  // namespace printf_numtext
