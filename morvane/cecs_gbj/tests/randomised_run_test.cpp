// Thousands of designs drawn at random, from realistic ranges and from absurd ones (zero,
// negative, huge, tiny, not a number at all): every run ends either in a complete report with
// no "inf", "nan" or out-of-range text, or in one clear box that leaves the earlier report as it
// was. The seeds are fixed, so a failure names a design that can be run again.
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace morvane {
namespace {


std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

class Draw {
public:
    explicit Draw(unsigned seed) : rng(seed) {}
    double in(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // A field text: mostly a realistic value, sometimes something absurd.
    std::string field(double lo, double hi, double absurdShare) {
        if (!chance(absurdShare)) return num(in(lo, hi));
        switch (pick(12)) {
        case 0: return "0";
        case 1: return num(-in(lo, hi));
        case 2: return "1e30";
        case 3: return "-1e30";
        case 4: return "1e-30";
        case 5: return "";
        case 6: return "abc";
        case 7: return "1e400";
        case 8: return "&HFFFF";
        case 9: return num(in(-1e6, 1e6));
        case 10: return "-0";
        default: return num(in(lo, hi) * 1000);
        }
    }

    std::mt19937 rng;
};

// The values a designer would type in each numeric field, drawn in this order.
struct Realistic {
    const char* control;
    double low, high;
};
constexpr Realistic kRealistic[] = {
    {"text4", 120.01, 400}, {"text5", 40, 150},      {"text6", 5, 100},       {"text7", 0.8, 6},
    {"text8", 0, 2},        {"text9", 0.5, 3},       {"text10", -2, 2},       {"text11", 1, 15},
    {"text12", 0.3, 3},     {"text13", 0.01, 0.6},   {"Text14", 0.01, 1.5},   {"Text15", 0.01, 2},
    {"Text16", 0, 2},       {"Text17", 0, 2}};

// `gbt`: every design under GB/T 50018-2025, from the same draws as the other two codes get.
void fillForm(FormInputs& f, ScriptedHost& h, Draw& d, double absurd, bool gbt) {
    for (const Realistic& r : kRealistic) testing::textOf(f, r.control) = d.field(r.low, r.high, absurd);
    testing::textOf(f, "Text18") = d.chance(0.2) ? "0" : d.field(0.1, 5, absurd);  // often no construction load
    f.Combo1 = d.pick(2);
    f.Combo2 = d.pick(3);
    f.Combo3 = d.pick(3);
    f.code = d.chance(0.5) ? DesignCode::cecs102 : DesignCode::gbj18;
    if (gbt) f.code = DesignCode::gbt50018;
    f.Check1 = d.chance(0.3);
    for (int i = 0; i < 2; ++i) {
        switch (d.pick(5)) {
        case 0: h.answers.push_back(std::nullopt); break;
        case 1: h.answers.push_back(std::string("")); break;
        case 2: h.answers.push_back(num(d.in(0, 200))); break;
        case 3: h.answers.push_back(std::string("1e999")); break;
        default: h.answers.push_back(num(d.in(20, 120))); break;
        }
    }
}

void runMany(unsigned seed, int count, double absurd, int& reports, int& stops, bool gbt = false) {
    Draw d(seed);
    for (int i = 0; i < count; ++i) {
        ScriptedHost host;
        FormInputs form = testing::defaultForm();
        fillForm(form, host, d, absurd, gbt);
        DesignInput rec;
        rec.filestring = "earlier\r\n";
        DesignEngine e(rec, form, host);
        const RunOutcome outcome = e.run();
        const std::string where = "seed " + std::to_string(seed) + " design " + std::to_string(i) + " h=" +
                                  testing::textOf(form, "text4") + " b=" + testing::textOf(form, "text5") + " a=" + testing::textOf(form, "text6") +
                                  " t=" + testing::textOf(form, "text7") + " L=" + testing::textOf(form, "text11");
        ASSERT_NE(outcome.stop, StopReason::incompleteInputs) << where;
        if (outcome.gaveReport()) {
            ++reports;
            const std::string& r = rec.filestring;
            ASSERT_EQ(r.find("nan"), std::string::npos) << where;
            ASSERT_EQ(r.find("inf"), std::string::npos) << where;
            ASSERT_EQ(r.find(common::kOutOfRange), std::string::npos) << where;
            ASSERT_NE(r.find("五、檩条构造以及变形计算"), std::string::npos) << where;
            const std::string end = "_______________________________________【End】________________________________________\r\n";
            ASSERT_GE(r.size(), end.size()) << where;
            ASSERT_EQ(r.compare(r.size() - end.size(), end.size(), end), 0) << where;
            for (const auto& box : host.boxes) ASSERT_NE(box.title, kStoppedTitle) << where;
        } else {
            ++stops;
            ASSERT_EQ(rec.filestring, "earlier\r\n") << where;
            showStop(host, outcome);  // as the window shows it
            int stoppedBoxes = 0;
            for (const auto& box : host.boxes) {
                if (box.title == kStoppedTitle) {
                    ++stoppedBoxes;
                    ASSERT_FALSE(box.text.empty()) << where;
                    ASSERT_TRUE(box.exclamation) << where;
                    ASSERT_EQ(box.text.find("nan"), std::string::npos) << where << " " << box.text;
                    ASSERT_EQ(box.text.find("inf"), std::string::npos) << where << " " << box.text;
                }
            }
            ASSERT_EQ(stoppedBoxes, 1) << where;
        }
    }
}

TEST(RandomisedRuns, RealisticDesignsGiveCompleteReports) {
    int reports = 0, stops = 0;
    runMany(20021, 3000, 0.0, reports, stops);
    // A realistic section under realistic loads reaches the end of the report; the few stops
    // come from a web prompt answered with 0 (cancelled), which removes the web.
    EXPECT_GT(reports, 2400);
}

// The same draws under GB/T 50018-2025. Its stops are refusals before any check: a thickness
// below the 2 mm of Table 4.2.1 (the drawn t starts at 0.8 mm) or a plate more slender than
// Table 3.2.2 allows.
TEST(RandomisedRuns, RealisticGbt50018DesignsGiveCompleteReportsOrARefusal) {
    int reports = 0, stops = 0;
    runMany(20021, 1500, 0.0, reports, stops, true);
    EXPECT_GT(reports, 900);
}

TEST(RandomisedRuns, AbsurdGbt50018DesignsEndInAReportOrOneClearBox) {
    int reports = 0, stops = 0;
    runMany(7, 1500, 0.35, reports, stops, true);
    EXPECT_GT(reports, 0);
    EXPECT_GT(stops, 0);
}

TEST(RandomisedRuns, AbsurdDesignsEndInAReportOrOneClearBox) {
    int reports = 0, stops = 0;
    runMany(7, 4000, 0.35, reports, stops);
    EXPECT_GT(reports, 0);
    EXPECT_GT(stops, 0);
}

}  // namespace
}  // namespace morvane
