// The number-base window's record on any text, under every pair of input and output bases: its
// change handler ends (the recovery reads its "0" once more and stops) and shows digits only,
// or, for a number still being typed, leaves the text and shows nothing yet.
#include "fuzz_check.h"
#include "unit/jinzhi.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

bool baseDigitsOnly(const std::string& s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (!digit && !(c == '-' && i == 0 && s.size() > 1)) return false;
    }
    return true;
}

// What reading the written digits gives back: hexadecimal and octal texts of at most 16 bits
// read as 16-bit two's complement, the rest as the 32-bit pattern.
std::int32_t expectedBack(std::int32_t v, std::int16_t base) {
    auto pattern = static_cast<std::uint32_t>(v);
    if ((base == 8 || base == 16) && pattern <= 0xFFFF) return static_cast<std::int16_t>(pattern);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int in = 0; in < 4; ++in) {
        for (int out = 0; out < 4; ++out) {
            unit::JinzhiForm w;
            w.state.inBase = unit::baseOfIndex(in);
            w.state.outBase = unit::baseOfIndex(out);
            w.txtInput = text;
            w.txtInput_Change();
            FUZZ_CHECK(w.inputMaxLength == unit::inputMaxLength(w.state.inBase));
            std::optional<std::int32_t> read = unit::readInBase(text, w.state.inBase);
            if (!read && unit::isUnfinishedNumber(text, w.state.inBase)) {
                // a number still being typed: left as it is, nothing shown yet
                FUZZ_CHECK(w.txtInput == text && w.txtOutput.empty() && w.state.numValue == 0);
                continue;
            }
            FUZZ_CHECK(baseDigitsOnly(w.txtOutput));
            FUZZ_CHECK(w.txtOutput == unit::writeInBase(w.state.numValue, w.state.outBase));
            if (read) {
                FUZZ_CHECK(w.state.numValue == *read && w.txtInput == text);
            } else {
                // the recovery: both fields "0", which reads as itself, so it stops there
                FUZZ_CHECK(w.state.numValue == 0 && w.txtInput == "0" && w.txtOutput == "0");
                FUZZ_CHECK(unit::readInBase(w.txtInput, w.state.inBase) == 0);
            }
        }
    }

    // What a base writes, that base reads back.
    if (size >= 4) {
        std::int32_t v = static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                                   static_cast<std::uint32_t>(data[3]) << 24);
        for (std::int16_t base : {10, 8, 16}) {
            std::optional<std::int32_t> back = unit::readInBase(unit::writeInBase(v, base), base);
            FUZZ_CHECK(back && *back == expectedBack(v, base));
        }
        std::int32_t small = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) % 1024);
        std::optional<std::int32_t> back = unit::readInBase(unit::writeInBase(small, 2), 2);
        FUZZ_CHECK(back && *back == small);
    }
    return 0;
}
