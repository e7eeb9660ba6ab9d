#include "numtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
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

bool isUnfinishedWholeNumber(std::string_view text) {
    if (readWholeNumber(text).status != WholeStatus::notANumber) return false;
    // Every beginning of a number is finished by at most three more characters: a digit after a
    // sign, point, exponent mark or "&H"; up to three digits to complete a thousands group; "H0"
    // after a lone "&".
    for (std::string_view ending : {"0", "00", "000", "H0"}) {
        std::string longer(text);
        longer += ending;
        if (readWholeNumber(longer).status != WholeStatus::notANumber) return true;
    }
    return false;
}

namespace {

// The value's shortest decimal digits after rounding to `precision` significant digits, as
// scientific notation gives them: `digits` holds them without the point, `exponent` is the power
// of ten of the first one. The value must be finite and not negative.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form "d[.ddd]e±dd[d]".
Decimal readScientific(const char* p, const char* end) {
    Decimal d;
    d.digits[d.count++] = *p++;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p != 'e' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p++;
    }
    while (p < end && *p != 'e') ++p;
    const bool negativeExponent = p + 1 < end && p[1] == '-';
    int e = 0;
    for (const char* q = p + 2; q < end; ++q) e = e * 10 + (*q - '0');
    d.exponent = negativeExponent ? -e : e;
    return d;
}

// floor(k * log10(2)) for |k| up to some 1600.
int floorLog10Pow2(int k) { return (k * 78913) >> 18; }

// The `precision` digits of a normal magnitude of ordinary size, rounded to nearest with ties
// to even as "%.*e" rounds them, by exact integer arithmetic: magnitude = m * 2^e2 with m whole,
// so magnitude * 10^j = m * 5^j * 2^(e2 + j), whose whole part and remainder a 128-bit integer
// holds. False where that does not fit; the caller then asks to_chars.
bool exactDigits(double magnitude, int precision, Decimal& d) {
    constexpr int kMaxScale = 27;  // 5^27 still fits in 64 bits
    static constexpr auto kPow5 = [] {
        std::array<std::uint64_t, kMaxScale + 1> p{};
        p[0] = 1;
        for (int k = 1; k <= kMaxScale; ++k) p[k] = p[k - 1] * 5;
        return p;
    }();
    static constexpr std::uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                               10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                               100000000000ull, 1000000000000ull, 10000000000000ull,
                                               100000000000000ull, 1000000000000000ull, 10000000000000000ull};
    if (precision < 1 || precision > 15 || !(magnitude >= std::numeric_limits<double>::min())) return false;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int exp2 = static_cast<int>(bits >> 52) - 1022;  // magnitude = m * 2^(exp2 - 53)
    const int e2 = exp2 - 53;
    // The decimal exponent: magnitude lies in [2^(exp2-1), 2^exp2), so this is it or one less.
    int exponent = floorLog10Pow2(exp2 - 1);
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int j = precision - 1 - exponent;
        if (j < 0 || j > kMaxScale) return false;
        unsigned __int128 x = static_cast<unsigned __int128>(m) * kPow5[j];
        const int shift = e2 + j;
        unsigned __int128 whole;
        int versusHalf = -1;  // the remainder below, at or above one half
        if (shift >= 0) {
            if (shift > 60) return false;
            whole = x << shift;
        } else {
            const int right = -shift;
            if (right >= 127) return false;
            whole = x >> right;
            const unsigned __int128 rest = x - (whole << right);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (right - 1);
            versusHalf = rest < half ? -1 : rest > half ? 1 : 0;
        }
        if (whole >= kPow10[precision]) continue;  // the exponent is one more
        auto q = static_cast<std::uint64_t>(whole);
        if (versusHalf > 0 || (versusHalf == 0 && (q & 1))) ++q;
        int exp10 = exponent;
        if (q == kPow10[precision]) {
            q = kPow10[precision - 1];
            ++exp10;
        }
        d.count = precision;
        for (int i = precision - 1; i >= 0; --i) {
            d.digits[i] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        d.exponent = exp10;
        return true;
    }
    return false;
}

// Filled in place: the digits are written one by one, and a copy of them read back at once
// would wait on those writes.
void scientific(double magnitude, int precision, Decimal& d) {
    if (exactDigits(magnitude, precision, d)) return;
    char buf[48];
    // The shortest digits that read back as the value are cheap to find. For a normal double
    // and up to 15 digits, when they are no more than `precision` they are also the correctly
    // rounded ones: they lie within half a binary step of the value (at most 1.2e-16 of it),
    // well inside half a unit of the 15th digit (at least 5e-16 of it).
    if (precision <= 15 && magnitude >= std::numeric_limits<double>::min()) {
        const auto shortest = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        d = readScientific(buf, shortest.ptr);
        if (d.count <= precision) {
            while (d.count < precision) d.digits[d.count++] = '0';
            return;
        }
    }
    // Correctly rounded, exactly as "%.*e" in the "C" locale, without its locale and stream cost.
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    d = readScientific(buf, res.ptr);
}

// `count` significant digits (the first not zero, the last not a trailing zero) and the power of
// ten of the first, written the way the suite writes numbers: %g's layout for a rule of
// `significant` digits, exponent form "E+dd" where %g switches to it.
void appendDigits(std::string& out, bool negative, const char* digits, int count, int exponent, int significant) {
    char buf[48];
    char* p = buf;
    auto flush = [&] {
        out.append(buf, p);
        p = buf;
    };
    auto put = [&](char c) {
        if (p == buf + sizeof buf) flush();
        *p++ = c;
    };
    if (negative) put('-');
    if (exponent < -4 || exponent >= significant) {
        put(digits[0]);
        if (count > 1) {
            put('.');
            for (int i = 1; i < count; ++i) put(digits[i]);
        }
        put('E');
        put(exponent < 0 ? '-' : '+');
        const int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100) put(static_cast<char>('0' + e / 100));
        put(static_cast<char>('0' + e / 10 % 10));
        put(static_cast<char>('0' + e % 10));
    } else if (exponent >= 0) {
        // The integer part takes the first exponent+1 digits (present or zeros).
        for (int i = 0; i <= exponent; ++i) put(i < count ? digits[i] : '0');
        if (count > exponent + 1) {
            put('.');
            for (int i = exponent + 1; i < count; ++i) put(digits[i]);
        }
    } else {
        put('0');
        put('.');
        for (int i = -1; i > exponent; --i) put('0');
        for (int i = 0; i < count; ++i) put(digits[i]);
    }
    flush();
}

// %g with `digits` significant digits, written the way the suite writes numbers: exponent form
// "E+dd" where %g switches to it, no trailing zeros or point, never "-0".
void appendGeneral(std::string& out, double v, int digits) {
    if (!std::isfinite(v)) {
        out += kOutOfRange;
        return;
    }
    if (v == 0) {
        out += '0';
        return;
    }
    Decimal d;
    scientific(std::fabs(v), digits, d);
    int last = d.count;  // one past the last digit that is not a trailing zero
    while (last > 1 && d.digits[last - 1] == '0') --last;
    appendDigits(out, v < 0, d.digits, last, d.exponent, digits);
}

// Digits rounded half away from zero to `keep` of them (a carry may add a digit in front:
// the exponent goes up by one).
std::string roundDigits(std::string_view digits, std::size_t keep, int& exponent) {
    std::string kept(digits.substr(0, keep));
    if (digits.size() > keep && digits[keep] >= '5') {
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[k - 1];
        }
    }
    return kept;
}

// A value given by its decimal digits as fixedText writes it (the digits already those the
// user reads), rounded half away from zero to `decimals`.
std::string fixedFromDigits(bool negative, std::string_view digits, int exponent, int decimals) {
    const int intLen = exponent + 1;  // digits before the point; 0 or less below one
    // The digit standing for 10^power, '0' outside the given ones.
    auto digitAt = [&](int power) {
        const int i = intLen - 1 - power;
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    };

    // A spare leading digit for the carry, the integer digits (at least one), the decimals.
    const int intDigits = intLen > 0 ? intLen : 1;
    std::string kept(static_cast<std::size_t>(1 + intDigits + decimals), '0');
    for (int k = 1; k < static_cast<int>(kept.size()); ++k) kept[k] = digitAt(intDigits - k);
    if (digitAt(-decimals - 1) >= '5') {
        std::size_t k = kept.size();
        while (kept[--k] == '9') kept[k] = '0';
        ++kept[k];
    }
    const std::size_t intEnd = static_cast<std::size_t>(1 + intDigits);
    std::size_t first = 0;
    while (first + 1 < intEnd && kept[first] == '0') ++first;
    const bool allZero = kept.find_first_not_of('0') == std::string::npos;

    std::string out;
    out.reserve(intEnd - first + 2 + static_cast<std::size_t>(decimals));
    if (negative && !allZero) out += '-';
    out.append(kept, first, intEnd - first);
    if (decimals > 0) {
        out += '.';
        out.append(kept, intEnd, std::string::npos);
    }
    return out;
}

}  // namespace

std::string toText(double value) {
    std::string s;
    appendGeneral(s, value, 15);
    return s;
}
std::string toText(float value) {
    std::string s;
    appendGeneral(s, value, 7);
    return s;
}
std::string toSavedText(float value) {
    const std::string shown = toText(value);
    // Read back as a file reader reads a 32-bit field: the leading number, then narrowed.
    const auto showsTheSame = [&](const std::string& text) {
        return toText(static_cast<float>(leadingNumber(text))) == shown;
    };
    if (!std::isfinite(value) || showsTheSame(shown)) return shown;
    std::string text;
    appendGeneral(text, value, 8);
    if (showsTheSame(text)) return text;
    text.clear();
    appendGeneral(text, value, 9);  // nine digits always read back as this very value
    return text;
}

std::string toText(long long value) {
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
std::string toText(int value) { return toText(static_cast<long long>(value)); }

void appendText(std::string& out, double value) { appendGeneral(out, value, 15); }
void appendText(std::string& out, float value) { appendGeneral(out, value, 7); }
void appendText(std::string& out, long long value) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
void appendText(std::string& out, int value) { appendText(out, static_cast<long long>(value)); }

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) return kOutOfRange;
    if (decimals < 0) decimals = 0;
    // Round the decimal digits the user would read (15 significant), half away from zero:
    // 2.675 shows as 2.68 although its binary value lies just below.
    Decimal d;
    scientific(std::fabs(value), 15, d);
    return fixedFromDigits(std::signbit(value), std::string_view(d.digits, static_cast<std::size_t>(d.count)), d.exponent,
                           decimals);
}

std::string decimalText(bool negative, std::string_view digits, int exponent, int significant) {
    if (digits.empty()) return "0";
    const std::string kept = roundDigits(digits, static_cast<std::size_t>(significant), exponent);
    std::size_t last = kept.size();
    while (last > 1 && kept[last - 1] == '0') --last;
    std::string out;
    appendDigits(out, negative, kept.data(), static_cast<int>(last), exponent, significant);
    return out;
}

std::string fixedDecimalText(bool negative, std::string_view digits, int exponent, int decimals) {
    if (decimals < 0) decimals = 0;
    if (digits.empty()) return fixedFromDigits(false, "0", 0, decimals);
    return fixedFromDigits(negative, digits, exponent, decimals);
}

double floor2(double value) { return std::floor(value * 100) / 100; }
float floor2(float value) { return static_cast<float>(std::floor(static_cast<double>(value) * 100) / 100); }
double floor3(double value) { return std::floor(value * 1000) / 1000; }
float floor3(float value) { return static_cast<float>(std::floor(static_cast<double>(value) * 1000) / 1000); }

}  // namespace common
