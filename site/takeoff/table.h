// The text of a table file: its encoding, its CSV records, and the CSV and JSON forms written back.
#pragma once

#include "common/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace takeoff {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isValidUtf8(std::string_view bytes);

// The file's bytes as UTF-8: without a byte-order mark; read as UTF-8 when they are valid
// UTF-8, else as GBK (the Chinese ANSI code page spreadsheets save in). Empty when neither.
std::optional<std::string> decodeTable(std::string_view bytes);

// One record of a CSV text and the line of the file it starts on (1 for the first).
struct Record {
    int line = 0;
    std::vector<std::string> cells;
};

struct ParsedCsv {
    std::vector<Record> records;
    std::string error;  // empty when the whole text was read
    int errorLine = 0;
};

// Comma-separated records; a cell in double quotes may hold commas, line ends and doubled
// quotes. Line ends are LF, CR LF or CR. A quote left open, or text after a closing quote,
// makes the text unreadable (error and errorLine say where).
ParsedCsv parseCsv(std::string_view text);

// One cell as CSV: quoted when it holds a comma, a quote, a line end or a blank at either end.
std::string csvCell(const std::string& cell);
// Cells joined by commas and ended by CR LF.
std::string csvLine(const std::vector<std::string>& cells);

// A JSON string literal of UTF-8 text.
using common::jsonString;

}  // namespace takeoff
