#include "gbk.h"

#include <cerrno>
#include <iconv.h>

namespace common {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::optional<std::string> convertWith(iconv_t cd, std::string_view in) {
    std::string out;
    std::string input(in);
    char* src = input.data();
    std::size_t srcLeft = input.size();
    char buf[1024];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;  // EILSEQ or EINVAL: a byte sequence with no counterpart
            break;
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // ready for the next text
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == kNoConverter) return std::nullopt;
    std::optional<std::string> out = convertWith(cd, in);
    iconv_close(cd);
    return out;
}

}  // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8) { return convert("GBK", "UTF-8", utf8); }
std::optional<std::string> gbkToUtf8(std::string_view gbk) { return convert("UTF-8", "GBK", gbk); }

GbkDecoder::GbkDecoder() : cd_(iconv_open("UTF-8", "GBK")) {}

GbkDecoder::~GbkDecoder() {
    if (static_cast<iconv_t>(cd_) != kNoConverter) iconv_close(static_cast<iconv_t>(cd_));
}

std::optional<std::string> GbkDecoder::operator()(std::string_view gbk) {
    if (static_cast<iconv_t>(cd_) == kNoConverter) return std::nullopt;
    return convertWith(static_cast<iconv_t>(cd_), gbk);
}

bool Utf8Check::add(std::string_view bytes) {
    for (char ch : bytes) {
        if (!ok_) return false;
        const unsigned char c = static_cast<unsigned char>(ch);
        if (more_ > 0) {
            if ((c & 0xC0) != 0x80) {
                ok_ = false;
                return false;
            }
            cp_ = (cp_ << 6) | (c & 0x3F);
            // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
            if (--more_ == 0 && (cp_ < min_ || (cp_ >= 0xD800 && cp_ <= 0xDFFF) || cp_ > 0x10FFFF)) ok_ = false;
        } else if (c < 0x80) {
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more_ = 1, min_ = 0x80, cp_ = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more_ = 2, min_ = 0x800, cp_ = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more_ = 3, min_ = 0x10000, cp_ = c & 0x07;
        } else {
            ok_ = false;
        }
    }
    return ok_;
}

bool isValidUtf8(std::string_view bytes) {
    Utf8Check check;
    check.add(bytes);
    return check.complete();
}

}  // namespace common
