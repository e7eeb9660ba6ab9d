// Conversion between UTF-8 (the suite's own text) and GBK (the Chinese ANSI code page that
// design files are written in).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Empty when the text holds a character that has no GBK form (or is not valid UTF-8).
std::optional<std::string> utf8ToGbk(std::string_view utf8);

// Empty when the bytes are not valid GBK.
std::optional<std::string> gbkToUtf8(std::string_view gbk);

}  // namespace common
