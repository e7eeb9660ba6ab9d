#include "unit/conversion.h"

#include "common/numtext.h"
#include "unit/modmain.h"

#include <cmath>

namespace unit {

std::string recompute(std::string_view inputText, int inPos, int outPos, double& baseValue) {
    common::NumberReading reading = common::readLeadingNumber(inputText);
    if (reading.overflow) return common::kOutOfRange;
    double product = reading.value * factorAt(inPos);
    if (!std::isfinite(product)) return common::kOutOfRange;
    baseValue = product;
    return showResult(baseValue, outPos);
}

std::string showResult(double baseValue, int outPos) {
    // toText shows a quotient beyond the range as "超出范围"
    return common::toText(baseValue / factorAt(outPos));
}

}  // namespace unit
