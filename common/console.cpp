#include "common/console.h"

#include "common/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace common {

std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            escape(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here, 0 when there is none.
        const int length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool wellFormed = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        unsigned cp = wellFormed ? c & (0x7F >> length) : 0;
        for (int k = 1; wellFormed && k < length; ++k) {
            const auto d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            wellFormed = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        wellFormed = wellFormed && cp >= kLeast[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!wellFormed) {
            escape(c);
            ++i;
        } else if (cp >= 0x80 && cp <= 0x9F) {  // C1 controls: 0x9B starts an escape sequence too
            for (int k = 0; k < length; ++k) escape(static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]));
            i += static_cast<std::size_t>(length);
        } else {
            out.append(text, i, static_cast<std::size_t>(length));
            i += static_cast<std::size_t>(length);
        }
    }
    return out;
}

void holdStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this)) { setp(buffer_, buffer_ + sizeof buffer_); }

StandardOutput::~StandardOutput() {
    drain();
    std::cout.rdbuf(previous_);
}

bool StandardOutput::drain() {
    const char* p = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && error_ == 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr() && !drain()) break;
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), n - done);
        traits_type::copy(pptr(), s + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

bool StandardOutput::finish(const char* program) {
    std::cout.flush();
    drain();
    if (error_ == 0 && std::cout.good()) return true;
    std::fprintf(stderr, "%s: 无法写入标准输出 (cannot write to standard output): %s\n", program,
                 fileErrorText(error_ ? error_ : EIO).c_str());
    return false;
}

}  // namespace common
