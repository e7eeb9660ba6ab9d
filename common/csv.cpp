#include "common/csv.h"

#include <algorithm>

namespace common {
namespace {

constexpr std::size_t kChunk = 1 << 16;

// The first CR or LF from `from`, npos when none: one pass over the bytes (find_first_of looks
// each byte up in the set, a call per byte).
std::size_t lineEndFrom(const std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] == '\n' || s[i] == '\r') return i;
    return std::string::npos;
}

bool allAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether everything from where `in` stands to its end is UTF-8, leaving `in` where it stood.
// The look stops at a NUL byte or a line longer than `maxLine`: the reader stops there too, and
// an endless input that can be read twice (/dev/zero) is looked through no further.
enum class Scan { utf8, notUtf8, cannotReadTwice, lost };
Scan scanForUtf8(std::istream& in, std::size_t maxLine) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) return Scan::cannotReadTwice;
    Utf8Check check;
    std::string chunk(kChunk, '\0');
    std::size_t lineLength = 0;
    bool stopped = false;
    while (in && !stopped) {
        in.read(chunk.data(), kChunk);
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        std::size_t end = 0;
        for (; end < n; ++end) {
            const char c = chunk[end];
            if (c == '\n' || c == '\r') {
                lineLength = 0;
            } else if (c == '\0' || ++lineLength > maxLine) {
                stopped = true;
                break;
            }
        }
        if (!check.add(std::string_view(chunk.data(), end))) break;
    }
    const bool bad = in.bad();
    in.clear();
    in.seekg(start);
    if (bad || !in) return Scan::lost;
    // Stopped short, the input is UTF-8 as far as it can be read.
    return check.complete() || (stopped && check.valid()) ? Scan::utf8 : Scan::notUtf8;
}

}  // namespace

CsvReader::CsvReader(std::istream& in, CsvOptions options) : in_(in), options_(options) {
    const Scan scan = in_.good() ? scanForUtf8(in_, options_.maxLineBytes) : Scan::lost;
    if (scan == Scan::lost) {
        fail(Problem::unreadable, 0);
        return;
    }
    while (buffer_.size() < kUtf8Bom.size() && fill()) {
    }
    if (std::string_view(buffer_).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        at_ = kUtf8Bom.size();
        encoding_ = TextEncoding::utf8;
    } else if (scan != Scan::cannotReadTwice) {
        encoding_ = scan == Scan::utf8 ? TextEncoding::utf8 : TextEncoding::gbk;
    }
}

bool CsvReader::fail(Problem p, int line) {
    problem_ = p;
    problemLine_ = line;
    return false;
}

bool CsvReader::fill() {
    if (at_ > 0) {
        buffer_.erase(0, at_);
        at_ = 0;
    }
    if (!in_) return false;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kChunk);
    in_.read(buffer_.data() + old, kChunk);
    buffer_.resize(old + static_cast<std::size_t>(in_.gcount()));
    if (in_.bad()) return fail(Problem::unreadable, lineNo_ + 1);
    return buffer_.size() > old;
}

bool CsvReader::decode(std::string& raw) {
    if (encoding_ == TextEncoding::undecided) {
        if (allAscii(raw)) return true;
        encoding_ = isValidUtf8(raw) ? TextEncoding::utf8 : TextEncoding::gbk;
    }
    if (encoding_ == TextEncoding::utf8) return isValidUtf8(raw);
    std::optional<std::string> utf8 = gbk_(raw);
    if (!utf8) return false;
    raw = std::move(*utf8);
    return true;
}

bool CsvReader::fetchLine() {
    if (problem_ != Problem::none) return false;
    std::string raw;
    ending_ = Ending::none;
    // Bytes no line may hold end the reading at once, however long the line would go on.
    auto take = [&](std::size_t from, std::size_t count) {
        const std::size_t old = raw.size();
        raw.append(buffer_, from, count);
        if (raw.find('\0', old) != std::string::npos) return fail(Problem::nulByte, lineNo_ + 1);
        if (raw.size() > options_.maxLineBytes) return fail(Problem::lineTooLong, lineNo_ + 1);
        return true;
    };
    for (;;) {
        const std::size_t end = lineEndFrom(buffer_, at_);
        if (end == std::string::npos) {
            if (!take(at_, std::string::npos)) return false;
            at_ = buffer_.size();
            if (!fill()) break;
            continue;
        }
        if (!take(at_, end - at_)) return false;
        at_ = end + 1;
        if (buffer_[end] == '\n') {
            ending_ = Ending::lf;
        } else {
            // A CR ends the line; an LF right after it belongs to the same line end.
            if (at_ == buffer_.size()) fill();
            if (at_ < buffer_.size() && buffer_[at_] == '\n') {
                ++at_;
                ending_ = Ending::crlf;
            } else {
                ending_ = Ending::cr;
            }
        }
        break;
    }
    if (problem_ != Problem::none) return false;
    if (raw.empty() && ending_ == Ending::none) return false;  // nothing after the last line end
    ++lineNo_;
    if (!decode(raw)) return fail(Problem::encoding, lineNo_);
    line_ = std::move(raw);
    return true;
}

bool CsvReader::next(CsvRecord& record) {
    for (;;) {
        if (!fetchLine()) return false;
        if (!options_.comments) break;
        const std::size_t first = line_.find_first_not_of(" \t");
        if (first == std::string::npos || line_[first] != '#') break;
    }
    record.line = lineNo_;
    record.cells.clear();
    std::size_t recordBytes = line_.size();
    std::size_t p = 0;
    for (;;) {
        std::string cell;
        if (p < line_.size() && line_[p] == '"') {
            const int opened = lineNo_;
            ++p;
            for (;;) {
                const std::size_t quote = line_.find('"', p);
                if (quote == std::string::npos) {
                    // The line ends inside the quotes: its line end belongs to the cell.
                    cell.append(line_, p, std::string::npos);
                    const Ending ending = ending_;
                    if (ending == Ending::none) return fail(Problem::openQuote, opened);
                    cell += ending == Ending::crlf ? "\r\n" : ending == Ending::cr ? "\r" : "\n";
                    if (cell.size() > options_.maxCellBytes) return fail(Problem::cellTooLarge, opened);
                    if (!fetchLine()) return problem_ != Problem::none ? false : fail(Problem::openQuote, opened);
                    recordBytes += line_.size();
                    if (recordBytes > options_.maxLineBytes) return fail(Problem::lineTooLong, record.line);
                    p = 0;
                    continue;
                }
                cell.append(line_, p, quote - p);
                p = quote + 1;
                if (p < line_.size() && line_[p] == '"') {
                    cell += '"';
                    ++p;
                    continue;
                }
                break;
            }
            if (p < line_.size() && line_[p] != ',') return fail(Problem::textAfterQuote, lineNo_);
        } else {
            const std::size_t comma = std::min(line_.find(',', p), line_.size());
            cell.assign(line_, p, comma - p);
            p = comma;
        }
        if (cell.size() > options_.maxCellBytes) return fail(Problem::cellTooLarge, record.line);
        record.cells.push_back(std::move(cell));
        if (p < line_.size() && line_[p] == ',') {
            ++p;
            continue;
        }
        return true;
    }
}

std::string CsvReader::problemText() const {
    switch (problem_) {
    case Problem::none: break;
    case Problem::unreadable: return "无法读取";
    case Problem::encoding: return "不是 UTF-8 或 GBK 文本";
    case Problem::openQuote: return "引号未闭合";
    case Problem::textAfterQuote: return "右引号后还有文字";
    case Problem::lineTooLong: return "这一行太长（超过" + std::to_string(options_.maxLineBytes) + "字节）";
    case Problem::cellTooLarge: return "单元格太大（超过" + std::to_string(options_.maxCellBytes) + "字节）";
    case Problem::nulByte: return "含有空字符（NUL），不是文本";
    }
    return "";
}

std::string CsvReader::message() const {
    if (problem_ == Problem::none) return "";
    return "第" + std::to_string(problemLine_) + "行：" + problemText();
}

void appendCsvCell(std::string& out, std::string_view cell) {
    const bool quote =
        std::any_of(cell.begin(), cell.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }) ||
        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t'));
    if (!quote) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) s += ',';
        appendCsvCell(s, cells[i]);
    }
    return s + "\r\n";
}

}  // namespace common
