#include "site/halvek/halvek_form.h"

#include "common/numtext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using halvek::HalvekForm;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool showsNoNumberFault(const HalvekForm& f) {
    for (const std::string* t : {&f.TxtDH, &f.TxtXH, &f.TxtXR, &f.TxtDR, &f.TxtOut1, &f.TxtOut2, &f.TxtOut4})
        for (const char* bad : {"inf", "nan", "INF", "NAN"})
            if (t->find(bad) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(HalvekCommand1, DefaultsGiveTheKnownLengths) {
    HalvekForm f;
    f.onCommand1();
    EXPECT_TRUE(startsWith(f.TxtOut1, "2358.95054844")) << f.TxtOut1;
    EXPECT_EQ(f.TxtOut2, "942.477796076937");
    EXPECT_TRUE(startsWith(f.TxtOut4, "3331.42834451")) << f.TxtOut4;
    // Inputs that need no exchange are left as typed.
    EXPECT_EQ(f.TxtDH, "100");
    EXPECT_EQ(f.TxtXH, "20");
    EXPECT_EQ(f.TxtXR, "100");
    EXPECT_EQ(f.TxtDR, "200");
}

TEST(HalvekCommand1, RombergAgreesWithSimpson) {
    HalvekForm simpson, romberg;
    romberg.OptMethod[0] = false;
    romberg.OptMethod[1] = true;
    simpson.onCommand1();
    romberg.onCommand1();
    double a = common::leadingNumber(simpson.TxtOut1), b = common::leadingNumber(romberg.TxtOut1);
    EXPECT_TRUE(startsWith(romberg.TxtOut1, "2358.95054844")) << romberg.TxtOut1;
    EXPECT_NEAR(a, b, 5e-11);
    EXPECT_EQ(romberg.TxtOut2, "942.477796076937");
}

TEST(HalvekCommand1, NoMethodSelectedGivesNoHelix) {
    HalvekForm f;
    f.OptMethod[0] = false;
    f.onCommand1();
    EXPECT_EQ(f.TxtOut1, "0");
    EXPECT_EQ(f.TxtOut4, "972.477796076937");
}

TEST(HalvekCommand1, TotalReadsTheOverlapAsTyped) {
    HalvekForm f;
    f.TxtOut3 = "1,5";  // leading-number rule: 1
    f.onCommand1();
    EXPECT_TRUE(startsWith(f.TxtOut4, "3302.42834451")) << f.TxtOut4;
}

struct Exchange {
    const char *DH, *XH, *XR, *DR;
    const char *shownDH, *shownXH, *shownXR, *shownDR;
    bool sameAsDefaults;
};

class HalvekExchange : public testing::TestWithParam<Exchange> {};

TEST_P(HalvekExchange, BoxesShowTheValuesHeld) {
    const Exchange& e = GetParam();
    HalvekForm f;
    f.TxtDH = e.DH;
    f.TxtXH = e.XH;
    f.TxtXR = e.XR;
    f.TxtDR = e.DR;
    f.onCommand1();
    EXPECT_EQ(f.TxtDH, e.shownDH);
    EXPECT_EQ(f.TxtXH, e.shownXH);
    EXPECT_EQ(f.TxtXR, e.shownXR);
    EXPECT_EQ(f.TxtDR, e.shownDR);
    if (e.sameAsDefaults) {
        HalvekForm d;
        d.onCommand1();
        EXPECT_EQ(f.TxtOut1, d.TxtOut1);
        EXPECT_EQ(f.TxtOut2, d.TxtOut2);
        EXPECT_EQ(f.TxtOut4, d.TxtOut4);
    }
    EXPECT_FALSE(showsNoNumberFault(f));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HalvekExchange,
    testing::Values(
        // diameters typed the wrong way round
        Exchange{"100", "20", "200", "100", "100", "20", "100", "200", true},
        // height and pitch typed the wrong way round
        Exchange{"20", "100", "100", "200", "100", "20", "100", "200", true},
        // the value moved into the pitch passes through 32 bits: 0.1 is held as 0.100000001490116
        Exchange{"0.1", "20", "100", "200", "20", "0.100000001490116", "100", "200", false},
        // the value moved into the top radius likewise: 2 x float(0.1)
        Exchange{"100", "20", "200", "0.2", "100", "20", "0.200000002980232", "200", false},
        // leading-number rule on the inputs
        Exchange{"100mm", "&H14", "100", "200", "100mm", "&H14", "100", "200", true}));

// Heights and pitches that give no finite positive number of turns: the helix and the total
// say "out of range", the rings are still measured, and nothing hangs.
struct Turns {
    const char *DH, *XH;
};
class HalvekNoTurns : public testing::TestWithParam<Turns> {};

TEST_P(HalvekNoTurns, ShowOutOfRange) {
    for (int method : {0, 1}) {
        HalvekForm f;
        f.TxtDH = GetParam().DH;
        f.TxtXH = GetParam().XH;
        f.OptMethod[0] = method == 0;
        f.OptMethod[1] = method == 1;
        f.onCommand1();
        EXPECT_EQ(f.TxtOut1, common::kOutOfRange);
        EXPECT_EQ(f.TxtOut2, "942.477796076937");
        EXPECT_EQ(f.TxtOut4, common::kOutOfRange);
        EXPECT_FALSE(showsNoNumberFault(f));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HalvekNoTurns,
                         testing::Values(Turns{"100", "0"}, Turns{"0", "0"}, Turns{"0", "20"}, Turns{"", ""},
                                         Turns{"100", "-20"}, Turns{"-100", "20"}));

TEST(HalvekCommand1, OverflowingInputComputesNothing) {
    HalvekForm f;
    f.TxtDR = "1e400";
    f.onCommand1();
    EXPECT_EQ(f.TxtOut1, common::kOutOfRange);
    EXPECT_EQ(f.TxtOut2, common::kOutOfRange);
    EXPECT_EQ(f.TxtOut4, common::kOutOfRange);
    EXPECT_EQ(f.TxtDR, "1e400");
}

TEST(HalvekCommand1, ExchangedValueBeyond32BitsComputesNothing) {
    for (auto [DH, XH, XR, DR] : {std::array<const char*, 4>{"1e39", "1e40", "100", "200"},
                                  std::array<const char*, 4>{"100", "20", "1e40", "1e39"}}) {
        HalvekForm f;
        f.TxtDH = DH;
        f.TxtXH = XH;
        f.TxtXR = XR;
        f.TxtDR = DR;
        f.onCommand1();
        EXPECT_EQ(f.TxtOut1, common::kOutOfRange);
        EXPECT_EQ(f.TxtOut2, common::kOutOfRange);
        EXPECT_EQ(f.TxtOut4, common::kOutOfRange);
        EXPECT_EQ(f.TxtDH, DH);
        EXPECT_EQ(f.TxtDR, DR);
    }
}

TEST(HalvekCommand1, HugeDiametersShowOutOfRangeNotNan) {
    HalvekForm f;
    f.TxtDR = "1e300";
    f.TxtXR = "1e299";
    for (int method : {0, 1}) {
        f.OptMethod[0] = method == 0;
        f.OptMethod[1] = method == 1;
        f.onCommand1();
        EXPECT_FALSE(showsNoNumberFault(f));
        EXPECT_EQ(f.TxtOut4, common::kOutOfRange);
    }
}

// The long helix: height 10000, pitch 20, diameters 2000 and 1000.
class LongHelix : public testing::Test {
protected:
    halvek::Helix f = halvek::helixFor(10000, 20, 1000, 500);
    double b = (500.0 + 500.0) * halvek::kPi;
};

TEST_F(LongHelix, SimpsonNeeds8192MidpointsRombergFiveLevels) {
    halvek::Integration s = halvek::simpson(f, 0, b, halvek::kTolerance);
    halvek::Integration r = halvek::romberg(f, 0, b, halvek::kTolerance);
    EXPECT_EQ(s.midpoints, 8192);
    EXPECT_FALSE(s.limitReached);
    EXPECT_EQ(r.levels, 5);
    EXPECT_FALSE(r.limitReached);
    // 500 turns of mean circumference about 1500*pi, rising 20 per turn.
    EXPECT_NEAR(s.value, r.value, 1e-8);
    EXPECT_NEAR(s.value, 2356216.6, 0.1);
}

TEST_F(LongHelix, AtTheCounterLimitTheLastEstimateIsKept) {
    // A tolerance of zero is never met: both methods must stop at their limits with a value.
    halvek::Integration s = halvek::simpson(f, 0, b, 0);
    halvek::Integration r = halvek::romberg(f, 0, b, 0);
    EXPECT_TRUE(s.limitReached);
    EXPECT_EQ(s.midpoints, 16384);
    EXPECT_TRUE(r.limitReached);
    EXPECT_EQ(r.levels, 20);
    EXPECT_NEAR(s.value, 2356216.6087897, 1e-6);
    EXPECT_NEAR(r.value, 2356216.6087897, 1e-6);
}

TEST(HalvekIntegrand, IsTheLengthElementOfTheHelix) {
    // Cylinder (equal diameters): the helix is a straight line on the unrolled surface,
    // length sqrt((2*pi*R*n)^2 + H^2), and the integrand is constant.
    halvek::Helix f = halvek::helixFor(100, 20, 50, 50);
    EXPECT_DOUBLE_EQ(f(0), f(10));
    double b = (5.0 + 5.0) * halvek::kPi;
    double expected = std::sqrt(std::pow(2 * halvek::kPi * 50 * 5, 2) + 100.0 * 100.0);
    EXPECT_NEAR(halvek::simpson(f, 0, b, halvek::kTolerance).value, expected, 1e-9);
    EXPECT_NEAR(halvek::romberg(f, 0, b, halvek::kTolerance).value, expected, 1e-9);
}

// The captions beside the window's fields, and the method's frame.
TEST(HalvekFields, CaptionsAreTheWindowsTexts) {
    std::vector<std::pair<std::string, std::string>> captions;
    for (const site::Field& f : halvek::kFields) captions.emplace_back(f.control, f.label);
    EXPECT_EQ(captions, (std::vector<std::pair<std::string, std::string>>{
                            {"TxtDH", "螺旋线高度"}, {"TxtXH", "螺旋线间距"}, {"TxtXR", "上顶面直径"},
                            {"TxtDR", "下底面直径"}, {"OptMethod", "方法"}, {"TxtOut1", "螺旋线长度："},
                            {"TxtOut2", "上下圈长度："}, {"TxtOut3", "重叠段长度："}, {"TxtOut4", "螺旋筋总长："}}));
}
