#include "morvane/engine/design_input.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(EnterCheck, placeholder_boundaries_of_h) {
    EXPECT_FALSE(enterCheck(NumericField::text4, "120").accepted);
    EXPECT_TRUE(enterCheck(NumericField::text4, "120.01").accepted);
}

}  // namespace
}  // namespace morvane
