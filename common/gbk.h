// Conversion between UTF-8 (the suite's own text) and GBK (the Chinese ANSI code page that
// design files are written in), and the test of whether bytes are UTF-8 at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Empty when the text holds a character that has no GBK form (or is not valid UTF-8).
std::optional<std::string> utf8ToGbk(std::string_view utf8);

// Empty when the bytes are not valid GBK.
std::optional<std::string> gbkToUtf8(std::string_view gbk);

// The same conversion kept open for many texts in a row (the lines of a file): one converter for
// all of them instead of one each.
class GbkDecoder {
public:
    GbkDecoder();
    ~GbkDecoder();
    GbkDecoder(const GbkDecoder&) = delete;
    GbkDecoder& operator=(const GbkDecoder&) = delete;
    // Empty when the bytes are not valid GBK (a character cut short at the end included).
    std::optional<std::string> operator()(std::string_view gbk);

private:
    void* cd_;  // iconv_t
};

// Whether `bytes` are UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF, no
// sequence cut short.
bool isValidUtf8(std::string_view bytes);

// The same test over bytes that arrive in pieces; a sequence may be split between two pieces.
class Utf8Check {
public:
    // False as soon as some byte so far cannot be UTF-8.
    bool add(std::string_view bytes);
    // Everything added is UTF-8, and no sequence is left unfinished.
    bool complete() const { return ok_ && more_ == 0; }
    // No byte so far that cannot be UTF-8 (a sequence may still be unfinished).
    bool valid() const { return ok_; }

private:
    bool ok_ = true;
    int more_ = 0;       // continuation bytes still to come
    unsigned min_ = 0;   // the least code point the sequence may encode
    unsigned cp_ = 0;
};

}  // namespace common
