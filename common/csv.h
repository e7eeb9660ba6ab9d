// Comma-separated tables: a reader that takes a file one record at a time, whatever its encoding
// (UTF-8 with or without a byte-order mark, or GBK, the Chinese ANSI code page spreadsheets save
// in) and line ends, and the writing of cells and lines.
#pragma once

#include "common/gbk.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

enum class TextEncoding { undecided, utf8, gbk };

struct CsvRecord {
    int line = 0;                    // the line of the file it starts on, 1 for the first
    std::vector<std::string> cells;  // UTF-8, as between the commas, quotes undone; never none
};

struct CsvOptions {
    // A line whose first character other than blanks is '#' is a comment, not a record.
    bool comments = false;
    // The longest line (its bytes as read, the line end not counted), also the longest record
    // (its lines together where a quoted cell spans lines), and the largest cell. An input that
    // goes beyond them is refused at that line, so that none takes memory without end (a file
    // without line ends, /dev/zero): no table of the suite comes near them.
    std::size_t maxLineBytes = std::size_t(4) << 20;
    std::size_t maxCellBytes = std::size_t(1) << 20;
};

// Reads records in order, keeping no more than the record being read: a table of any length
// reads in the memory of its longest record.
//
// A cell in double quotes may hold commas, line ends and doubled quotes; a quote inside a cell
// that does not start with one is text. Line ends are LF, CR LF or CR (kept as they are inside
// a quoted cell). A blank line is a record of one empty cell.
//
// The encoding: a byte-order mark makes it UTF-8; otherwise UTF-8 when the whole input is valid
// UTF-8, else GBK. An input that can be read twice (a file) is looked through once before the
// first record to decide (up to a NUL byte or a line beyond the limit, where reading stops
// anyway); one that cannot (a pipe) is decided by the first line holding a byte beyond ASCII:
// UTF-8 when that line is valid UTF-8, else GBK.
class CsvReader {
public:
    enum class Problem {
        none,
        unreadable,      // the input cannot be read (no file, a read error)
        encoding,        // a line is not UTF-8 or GBK
        openQuote,       // a quoted cell is still open at the end (its line: where it opened)
        textAfterQuote,  // text follows a closing quote before the next comma or line end
        lineTooLong,     // a line, or a record's lines together, beyond maxLineBytes
        cellTooLarge,    // a cell beyond maxCellBytes
        nulByte,         // a NUL byte: no text holds one
    };

    // `in` is read from where it stands and must outlive the reader.
    explicit CsvReader(std::istream& in, CsvOptions options = {});

    // The next record; false at the end of the table, or where it cannot be read on (problem()).
    bool next(CsvRecord& record);

    Problem problem() const { return problem_; }
    int problemLine() const { return problemLine_; }
    // What the problem is, in the programs' words: "引号未闭合".
    std::string problemText() const;
    // With its line: "第3行：引号未闭合". Empty when there is none.
    std::string message() const;
    TextEncoding encoding() const { return encoding_; }

private:
    enum class Ending { none, lf, crlf, cr };

    bool fill();                    // more bytes into the buffer; false at the end of the input
    bool fetchLine();               // the next line, decoded, into line_; false when none is left
    bool decode(std::string& raw);  // raw bytes to UTF-8 in place
    bool fail(Problem p, int line);

    std::istream& in_;
    CsvOptions options_;
    TextEncoding encoding_ = TextEncoding::undecided;
    GbkDecoder gbk_;
    std::string buffer_;
    std::size_t at_ = 0;  // first unread byte of buffer_
    std::string line_;
    Ending ending_ = Ending::none;
    int lineNo_ = 0;      // the line in line_
    Problem problem_ = Problem::none;
    int problemLine_ = 0;
};

// One cell as CSV appended to `out`, for a line built cell by cell: quoted when it holds a
// comma, a quote, a line end or a blank at either end.
void appendCsvCell(std::string& out, std::string_view cell);
// Cells joined by commas and ended by CR LF.
std::string csvLine(const std::vector<std::string>& cells);

}  // namespace common
