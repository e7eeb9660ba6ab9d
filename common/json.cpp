#include "common/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace common {

std::string jsonString(std::string_view text) {
    std::string s = "\"";
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                s += buf;
            } else {
                s += c;
            }
        }
    }
    return s + '"';
}

namespace {
template <class T>
std::string shortest(T value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0";  // also for -0
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string jsonNumber(double value) { return shortest(value); }
std::string jsonNumber(float value) { return shortest(value); }

}  // namespace common
