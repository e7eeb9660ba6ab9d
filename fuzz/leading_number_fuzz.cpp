// The leading-number rule on any bytes: it never fails, never yields a value that is not finite,
// agrees with the reading of its own prefix, and what the number-to-text rule writes for the
// value reads back whole as the same number.
#include "common/numtext.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool closeTo(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::fabs(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace common;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    NumberReading r = readLeadingNumber(text);
    FUZZ_CHECK(r.end <= text.size());
    FUZZ_CHECK(std::isfinite(r.value));
    if (r.overflow || !r.found) FUZZ_CHECK(r.value == 0);
    FUZZ_CHECK(leadingNumber(text) == r.value);
    if (!r.found || r.overflow) return 0;

    // The characters that belong to the number read as the same number on their own.
    NumberReading prefix = readLeadingNumber(text.substr(0, r.end));
    FUZZ_CHECK(prefix.found && !prefix.overflow);
    FUZZ_CHECK(prefix.value == r.value && prefix.end == r.end);

    // Written back with 15 digits (half a unit of the 15th digit is 5e-15 of the value at most),
    // the text is one number that reads as the same value; only
    // the largest doubles round up past the 64-bit range when cut to 15 digits.
    std::string written = toText(r.value);
    FUZZ_CHECK(!fuzz::showsNonNumber(written));
    NumberReading again = readLeadingNumber(written);
    FUZZ_CHECK(again.end == written.size());
    WholeNumber whole = readWholeNumber(written);
    if (std::fabs(r.value) < 1.797693134862315e308) {
        FUZZ_CHECK(!again.overflow && whole.ok());
        if (std::fabs(r.value) > 1e-300) {
            FUZZ_CHECK(closeTo(again.value, r.value, 6e-15));
            FUZZ_CHECK(whole.value == again.value);
        }
    }

    // The same value stored into a 32-bit field and shown with 7 digits.
    float narrow = static_cast<float>(r.value);
    std::string written32 = toText(narrow);
    FUZZ_CHECK(!fuzz::showsNonNumber(written32));
    if (std::isfinite(narrow) && std::fabs(narrow) > 1e-37f) {
        NumberReading back32 = readLeadingNumber(written32);
        FUZZ_CHECK(back32.end == written32.size() && !back32.overflow);
        FUZZ_CHECK(closeTo(back32.value, narrow, 6e-7));
    }

    for (int decimals : {0, 2, 3}) {
        std::string fixed = fixedText(r.value, decimals);
        FUZZ_CHECK(!fuzz::showsNonNumber(fixed));
        FUZZ_CHECK(fixed != "-0" && fixed != "-0.00" && fixed != "-0.000");
        FUZZ_CHECK(isWholeNumber(fixed));
    }
    return 0;
}
