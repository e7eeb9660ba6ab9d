#include "morvane/documents/textfile.h"

namespace morvane::documents {

std::string plainTextFile(std::string_view utf8) {
    static constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 32);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else if (utf8.substr(i, 3) == kObjectReplacement) {
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace morvane::documents
