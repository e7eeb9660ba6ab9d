// The conversion of the unit window: the typed value into the reference unit, then into the
// output unit, in two 64-bit steps with the product kept in between.
#pragma once

#include <string>
#include <string_view>

namespace unit {

// Step A: baseValue = number(inputText) × factor(inPos); returns the text of
// baseValue ÷ factor(outPos). A number or product beyond the 64-bit range leaves baseValue as
// it was and returns "超出范围".
std::string recompute(std::string_view inputText, int inPos, int outPos, double& baseValue);

// Step B: the text of baseValue ÷ factor(outPos); the input is not read again.
std::string showResult(double baseValue, int outPos);

}  // namespace unit
