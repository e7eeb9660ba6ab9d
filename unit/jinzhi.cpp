#include "unit/jinzhi.h"

#include "common/numtext.h"

#include <cmath>

namespace unit {
namespace {

// Rounded to the nearest integer, halves to the even one, then tested against the 32-bit range.
std::optional<std::int32_t> toInt32(double v) {
    double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<std::int32_t> wholeText(std::string_view text) {
    common::WholeNumber w = common::readWholeNumber(text);
    if (!w.ok()) return std::nullopt;
    return toInt32(w.value);
}

std::optional<std::int32_t> literal(std::string_view prefix, std::string_view text) {
    std::string s(prefix);
    s += text;
    common::NumberReading r = common::readLeadingNumber(s);
    if (r.overflow) return std::nullopt;
    return toInt32(r.value);
}

// The digit string is first read as a decimal number, then its decimal digits are taken as
// binary digits (not checked: 2–9 count with their face value, a minus sign as 0).
std::optional<std::int32_t> binaryText(std::string_view text) {
    std::optional<std::int32_t> v = wholeText(text);
    if (!v) return std::nullopt;
    std::int32_t acc = 0;
    for (char c : std::to_string(*v)) {
        std::optional<std::int32_t> next = toInt32((acc + common::leadingNumber(std::string(1, c))) * 2);
        if (!next) return std::nullopt;
        acc = *next;
    }
    return toInt32(acc / 2.0);
}

std::string patternDigits(std::uint32_t u, unsigned bitsPerDigit) {
    static const char digits[] = "0123456789ABCDEF";
    if (u == 0) return "0";
    std::string s;
    for (; u != 0; u >>= bitsPerDigit) s.insert(s.begin(), digits[u & ((1u << bitsPerDigit) - 1)]);
    return s;
}

}  // namespace

bool isUnfinishedNumber(std::string_view text, std::int16_t inBase) {
    // Hexadecimal and octal texts read by their leading number: every text is one, or too long.
    if (inBase == 8 || inBase == 16) return false;
    // Decimal and binary texts are numbers as a whole.
    return common::isUnfinishedWholeNumber(text);
}

std::int16_t baseOfIndex(int index) {
    static const std::int16_t bases[] = {10, 8, 16, 2};
    return (index >= 0 && index < 4) ? bases[index] : 10;
}

int inputMaxLength(std::int16_t inBase) {
    switch (inBase) {
        case 8:
        case 16: return 8;
        case 2: return 10;
        default: return 0;
    }
}

std::optional<std::int32_t> readInBase(std::string_view text, std::int16_t inBase) {
    switch (inBase) {
        case 8: return literal("&O", text);
        case 16: return literal("&H", text);
        case 2: return binaryText(text);
        default: return wholeText(text);
    }
}

std::string writeInBase(std::int32_t value, std::int16_t outBase) {
    auto pattern = static_cast<std::uint32_t>(value);
    switch (outBase) {
        case 8: return patternDigits(pattern, 3);
        case 16: return patternDigits(pattern, 4);
        // Negative values show all 32 digits of their pattern, as octal and hexadecimal do.
        case 2: return patternDigits(pattern, 1);
        default: return common::toText(static_cast<long long>(value));
    }
}

void JinzhiForm::optInput_Click(int index) {
    for (int i = 0; i < 4; ++i) optInput[i] = i == index;
    state.inBase = baseOfIndex(index);
    ReadTyping();
}

void JinzhiForm::optOutput_Click(int index) {
    for (int i = 0; i < 4; ++i) optOutput[i] = i == index;
    state.outBase = baseOfIndex(index);
    ReadTyping();
}

void JinzhiForm::ReadInput() {
    // A copy: the recovery below replaces the text while this reading still looks at it.
    const std::string text = txtInput;
    if (text.empty()) txtOutput.clear();
    inputMaxLength = unit::inputMaxLength(state.inBase);
    std::optional<std::int32_t> value = readInBase(text, state.inBase);
    if (!value) {
        // Recovery: the "0" is itself a change of the input, so it is read (and shown) again.
        const std::string zero(1, '0');  // not a literal: g++ 12 warns wrongly on assigning one here
        state.numValue = 0;
        setInputText(zero);
        txtOutput = zero;
        return;
    }
    state.numValue = *value;
    ShowOutput();
}

void JinzhiForm::ReadTyping() {
    inputMaxLength = unit::inputMaxLength(state.inBase);
    if (isUnfinishedNumber(txtInput, state.inBase)) {
        state.numValue = 0;
        txtOutput.clear();
        return;
    }
    ReadInput();
}

void JinzhiForm::ShowOutput() { txtOutput = writeInBase(state.numValue, state.outBase); }

void JinzhiForm::setInputText(const std::string& text) {
    if (text == txtInput) return;  // no change, no event
    txtInput = text;
    txtInput_Change();
}

}  // namespace unit
