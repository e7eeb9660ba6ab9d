// The report's RTF writer on any text and picture bytes. The document stays 7-bit, its groups
// balance, and reading it back gives the text (for valid UTF-8) and the pictures put in.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "morvane/documents/rtf.h"
#include "morvane/documents/textfile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string png;
    long width = 0, height = 0, widthGoal = 0, heightGoal = 0;
};

// Reads what this writer writes after its header: text, \par, \tab, escaped braces and
// backslashes, \uN? (UTF-16 units), and {\pict...} groups.
struct Reading {
    std::u16string text;
    std::vector<Picture> pictures;
};

long number(const std::string& s, std::size_t& i) {
    bool negative = s[i] == '-';
    if (negative) ++i;
    FUZZ_CHECK(i < s.size() && s[i] >= '0' && s[i] <= '9');
    long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
    return negative ? -v : v;
}

void expectWord(const std::string& s, std::size_t& i, const std::string& word) {
    FUZZ_CHECK(s.compare(i, word.size(), word) == 0);
    i += word.size();
}

Reading readBack(const std::string& body) {
    Reading r;
    std::size_t i = 0;
    while (i < body.size()) {
        char c = body[i];
        if (c == '\\') {
            char n = i + 1 < body.size() ? body[i + 1] : 0;
            if (n == '\\' || n == '{' || n == '}') {
                r.text += char16_t(n);
                i += 2;
            } else if (body.compare(i, 5, "\\par\n") == 0) {
                r.text += u'\n';
                i += 5;
            } else if (body.compare(i, 5, "\\tab ") == 0) {
                r.text += u'\t';
                i += 5;
            } else {
                expectWord(body, i, "\\u");
                long unit = number(body, i);
                FUZZ_CHECK(unit >= -32768 && unit <= 32767);
                expectWord(body, i, "?");
                r.text += static_cast<char16_t>(unit < 0 ? unit + 65536 : unit);
            }
        } else if (c == '{') {
            Picture p;
            expectWord(body, i, "{\\pict\\pngblip\\picw");
            p.width = number(body, i);
            expectWord(body, i, "\\pich");
            p.height = number(body, i);
            expectWord(body, i, "\\picwgoal");
            p.widthGoal = number(body, i);
            expectWord(body, i, "\\pichgoal");
            p.heightGoal = number(body, i);
            expectWord(body, i, "\n");
            std::string hex;
            for (; i < body.size() && body[i] != '}'; ++i)
                if (body[i] != '\n') hex += body[i];
            expectWord(body, i, "}");
            FUZZ_CHECK(hex.size() % 2 == 0);
            auto value = [](char h) { return h <= '9' ? h - '0' : h - 'a' + 10; };
            for (std::size_t k = 0; k < hex.size(); k += 2) {
                FUZZ_CHECK(std::string("0123456789abcdef").find(hex[k]) != std::string::npos);
                FUZZ_CHECK(std::string("0123456789abcdef").find(hex[k + 1]) != std::string::npos);
                p.png += static_cast<char>(value(hex[k]) * 16 + value(hex[k + 1]));
            }
            r.pictures.push_back(p);
            r.text += u'\uFFFC';
        } else {
            FUZZ_CHECK(c >= 0x20 && c <= 0x7F && c != '}');  // DEL passes through as it came
            r.text += char16_t(c);
            ++i;
        }
    }
    return r;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvane::documents;
    fuzz::Input input(data, size);
    RtfWriter writer;
    std::vector<Picture> pictures;
    std::u16string expected;  // what the pieces say, line ends as "\n"; empty when unknown
    bool known = true, pendingCr = false;
    std::string allText;
    while (!input.empty()) {
        if (input.pick(4) == 0) {
            Picture p;
            p.width = input.u16();
            p.height = input.u16();
            p.png = input.counted();
            writer.picture({p.png, static_cast<int>(p.width), static_cast<int>(p.height)});
            pictures.push_back(p);
            expected += u'\uFFFC';
            pendingCr = false;
            continue;
        }
        std::string piece = input.counted();
        allText += piece;
        writer.text(piece);
        std::u32string cps;
        if (!fuzz::decodeUtf8(piece, cps)) {
            known = false;
            continue;
        }
        for (char32_t cp : cps) {
            if (pendingCr) {
                pendingCr = false;
                if (cp == U'\n') continue;
            }
            if (cp == U'\r') {
                expected += u'\n';
                pendingCr = true;
            } else if (cp == U'\n' || cp == U'\t' || cp >= 0x20) {
                appendUtf16(expected, cp);
            }
        }
    }
    const std::string head = writer.head();
    const std::string doc = writer.finish();
    FUZZ_CHECK(head.find("\\paperw") != std::string::npos && head.find("\\fs") != std::string::npos);
    FUZZ_CHECK(doc.compare(0, head.size(), head) == 0);
    FUZZ_CHECK(doc.size() > head.size() && doc.back() == '}');
    for (char c : doc) FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80 && c != '\r' && c != 0);

    Reading back = readBack(doc.substr(head.size(), doc.size() - head.size() - 1));
    FUZZ_CHECK(back.pictures.size() == pictures.size());
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const Picture& p = pictures[k];
        const Picture& b = back.pictures[k];
        FUZZ_CHECK(b.png == p.png && b.width == p.width && b.height == p.height);
        FUZZ_CHECK(b.widthGoal == 15 * p.width && b.heightGoal == 15 * p.height);
    }
    if (known) FUZZ_CHECK(back.text == expected);

    // The plain-text form of the same text: every line ends in CR LF, no picture placeholder.
    const std::string plain = plainTextFile(allText);
    for (std::size_t k = 0; k < plain.size(); ++k) {
        if (plain[k] == '\n') FUZZ_CHECK(k > 0 && plain[k - 1] == '\r');
        if (plain[k] == '\r') FUZZ_CHECK(k + 1 < plain.size() && plain[k + 1] == '\n');
    }
    // (A document's text is always valid UTF-8; bytes that are not may join into a placeholder.)
    if (known) FUZZ_CHECK(plain.find("\xEF\xBF\xBC") == std::string::npos);
    return 0;
}
