// "A number as a whole" on any bytes, checked against the leading-number rule: a text accepted
// as a whole number reads, without its separators, as the same leading number to its last
// character. The first eight bytes, taken as a double, also go through every writing rule.
#include "common/numtext.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace common;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    WholeNumber whole = readWholeNumber(text);
    FUZZ_CHECK(isWholeNumber(text) == whole.ok());
    FUZZ_CHECK(std::isfinite(whole.value));
    if (!whole.ok()) FUZZ_CHECK(whole.value == 0);
    if (whole.status != WholeStatus::notANumber) {
        std::string bare;
        for (char c : text)
            if (c != ',') bare += c;
        NumberReading lead = readLeadingNumber(bare);
        FUZZ_CHECK(lead.found);
        FUZZ_CHECK(lead.overflow == (whole.status == WholeStatus::overflow));
        FUZZ_CHECK(lead.value == whole.value);
        FUZZ_CHECK(bare.find_first_not_of(" \t", lead.end) == std::string::npos);
    }

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        std::string texts[] = {toText(value), toText(static_cast<float>(value)), fixedText(value, 2),
                               fixedText(value, 3), toText(floor2(value)), toText(floor3(value)),
                               toText(floor2(static_cast<float>(value))),
                               toText(floor3(static_cast<float>(value)))};
        for (const std::string& t : texts) {
            FUZZ_CHECK(!t.empty() && !fuzz::showsNonNumber(t));
            FUZZ_CHECK(t == kOutOfRange || readWholeNumber(t).status != WholeStatus::notANumber);
        }
        if (!std::isfinite(value)) FUZZ_CHECK(texts[0] == kOutOfRange && texts[2] == kOutOfRange);
    }
    return 0;
}
