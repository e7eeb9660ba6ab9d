#include "site/takeoff/table.h"

#include "common/gbk.h"


namespace takeoff {

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int more;
        unsigned min;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += more + 1;
    }
    return true;
}

std::optional<std::string> decodeTable(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
        if (!isValidUtf8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    if (isValidUtf8(bytes)) return std::string(bytes);
    return common::gbkToUtf8(bytes);
}

ParsedCsv parseCsv(std::string_view text) {
    ParsedCsv out;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto atLineEnd = [&](std::size_t at) { return at < n && (text[at] == '\n' || text[at] == '\r'); };
    // Steps over the line end at i, counting it.
    auto skipLineEnd = [&] {
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        Record rec;
        rec.line = line;
        for (;;) {
            std::string cell;
            if (i < n && text[i] == '"') {
                int opened = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        out.error = "引号未闭合";
                        out.errorLine = opened;
                        return out;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (atLineEnd(i)) {
                        // A line end inside quotes belongs to the cell; count the file's line.
                        bool crlf = text[i] == '\r' && i + 1 < n && text[i + 1] == '\n';
                        cell += crlf ? "\r\n" : std::string(1, text[i]);
                        i += crlf ? 2 : 1;
                        ++line;
                        continue;
                    }
                    cell += text[i++];
                }
                if (i < n && text[i] != ',' && !atLineEnd(i)) {
                    out.error = "右引号后还有文字";
                    out.errorLine = line;
                    return out;
                }
            } else {
                while (i < n && text[i] != ',' && !atLineEnd(i)) cell += text[i++];
            }
            rec.cells.push_back(std::move(cell));
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < n) skipLineEnd();
        out.records.push_back(std::move(rec));
    }
    return out;
}

std::string csvCell(const std::string& cell) {
    bool quote = cell.find_first_of(",\"\r\n") != std::string::npos ||
                 (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' ||
                                    cell.back() == '\t'));
    if (!quote) return cell;
    std::string q = "\"";
    for (char c : cell) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) s += ',';
        s += csvCell(cells[i]);
    }
    return s + "\r\n";
}

}  // namespace takeoff
