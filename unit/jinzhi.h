// Number-base conversion: a whole number between decimal, octal, hexadecimal and binary text,
// always through one signed 32-bit value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace unit {

// What ReadInput needs from the window. Setting the input text is a change of it, so the window
// (or a test's fake) runs ReadInput again from setInputText.
class JinzhiView {
public:
    virtual ~JinzhiView() = default;
    virtual std::string inputText() const = 0;
    virtual void setInputText(const std::string& text) = 0;
    virtual void setOutputText(const std::string& text) = 0;
    // 0 removes the limit. The limit caps later typing, it never cuts the text already there.
    virtual void setInputMaxLength(int length) = 0;
};

struct JinzhiState {
    std::int32_t numValue = 0;
    std::int16_t inBase = 10;
    std::int16_t outBase = 10;
};

// Option index 0–3 to base 10, 8, 16, 2.
std::int16_t baseOfIndex(int index);

// The typing limit of an input base: none (0) for decimal, 8 for octal and hexadecimal, 10 for binary.
int inputMaxLength(std::int16_t inBase);

// The text read in the input base; nothing when it is an error (not a number as a whole, out of
// the 32-bit range, a literal beyond 32 bits).
std::optional<std::int32_t> readInBase(std::string_view text, std::int16_t inBase);

// The value written in the output base: decimal with "-", octal, hexadecimal and binary as the
// digits of the 32-bit two's-complement pattern without leading zeros, 0 as "0".
std::string writeInBase(std::int32_t value, std::int16_t outBase);

// Reads the input text into numValue and shows it; an error resets both texts to "0".
void ReadInput(JinzhiState& state, JinzhiView& view);
void ShowOutput(const JinzhiState& state, JinzhiView& view);

}  // namespace unit
