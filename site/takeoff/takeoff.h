// Site quantities for a whole job: every row of a table computed by the window that computes one
// item (the pit, spiral-bar and pipe calculators), with the totals of the results.
#pragma once

#include "site/field.h"

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace takeoff {

enum class Kind { pit, helix, pipe };

// The cells of one row by control name; a column the table lacks is absent.
using Cells = std::map<std::string, std::string>;
struct RowOutcome;

// What a table of one kind is: the calculator's field table (every control of a row, in the
// window's order; a table's columns name its inputs and choices), and how it computes a row.
struct KindInfo {
    Kind kind;
    const char* name;     // the command's word for it
    site::Fields fields;
    int totalDecimals;    // the results' fixed decimals, -1 for the general rule
    RowOutcome (*compute)(const KindInfo&, const Cells&);
};

const KindInfo& kindInfo(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

// Controls and their texts, in order.
using Texts = std::vector<std::pair<std::string, std::string>>;

struct RowOutcome {
    Texts shown;                        // every control as the window shows it after the run
    std::vector<std::string> messages;  // why the row was left out; empty when computed
    bool refused() const { return !messages.empty(); }
    bool outOfRange() const;            // a result shows "超出范围"
    std::string text(std::string_view control) const;
};

// One row as its window computes it: the texts and choices set as the user would set them,
// the window's handlers run, its boxes read back. A row the window refuses carries the window's
// message, or, where the window shows none, one that names the field.
RowOutcome computeRow(Kind kind, const Cells& cells);

// The results of the computed rows added up as they are shown, written by the rule the window
// writes them by; "超出范围" spreads to the total, a column no row fills stays empty.
Texts totals(Kind kind, const std::vector<const RowOutcome*>& computed);

struct TableRow {
    int line = 0;                     // of the file, for messages
    std::vector<std::string> cells;   // as read, one per header column
    std::string item;                 // the item-name cell, if the table has that column
    Cells given;                      // the cells by the control their column names
    RowOutcome outcome;
};

struct Takeoff {
    Kind kind = Kind::pit;
    std::string error;                // the table cannot be taken off (unreadable, or a header it cannot use)
    std::vector<std::string> header;  // as read
    int itemColumn = -1;
    bool byControlNames = false;      // the header names columns by control name only
    std::vector<TableRow> rows;       // blank lines left out
    Texts totals;
    int leftOut = 0;
};

// A table read record by record, in any encoding the CSV reader knows; or its bytes.
Takeoff takeOff(Kind kind, std::istream& table);
Takeoff takeOff(Kind kind, std::string_view bytes);

// UTF-8 with a byte-order mark: the table's rows followed by the results and a message column,
// then the totals row, which also says how many rows were left out.
std::string writeCsv(const Takeoff& t);
// One object per row keyed by control name, the totals and the count of rows left out.
std::string writeJson(const Takeoff& t);

// Exit statuses: 0 every row computed; 1 a row was left out or a result is out of range (its
// line is named on standard error, the others are still written); 2 a usage error, or a table
// that cannot be read (no file, not UTF-8 or GBK, an open quote, a header naming no column).
inline constexpr int kExitOk = 0;
inline constexpr int kExitRowsLeftOut = 1;
inline constexpr int kExitUsage = 2;

// args without the program name. The table goes to `out`; messages to `err`.
int runTakeoff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace takeoff
