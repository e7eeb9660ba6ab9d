#include "morvane/documents/rtf.h"

#include "common/twips.h"
#include "morvane/documents/page_rule.h"

#include <algorithm>
#include <cstdint>

namespace morvane::documents {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and advances past it.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) { ++i; return c; }
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            i += k;  // the lead byte and the continuation bytes seen so far stand as one character
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// RTF's \u takes a signed 16-bit number.
void appendUnicodeEscape(std::string& out, unsigned unit) {
    const int n = unit >= 32768 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit);
    out += "\\u";
    out += std::to_string(n);
    out += '?';
}

}  // namespace

RtfPage rtfPageFor(std::size_t width) {
    // At p points an em is 20p twips, so a line `width` tenths of an em wide takes 2p*width
    // twips: \\fs (2p) = text width / width. A little room is kept for rounding in layout.
    constexpr int kLargest = static_cast<int>(2 * kLargestPointSize);
    const PageFit fit = fitPage([width](bool landscape) {
        if (width == 0) return kLargestPointSize;
        const double halfPoints = textWidthTwips(landscape) * 0.98 / static_cast<double>(width);
        return (halfPoints >= kLargest ? kLargest : static_cast<int>(halfPoints)) / 2.0;
    });
    return {fit.landscape, static_cast<int>(2 * fit.pointSize)};
}

RtfWriter::RtfWriter() = default;

std::string RtfWriter::head() const {
    const RtfPage page = rtfPageFor(std::max(widest_, column_));
    std::string h = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset134 ";
    h += kReportFontLinux;
    h += "{\\*\\falt ";
    h += kReportFontWindows;
    h += "};}}";
    const int w = page.landscape ? kPaperLongTwips : kPaperShortTwips;
    const int hgt = page.landscape ? kPaperShortTwips : kPaperLongTwips;
    h += "\\paperw" + std::to_string(w) + "\\paperh" + std::to_string(hgt) + "\\margl" +
         std::to_string(kMarginSideTwips) + "\\margr" + std::to_string(kMarginSideTwips) + "\\margt" +
         std::to_string(kMarginTopTwips) + "\\margb" + std::to_string(kMarginBottomTwips) +
         (page.landscape ? "\\landscape" : "");
    h += "\\uc1\\pard\\aspalpha0\\aspnum0\\loch\\af0\\hich\\af0\\dbch\\af0\\f0\\fs" + std::to_string(page.halfPoints) + " ";
    return h;
}

void RtfWriter::text(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (pendingCr_) {
            pendingCr_ = false;
            if (cp == U'\n') continue;  // the LF of a CR LF pair: the paragraph is already ended
        }
        if (cp == U'\r' || cp == U'\n') {
            widest_ = std::max(widest_, column_);
            column_ = 0;
        } else if (cp == U'\t') {
            column_ = (column_ / 48 + 1) * 48;  // tab stops every 8 characters
        } else if (cp >= 0x20) {
            column_ += cp == U' ' ? 12 : cp < 0x80 ? 6 : 10;
        }
        switch (cp) {
            case U'\r': out_ += "\\par\n"; pendingCr_ = true; continue;
            case U'\n': out_ += "\\par\n"; continue;
            case U'\t': out_ += "\\tab "; continue;
            case U'\\': out_ += "\\\\"; continue;
            case U'{': out_ += "\\{"; continue;
            case U'}': out_ += "\\}"; continue;
            default: break;
        }
        if (cp >= 0x20 && cp < 0x80) {
            out_ += static_cast<char>(cp);
        } else if (cp < 0x20) {
            continue;  // other control characters have no place in a report
        } else if (cp <= 0xFFFF) {
            appendUnicodeEscape(out_, static_cast<unsigned>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            appendUnicodeEscape(out_, 0xD800 + static_cast<unsigned>(v >> 10));
            appendUnicodeEscape(out_, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
        }
    }
}

void RtfWriter::picture(const RtfPicture& picture) {
    pendingCr_ = false;
    static const char* const kHex = "0123456789abcdef";
    out_ += "{\\pict\\pngblip\\picw" + std::to_string(picture.widthPx) + "\\pich" + std::to_string(picture.heightPx) +
            "\\picwgoal" + std::to_string(picture.widthTwips > 0 ? picture.widthTwips : common::pixelsToTwips(picture.widthPx)) +
            "\\pichgoal" + std::to_string(picture.heightTwips > 0 ? picture.heightTwips : common::pixelsToTwips(picture.heightPx)) +
            "\n";
    std::size_t column = 0;
    for (unsigned char c : picture.png) {
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
        if (++column == 32) {  // 64 hex digits a line
            out_ += '\n';
            column = 0;
        }
    }
    out_ += "}";
}

std::string RtfWriter::finish() {
    std::string doc = head();
    doc += out_;
    doc += "}";
    out_.clear();
    return doc;
}

}  // namespace morvane::documents
