// Number-base conversion: a whole number between decimal, octal, hexadecimal and binary text,
// always through one signed 32-bit value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace unit {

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

// Whether `text` is no number in the input base yet but becomes one by typing more at its end
// ("", "-", "1,", "1,2", "2e", "&H"). A text that is a number, even one out of range, is not.
bool isUnfinishedNumber(std::string_view text, std::int16_t inBase);

// The value written in the output base: decimal with "-", octal, hexadecimal and binary as the
// digits of the 32-bit two's-complement pattern without leading zeros, 0 as "0".
std::string writeInBase(std::int32_t value, std::int16_t outBase);

// The number-base window's texts, option states, typing limit and state, with its handlers.
struct JinzhiForm {
    std::string txtInput, txtOutput;
    // Index 0 (decimal) is selected in both arrays when the window loads; loading converts nothing.
    std::array<bool, 4> optInput{true, false, false, false};
    std::array<bool, 4> optOutput{true, false, false, false};
    int inputMaxLength = 0;  // the typing limit of the input base, 0 for none
    JinzhiState state;

    void optInput_Click(int index);
    void optOutput_Click(int index);
    // The input text changed, by typing or by the program.
    void txtInput_Change() { ReadTyping(); }

    // Reads the input text, taken as complete, into numValue and shows it; an error resets both
    // texts to "0".
    void ReadInput();
    // Reads the input text as one still being typed: a text that is no number yet but can become
    // one by typing on ("", "-", "1,", "1e", "&H") is left as it is with an empty output and
    // numValue 0; anything else is read as ReadInput reads it.
    void ReadTyping();
    void ShowOutput();

private:
    // Setting the input text is a change of it, so its handler runs again here.
    void setInputText(const std::string& text);
};

}  // namespace unit
