// Site quantities for a whole job: every row of a table computed by the window that computes one
// item (the pit, spiral-bar and pipe calculators), with the totals of the results.
#pragma once

#include "common/csv.h"
#include "common/decimal_sum.h"
#include "site/field.h"

#include <iostream>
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
    int totalDecimals;    // the results' fixed decimals, -1 for the general rule (totals: every digit)
    // One row as its window computes it: the texts and choices set as the user would set them,
    // the window's handlers run, its boxes read back. A row the window refuses carries the
    // window's message, or, where the window shows none, one that names the field.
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

// The results of computed rows added up as they are shown (exact decimal sums of the shown
// digits, so that a total is what a hand adding the column gets at any row count): a column of
// fixed decimals with those decimals, any other with every digit of its sum (no window shows a
// total, so the windows' 15 significant digits do not cut it); "超出范围" spreads to the total, a
// column no row fills stays empty. Kept as the rows come: its size does not grow with their number.
class Totals {
public:
    explicit Totals(Kind kind);
    void add(const RowOutcome& computed);
    Texts texts() const;

private:
    struct Column {
        std::string control;
        std::size_t position;  // in the field table, and so in what a row shows
        common::DecimalSum sum;
        bool any = false;
        bool outOfRange = false;
    };
    const KindInfo* info_;
    std::vector<Column> columns_;
};

struct TableRow {
    int line = 0;                     // of the file, for messages
    std::vector<std::string> cells;   // as read, one per header column
    std::string item;                 // the item-name cell, if the table has that column
    Cells given;                      // the cells by the control their column names
    RowOutcome outcome;
};

// What the header says about a table.
struct TableShape {
    Kind kind = Kind::pit;
    std::vector<std::string> header;  // as read
    int itemColumn = -1;
    bool byControlNames = false;      // the header names columns by control name only
};

// A table read and computed one row at a time, in any encoding the CSV reader knows, keeping no
// more than the row at hand and the totals: a table of any length takes the memory of one row.
class TableStream {
public:
    // Reads the header. A header the command cannot use is named in error(), unless the table
    // cannot be read at all, which is named first (the rest is then read, not kept, to know).
    TableStream(Kind kind, std::istream& table, common::CsvOptions limits = {});

    // Why the table cannot be taken off (unreadable, or a header it cannot use); empty otherwise.
    const std::string& error() const { return error_; }
    const TableShape& shape() const { return shape_; }

    // The next row that is not blank, computed; false at the end or where the table cannot be
    // read on (error() then says why: a read error of a DescriptorInput's, named first, is one).
    bool next(TableRow& row);
    // The same without computing it: only whether the table reads to its end.
    bool skip();

    Texts totals() const { return totals_.texts(); }
    int leftOut() const { return leftOut_; }

private:
    bool read(common::CsvRecord& record);

    const KindInfo& info_;
    const std::istream& table_;
    common::CsvReader reader_;
    common::CsvRecord record_;
    TableShape shape_;
    std::string error_;
    std::vector<std::string> columnControl_;
    std::size_t controlsGiven_ = 0;  // columns that name a control
    Totals totals_;
    int leftOut_ = 0;
};

// A table taken off whole, its rows kept: for a table that is known to be small.
struct Takeoff : TableShape {
    std::string error;                // the table cannot be taken off (unreadable, or a header it cannot use)
    std::vector<TableRow> rows;       // blank lines left out
    Texts totals;
    int leftOut = 0;
};

Takeoff takeOff(Kind kind, std::istream& table);
Takeoff takeOff(Kind kind, std::string_view bytes);

// The output as the rows come: UTF-8 CSV with a byte-order mark (the table's rows followed by the
// results and a message column, then the totals row, which also says how many rows were left
// out), or JSON (one object per row keyed by control name, the totals and the count of rows left
// out). The start is written at construction.
class OutputWriter {
public:
    OutputWriter(const TableShape& shape, bool json, std::ostream& out);
    void row(const TableRow& row);
    void end(const Texts& totals, int leftOut);

private:
    const TableShape& shape_;
    bool json_;
    std::ostream& out_;
    std::vector<std::size_t> results_;  // where the results stand in the field table
    std::string line_;
    bool anyRow_ = false;
};

// Exit statuses: 0 every row computed; 1 a row was left out or a result is out of range (its
// line is named on standard error, the others are still written); 2 a usage error, a table
// that cannot be read (no file, a read error, not UTF-8 or GBK, an open quote, a line or cell
// beyond the reader's limits, a NUL byte, a header naming no column), or output that cannot be
// written.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRowsLeftOut = 1;
inline constexpr int kExitUsage = 2;

// args without the program name; the table "-" is `standardInput`. The table goes to `out`, row
// by row as it is computed; messages to `err`. A table in a file is read through once before
// anything is written, so that one that cannot be read to its end writes nothing; standard
// input is read once, and where it breaks off the rows before are already written (without
// the totals row). A file is read, and `standardInput` is best given, through a DescriptorInput,
// whose read errors are named as such rather than taken for the end.
int runTakeoff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream& standardInput = std::cin);

}  // namespace takeoff
