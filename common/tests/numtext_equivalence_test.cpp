// The number writers against their first, snprintf-based form over a wide spread of values:
// every text must be byte for byte the same, since reports and golden files depend on them.
#include "common/numtext.h"
#include "common/tests/printf_numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace common;

double fromBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
float fromBits32(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Compares every writer on one value; returns false (after one failure message) on a difference.
bool sameTexts(double v) {
    const std::string text = toText(v);
    if (text != printf_numtext::generalText(v, 15, kOutOfRange)) {
        ADD_FAILURE() << "toText(double) of " << std::hexfloat << v << ": " << text << " vs "
                      << printf_numtext::generalText(v, 15, kOutOfRange);
        return false;
    }
    std::string appended = "x";
    appendText(appended, v);
    if (appended != "x" + text) {
        ADD_FAILURE() << "appendText(double) of " << std::hexfloat << v << ": " << appended;
        return false;
    }
    const float f = static_cast<float>(v);
    if (toText(f) != printf_numtext::generalText(f, 7, kOutOfRange)) {
        ADD_FAILURE() << "toText(float) of " << std::hexfloat << f << ": " << toText(f) << " vs "
                      << printf_numtext::generalText(f, 7, kOutOfRange);
        return false;
    }
    for (int decimals : {0, 1, 2, 3, 4, 6}) {
        const std::string fixed = fixedText(v, decimals);
        if (fixed != printf_numtext::fixedText(v, decimals, kOutOfRange)) {
            ADD_FAILURE() << "fixedText(" << std::hexfloat << v << ", " << decimals << "): " << fixed
                          << " vs " << printf_numtext::fixedText(v, decimals, kOutOfRange);
            return false;
        }
    }
    return true;
}

// Every value with its negative and its two binary neighbours.
bool sameAround(double v) {
    for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)})
        if (!sameTexts(w)) return false;
    return true;
}

TEST(NumberTextEquivalence, SpecialValues) {
    const double cases[] = {0.0, -0.0, 1.0, 0.5, 1.5, 2.5, 0.05, 0.125, 0.0001, 0.00001,
                            DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, FLT_MAX, FLT_MIN,
                            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            2.675, 1.005, 9.9996, 999999999999999.0, 1e15, 9.4607304725808e15,
                            1.05772480413653e-16, 0.1 + 0.2, 2.0 / 3, 942.477796076937, 2358.95054844};
    for (double v : cases) ASSERT_TRUE(sameAround(v));
}

TEST(NumberTextEquivalence, PowersOfTenAndTheirRoundingEdges) {
    // Around each power of ten both the exponent switch and the carry out of 9.99... happen.
    for (int e = -310; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        ASSERT_TRUE(sameAround(p)) << e;
        ASSERT_TRUE(sameAround(p * (1 - 5e-16))) << e;
        ASSERT_TRUE(sameAround(p * (1 - 5e-8))) << e;
        ASSERT_TRUE(sameAround(p * 9.5)) << e;
    }
}

TEST(NumberTextEquivalence, DecimalTiesAtEveryPlace) {
    // Values written with a final 5 at the place where 7 or 15 significant digits, or 0 to 6
    // decimals, are cut: the rounding ties in decimal, and the binary value just off them.
    std::mt19937_64 rng(12);
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 17);
        std::string mantissa;
        for (int k = 0; k < digits - 1; ++k) mantissa += static_cast<char>('0' + rng() % 10);
        mantissa += '5';
        const int exponent = static_cast<int>(rng() % 41) - 20;
        std::snprintf(buf, sizeof buf, "0.%se%d", mantissa.c_str(), exponent);
        ASSERT_TRUE(sameAround(std::strtod(buf, nullptr))) << buf;
    }
}

TEST(NumberTextEquivalence, ExactBinaryTies) {
    // Values exactly halfway in decimal at the place the writers cut: 16-digit integers ending
    // in 5 and 15-digit ones plus a half for 15 digits, 8-digit ones for a float's 7.
    std::mt19937_64 rng(5);
    for (int i = 0; i < 5000; ++i) {
        const auto k = static_cast<std::int64_t>(100000000000000 + rng() % 900000000000000);
        ASSERT_TRUE(sameTexts(static_cast<double>(k * 10 + 5))) << k;
        ASSERT_TRUE(sameTexts(static_cast<double>(k) + 0.5)) << k;
        ASSERT_TRUE(sameTexts(static_cast<double>(1000000 + rng() % 1000000) * 10 + 5)) << k;
        ASSERT_TRUE(sameTexts(static_cast<double>(k % 1000) + 0.0625)) << k;
        // Halfway at a float's 8th digit: 7-digit halves, 6-digit quarters.
        ASSERT_TRUE(sameTexts(static_cast<double>(1000000 + rng() % 9000000) + 0.5)) << k;
        ASSERT_TRUE(sameTexts(static_cast<double>(100000 + rng() % 900000) + 0.25 * (1 + 2 * (rng() % 2))))
            << k;
    }
}

TEST(NumberTextEquivalence, EngineeringValues) {
    // The spread of values a report prints: a few significant digits over a few decades, and
    // the results of arithmetic on them.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-6, 9);
    std::uniform_int_distribution<int> places(0, 6);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, exponent(rng));
        const double scale = std::pow(10.0, places(rng));
        ASSERT_TRUE(sameAround(v)) << v;
        ASSERT_TRUE(sameTexts(std::round(v * scale) / scale)) << v;
        ASSERT_TRUE(sameTexts(floor2(v))) << v;
        ASSERT_TRUE(sameTexts(floor3(static_cast<float>(v)))) << v;
    }
}

TEST(NumberTextEquivalence, RandomBitPatterns) {
    // Any double and any float, subnormals and huge ones included.
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 30000; ++i) {
        ASSERT_TRUE(sameTexts(fromBits(rng()))) << i;
        ASSERT_TRUE(sameTexts(fromBits32(static_cast<std::uint32_t>(rng())))) << i;
    }
}

TEST(NumberTextEquivalence, Integers) {
    std::mt19937_64 rng(3);
    for (long long v : {0LL, 1LL, -1LL, 9LL, 10LL, std::numeric_limits<long long>::max(),
                        std::numeric_limits<long long>::min()}) {
        EXPECT_EQ(toText(v), std::to_string(v));
        std::string s;
        appendText(s, v);
        EXPECT_EQ(s, std::to_string(v));
    }
    for (int i = 0; i < 2000; ++i) {
        const auto v = static_cast<long long>(rng()) >> (rng() % 64);
        ASSERT_EQ(toText(v), std::to_string(v));
        const auto n = static_cast<int>(v);
        ASSERT_EQ(toText(n), std::to_string(n));
        ASSERT_TRUE(sameTexts(static_cast<double>(v)));
    }
}

}  // namespace
