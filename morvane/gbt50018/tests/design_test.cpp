// The design's record as the report reads it: every check is judged once by the calculation and
// reached from exactly one place of the record, the place that words its verdict, and the
// sections stated in full are the effective sections the run returns.
#include "morvane/gbt50018/tests/example_inputs.h"
#include "morvane/gbt50018/design.h"

#include "morvane/files/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace morvane::gbt50018 {
namespace {

using testing::fromExample;

class Record : public ::testing::TestWithParam<const char*> {};

TEST_P(Record, EveryCheckIsReachedFromTheOnePlaceThatWordsIt) {
    const Design d = computeDesign(fromExample(GetParam()));
    const auto n = static_cast<int>(d.checks.size());
    std::vector<int> reached;
    auto reach = [&](int index, const std::string& id, double value) {
        SCOPED_TRACE(id);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, n);
        const Check& c = d.checks[static_cast<std::size_t>(index)];
        EXPECT_EQ(c.id, id);
        ASSERT_TRUE(c.value.has_value());
        EXPECT_EQ(*c.value, value);
        reached.push_back(index);
    };
    for (const CombinationResult& r : d.results) {
        const std::string k = std::to_string(r.combo + 1);
        for (const DesignSection& s : r.sections)
            reach(s.check, (s.atSagRod ? "strength_rod_" : "strength_") + k, s.strength);
        if (r.hasStability) {
            reach(r.stabilityCheck, "stability_" + k, r.stability);
        } else {
            EXPECT_EQ(r.stabilityCheck, -1);
        }
        if (r.suctionCheck >= 0) reach(r.suctionCheck, "suction_" + k, r.suction);
    }
    const std::string shear = std::to_string(d.results[static_cast<std::size_t>(d.shearIndex)].combo + 1);
    reach(d.shearCheck, "strength_shear_" + shear, d.shearStress);
    reach(d.shearBucklingCheck, "stability_web_shear_" + shear, d.shearAverage);
    EXPECT_EQ(d.checks[static_cast<std::size_t>(d.shearBucklingCheck)].limit, d.shearCritical);
    reach(d.slendernessXCheck, "slenderness_x", d.lambdaX);
    reach(d.slendernessYCheck, "slenderness_y", d.lambdaY);
    // The limit the report prints beside λ is the one each was judged by.
    for (int i : {d.slendernessXCheck, d.slendernessYCheck}) {
        EXPECT_EQ(d.checks[static_cast<std::size_t>(i)].limit, d.slendernessLimit);
    }
    const Deflection& g = d.gravityDeflections[static_cast<std::size_t>(d.gravityDeflection)];
    reach(g.check, "deflection_gravity", d.spanMm / std::abs(g.f));
    if (d.suctionDeflection) reach(d.suctionDeflection->check, "deflection_wind", d.spanMm / std::abs(d.suctionDeflection->f));
    for (const Deflection& f : d.gravityDeflections) {
        if (&f != &g) {
            EXPECT_EQ(f.check, -1);
        }
    }

    // Each check once: none judged without a place in the report, none worded twice.
    std::sort(reached.begin(), reached.end());
    std::vector<int> all(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(reached, all);

    // The conclusion over them, by the rule every code names its governing check by.
    const Check* governing = governingCheck(d.checks, [](const Check&) { return true; });
    ASSERT_NE(governing, nullptr);
    EXPECT_EQ(d.conclusion.governing, governing - d.checks.data());
    EXPECT_EQ(d.conclusion.total, n);
    EXPECT_EQ(d.conclusion.failed, std::count_if(d.checks.begin(), d.checks.end(), [](const Check& c) { return !c.passes; }));
    EXPECT_EQ(d.conclusion.allPass, d.conclusion.failed == 0);

    // The sections stated in full, in the report's order, are the effective sections returned:
    // the combination shown for gravity, then the one for suction; midspan always, the section at
    // the rods only where it is the worse.
    std::vector<const DesignSection*> full;
    for (int shown : {d.gravityShown, d.upliftShown}) {
        if (shown < 0) continue;
        const CombinationResult& r = d.results[static_cast<std::size_t>(shown)];
        EXPECT_TRUE(r.sections.front().inFull);
        for (const DesignSection& s : r.sections) {
            EXPECT_EQ(s.inFull, &s == &r.sections.front() || s.strength > r.sections.front().strength);
            if (s.inFull) full.push_back(&s);
        }
    }
    ASSERT_EQ(d.effective.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(d.effective[i].combination, full[i]->combination);
        EXPECT_EQ(d.effective[i].atSagRod, full[i]->atSagRod);
        EXPECT_EQ(d.effective[i].section.area, full[i]->effective.area);
    }
}

// No rod, one rod and a restrained roof with two rods; suction in all three.
INSTANTIATE_TEST_SUITE_P(Examples, Record, ::testing::Values("default.in", "warehouse-cecs.in", "workshop-gbj.in"));

}  // namespace
}  // namespace morvane::gbt50018
