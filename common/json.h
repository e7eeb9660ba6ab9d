// The pieces of JSON text the command-line tools write: string literals of UTF-8 text and
// numbers in their shortest form that reads back to the same value.
#pragma once

#include <string>
#include <string_view>

namespace common {

// A JSON string literal of UTF-8 text (quotes, backslashes and control characters escaped).
std::string jsonString(std::string_view text);

// The shortest decimal that reads back as `value` ("1048.17", "0.5", "1e+20"); a 32-bit value
// is written by its own shortest form ("7.2", not its 64-bit widening). JSON has no infinity or
// NaN: a value that is not finite is written as null.
std::string jsonNumber(double value);
std::string jsonNumber(float value);

}  // namespace common
