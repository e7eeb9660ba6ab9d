#include "common/decimal_sum.h"

#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace common {
namespace {

constexpr std::uint32_t kBase = 1000000000;
constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
// A 64-bit value has no digit beyond 10^309 nor below 10^-343 (its least subnormal to 17 digits);
// a text that says otherwise is no number the suite wrote.
constexpr int kMaxPower = 400;
constexpr std::size_t kMaxDigits = 400;

using Limbs = std::vector<std::uint32_t>;

// Digits without a heap allocation: a number the suite writes has at most a few dozen.
struct Digits {
    char at[kMaxDigits];
    std::size_t size = 0;
    bool empty() const { return size == 0; }
    void push(char c) { at[size++] = c; }
    std::string_view view() const { return {at, size}; }
};

// "-12.5E+3" as its sign, its digits without leading zeros and the power of ten of the last one.
bool parse(std::string_view t, bool& negative, Digits& digits, int& exponent) {
    std::size_t i = 0;
    negative = i < t.size() && t[i] == '-';
    if (negative) ++i;
    bool anyDigit = false, point = false;
    int decimals = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (!digits.empty() || c != '0') {
                if (digits.size == kMaxDigits) return false;
                digits.push(c);
            }
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    int e = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        const bool minus = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const std::size_t first = i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            e = e * 10 + (t[i] - '0');
            if (e > 10 * kMaxPower) return false;
        }
        if (i == first) return false;
        if (minus) e = -e;
    }
    if (i != t.size()) return false;
    exponent = e - decimals;
    const int leading = exponent + static_cast<int>(digits.size) - 1;
    return digits.empty() || (leading <= kMaxPower && exponent >= -kMaxPower);
}

void multiplySmall(Limbs& a, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : a) {
        const std::uint64_t x = std::uint64_t(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(x % kBase);
        carry = x / kBase;
    }
    if (carry) a.push_back(static_cast<std::uint32_t>(carry));
}

void add(Limbs& a, const Limbs& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < a.size() && (i < b.size() || carry); ++i) {
        std::uint32_t x = a[i] + (i < b.size() ? b[i] : 0) + carry;
        carry = x >= kBase;
        if (carry) x -= kBase;
        a[i] = x;
    }
    if (carry) a.push_back(1);
}

// `digits` followed by `zeros` zeros, as limbs.
Limbs limbsOf(std::string_view digits, int zeros) {
    Limbs out(static_cast<std::size_t>(zeros / 9), 0);
    const int shift = zeros % 9;
    // Whole limbs from the right end of the digits followed by `shift` zeros.
    std::string tail = std::string(digits) + std::string(static_cast<std::size_t>(shift), '0');
    for (std::size_t end = tail.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t k = begin; k < end; ++k) limb = limb * 10 + static_cast<std::uint32_t>(tail[k] - '0');
        out.push_back(limb);
        end = begin;
    }
    return out;
}

int compare(const Limbs& a, const Limbs& b) {
    std::size_t na = a.size(), nb = b.size();
    while (na > 0 && a[na - 1] == 0) --na;
    while (nb > 0 && b[nb - 1] == 0) --nb;
    if (na != nb) return na < nb ? -1 : 1;
    for (std::size_t i = na; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// a += v (below 10^18), without a temporary.
void addSmall(Limbs& a, std::uint64_t v) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; v > 0 || carry; ++i) {
        if (i == a.size()) a.push_back(0);
        std::uint64_t x = a[i] + v % kBase + carry;
        v /= kBase;
        carry = x >= kBase;
        if (carry) x -= kBase;
        a[i] = static_cast<std::uint32_t>(x);
    }
}

// a - b for a >= b.
Limbs subtract(Limbs a, const Limbs& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t x = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = x < 0;
        if (borrow) x += kBase;
        a[i] = static_cast<std::uint32_t>(x);
    }
    return a;
}

std::string decimalOf(const Limbs& a) {
    std::size_t n = a.size();
    while (n > 0 && a[n - 1] == 0) --n;
    if (n == 0) return "";
    std::string s = std::to_string(a[n - 1]);
    for (std::size_t i = n - 1; i-- > 0;) {
        const std::string part = std::to_string(a[i]);
        s.append(9 - part.size(), '0').append(part);
    }
    return s;
}

// Whether the value lies beyond the largest 64-bit one (it would round to infinity).
bool beyond64Bits(const std::string& digits, int exponent) {
    if (digits.empty() || exponent < 300) return false;
    if (exponent > 310) return true;
    const std::string text = digits.substr(0, 40) + "e" + std::to_string(exponent - static_cast<int>(std::min<std::size_t>(digits.size(), 40)) + 1);
    double v = 0;
    return std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range;
}

}  // namespace

void DecimalSum::rescale(int exponent) {
    const int k = exponent_ - exponent;
    for (Limbs* a : {&positive_, &negative_}) {
        if (a->empty()) continue;
        multiplySmall(*a, kPow10[k % 9]);
        a->insert(a->begin(), static_cast<std::size_t>(k / 9), 0);
    }
    exponent_ = exponent;
}

bool DecimalSum::add(std::string_view text) {
    bool negative = false;
    Digits digits;
    int exponent = 0;
    if (!parse(text, negative, digits, exponent)) return false;
    if (digits.empty()) return true;
    if (positive_.empty() && negative_.empty()) exponent_ = exponent;
    else if (exponent < exponent_) rescale(exponent);
    const int zeros = exponent - exponent_;
    Limbs& to = negative ? negative_ : positive_;
    if (digits.size + static_cast<std::size_t>(zeros) <= 18) {
        // The common case: a value below 10^18 in the sum's unit.
        std::uint64_t v = 0;
        for (char c : digits.view()) v = v * 10 + static_cast<unsigned>(c - '0');
        for (int z = 0; z < zeros; ++z) v *= 10;
        addSmall(to, v);
    } else {
        common::add(to, limbsOf(digits.view(), zeros));
    }
    return true;
}

void DecimalSum::digits(bool& negative, std::string& digits, int& exponent) const {
    const int order = compare(positive_, negative_);
    negative = order < 0;
    digits = order == 0 ? std::string() : decimalOf(order > 0 ? subtract(positive_, negative_) : subtract(negative_, positive_));
    exponent = exponent_ + static_cast<int>(digits.size()) - 1;
    std::size_t last = digits.size();
    while (last > 0 && digits[last - 1] == '0') --last;
    digits.resize(last);
    if (digits.empty()) exponent = 0;
}

std::string DecimalSum::text() const {
    bool negative = false;
    std::string d;
    int exponent = 0;
    digits(negative, d, exponent);
    if (beyond64Bits(d, exponent)) return kOutOfRange;
    return decimalText(negative, d, exponent, 15);
}

std::string DecimalSum::exactText() const {
    bool negative = false;
    std::string d;
    int exponent = 0;
    digits(negative, d, exponent);
    if (beyond64Bits(d, exponent)) return kOutOfRange;
    return decimalText(negative, d, exponent, std::max(15, static_cast<int>(d.size())));
}

std::string DecimalSum::fixed(int decimals) const {
    bool negative = false;
    std::string d;
    int exponent = 0;
    digits(negative, d, exponent);
    if (beyond64Bits(d, exponent)) return kOutOfRange;
    return fixedDecimalText(negative, d, exponent, decimals);
}

}  // namespace common
