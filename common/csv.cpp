#include "common/csv.h"

#include <algorithm>

namespace common {
namespace {

constexpr std::size_t kChunk = 1 << 16;

bool allAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether everything from where `in` stands to its end is UTF-8, leaving `in` where it stood.
enum class Scan { utf8, notUtf8, cannotReadTwice, lost };
Scan scanForUtf8(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) return Scan::cannotReadTwice;
    Utf8Check check;
    std::string chunk(kChunk, '\0');
    while (in) {
        in.read(chunk.data(), kChunk);
        if (!check.add(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())))) break;
    }
    const bool bad = in.bad();
    in.clear();
    in.seekg(start);
    if (bad || !in) return Scan::lost;
    return check.complete() ? Scan::utf8 : Scan::notUtf8;
}

}  // namespace

CsvReader::CsvReader(std::istream& in, CsvOptions options) : in_(in), options_(options) {
    const Scan scan = in_.good() ? scanForUtf8(in_) : Scan::lost;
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
    for (;;) {
        const std::size_t end = buffer_.find_first_of("\r\n", at_);
        if (end == std::string::npos) {
            raw.append(buffer_, at_, std::string::npos);
            at_ = buffer_.size();
            if (!fill()) break;
            continue;
        }
        raw.append(buffer_, at_, end - at_);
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
                    if (!fetchLine()) return problem_ != Problem::none ? false : fail(Problem::openQuote, opened);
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
    }
    return "";
}

std::string CsvReader::message() const {
    if (problem_ == Problem::none) return "";
    return "第" + std::to_string(problemLine_) + "行：" + problemText();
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

}  // namespace common
