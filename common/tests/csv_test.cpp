// The table reader: records, quoting, line ends, encodings and where it stops; the cell writer.
#include "common/csv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using common::CsvReader;
using Problem = common::CsvReader::Problem;
using Rows = std::vector<std::vector<std::string>>;

namespace {

struct Read {
    Rows cells;
    std::vector<int> lines;
    Problem problem = Problem::none;
    int problemLine = 0;
    common::TextEncoding encoding = common::TextEncoding::undecided;
};

Read readAll(std::istream& in, common::CsvOptions options = {}) {
    Read r;
    CsvReader reader(in, options);
    common::CsvRecord rec;
    while (reader.next(rec)) {
        r.cells.push_back(rec.cells);
        r.lines.push_back(rec.line);
    }
    r.problem = reader.problem();
    r.problemLine = reader.problemLine();
    r.encoding = reader.encoding();
    return r;
}

Read readAll(const std::string& bytes, common::CsvOptions options = {}) {
    std::istringstream in(bytes);
    return readAll(in, options);
}

// An input that cannot be read twice, as a pipe: no seeking, bytes handed out a few at a time.
// It counts what it has handed out, and may go on for ever.
class PipeBuf : public std::streambuf {
public:
    PipeBuf(std::string head, std::string repeated = "") : head_(std::move(head)), repeated_(std::move(repeated)) {}
    std::size_t handedOut = 0;

protected:
    int_type underflow() override {
        if (at_ >= head_.size()) {
            if (repeated_.empty()) return traits_type::eof();
            head_ = repeated_;
            at_ = 0;
        }
        const std::size_t n = std::min<std::size_t>(7, head_.size() - at_);
        piece_ = head_.substr(at_, n);
        at_ += n;
        handedOut += n;
        setg(piece_.data(), piece_.data(), piece_.data() + n);
        return traits_type::to_int_type(piece_[0]);
    }

private:
    std::string head_, repeated_, piece_;
    std::size_t at_ = 0;
};

struct Case {
    const char* name;
    std::string bytes;
    Rows cells;
    std::vector<int> lines;  // each record's first line
    Problem problem = Problem::none;
    int problemLine = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Records : public testing::TestWithParam<Case> {};

TEST_P(Records, ReadAsWritten) {
    const Case& c = GetParam();
    const Read r = readAll(c.bytes);
    EXPECT_EQ(r.cells, c.cells);
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.problem, c.problem);
    EXPECT_EQ(r.problemLine, c.problemLine);
}

// 名称 in GBK: C3FB B3C6
INSTANTIATE_TEST_SUITE_P(
    Csv, Records,
    testing::Values(
        Case{"quoted_cells_hold_commas_quotes_and_line_ends",
             "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",,x\n\"\"\nlast",
             {{"a", "b,c", "say \"hi\""}, {"two\r\nlines", "", "x"}, {""}, {"last"}},
             {1, 2, 4, 5}},
        Case{"line_ends_of_every_kind_and_a_trailing_comma",
             "1,2,\r3\n\n4",
             {{"1", "2", ""}, {"3"}, {""}, {"4"}},
             {1, 2, 3, 4}},
        Case{"lone_line_ends_inside_quotes_are_kept", "\"a\rb\nc\"\r\nd\r\n", {{"a\rb\nc"}, {"d"}}, {1, 4}},
        Case{"quote_inside_an_unquoted_cell_is_text", "12\"5,a\n", {{"12\"5", "a"}}, {1}},
        Case{"last_line_end_adds_no_record", "a\r\n", {{"a"}}, {1}},
        Case{"empty_input", "", {}, {}},
        Case{"byte_order_mark_is_not_text", "\xEF\xBB\xBF名称,x\r\n", {{"名称", "x"}}, {1}},
        Case{"gbk_read_as_utf8", "\xC3\xFB\xB3\xC6,1\r\n\"\xC3\xFB,\"\r\n", {{"名称", "1"}, {"名,"}}, {1, 2}},
        // the records before a problem are read; the problem names its line
        Case{"open_quote_names_the_line_it_opened_on", "a\n\"b\nc\n", {{"a"}}, {1}, Problem::openQuote, 2},
        Case{"text_after_a_closing_quote", "a\nb\n\"c\"d\n", {{"a"}, {"b"}}, {1, 2}, Problem::textAfterQuote, 3},
        Case{"neither_utf8_nor_gbk", "a\n\xFF\xFF\n", {{"a"}}, {1}, Problem::encoding, 2},
        // a mark promises UTF-8: GBK after it is not read as GBK
        Case{"gbk_after_a_byte_order_mark", "\xEF\xBB\xBFx\n\xC3\xFB\n", {{"x"}}, {1}, Problem::encoding, 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Csv, MessagesNameTheLine) {
    std::istringstream in("Text1\n1\n\"2\n");
    CsvReader reader(in);
    common::CsvRecord rec;
    while (reader.next(rec)) {
    }
    EXPECT_EQ(reader.message(), "第3行：引号未闭合");
    std::istringstream fine("a\n");
    CsvReader good(fine);
    while (good.next(rec)) {
    }
    EXPECT_EQ(good.message(), "");
}

TEST(Csv, EncodingIsDecidedByTheWholeFile) {
    // the first Chinese line is valid UTF-8 when read as bytes (山 is C9 BD in GBK), the second
    // is not: the file is GBK, and so is its first line
    const Read r = readAll("\xC9\xBD\n\xC3\xFB\xB3\xC6\n");
    EXPECT_EQ(r.encoding, common::TextEncoding::gbk);
    EXPECT_EQ(r.cells, (Rows{{"山"}, {"名称"}}));
    EXPECT_EQ(readAll("a\n名称\n").encoding, common::TextEncoding::utf8);
}

TEST(Csv, PiecesAcrossTheReadersChunksJoin) {
    // a UTF-8 character and a CR LF split between two 64 KiB reads, and a record longer than one
    const std::string first(65535, 'a');
    const std::string longCell(200000, 'b');
    const Read r = readAll(first + "名\r\n" + std::string(65535 - 4, 'c') + "\r\n\"" + longCell + "\",d\n");
    ASSERT_EQ(r.problem, Problem::none);
    EXPECT_EQ(r.encoding, common::TextEncoding::utf8);
    EXPECT_EQ(r.cells, (Rows{{first + "名"}, {std::string(65531, 'c')}, {longCell, "d"}}));
    EXPECT_EQ(r.lines, (std::vector<int>{1, 2, 3}));
}

TEST(Csv, CommentLinesAreSkippedWhenAsked) {
    const std::string text = "#,\"a note\n  # indented\nh,b\n#x,1\n";
    EXPECT_EQ(readAll(text, {.comments = true}).cells, (Rows{{"h", "b"}}));
    EXPECT_EQ(readAll(text, {.comments = true}).lines, (std::vector<int>{3}));
    // by default '#' is text, and the quote opens a cell
    EXPECT_EQ(readAll(text).problem, Problem::openQuote);
}

TEST(Csv, InputThatCannotBeReadTwiceIsDecidedByItsFirstLineBeyondAscii) {
    PipeBuf gbk("x,1\n\xC3\xFB\xB3\xC6,2\n");
    std::istream gbkIn(&gbk);
    const Read g = readAll(gbkIn);
    EXPECT_EQ(g.encoding, common::TextEncoding::gbk);
    EXPECT_EQ(g.cells, (Rows{{"x", "1"}, {"名称", "2"}}));

    PipeBuf mark("\xEF\xBB\xBF名\n");
    std::istream markIn(&mark);
    EXPECT_EQ(readAll(markIn).cells, (Rows{{"名"}}));
}

TEST(Csv, RecordsComeOneAtATimeWithoutReadingAhead) {
    // an endless table: the first records come without the reader going to its end
    PipeBuf endless("h1,h2\r\n", "1,\"2\r\n3\"\r\n");
    std::istream in(&endless);
    CsvReader reader(in);
    common::CsvRecord rec;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(reader.next(rec));
    EXPECT_EQ(rec.cells, (std::vector<std::string>{"1", "2\r\n3"}));
    EXPECT_EQ(rec.line, 2 * 999);
    EXPECT_LT(endless.handedOut, 3u * 65536);
}

TEST(Csv, UnreadableInput) {
    std::ifstream missing("/nonexistent/table.csv");
    CsvReader reader(missing);
    common::CsvRecord rec;
    EXPECT_FALSE(reader.next(rec));
    EXPECT_EQ(reader.problem(), Problem::unreadable);
    EXPECT_EQ(reader.problemText(), "无法读取");
}

// Lines, records and cells are bounded and a NUL ends the reading, read from a file or a pipe
// alike: an input without line ends, or an endless one, ends in a message, not in all memory.
TEST(Csv, LimitsAndNulEndTheReadingAtTheirLine) {
    const common::CsvOptions small{.maxLineBytes = 16, .maxCellBytes = 8};
    struct Case {
        const char* name;
        std::string bytes;
        Rows cells;
        Problem problem;
        int line;
    };
    const Case cases[] = {
        {"at the limits", "12345678,1234567\n", {{"12345678", "1234567"}}, Problem::none, 0},
        {"a line too long", "a,b\n" + std::string(17, 'x') + "\n", {{"a", "b"}}, Problem::lineTooLong, 2},
        {"a cell too large", "a\n123456789\n", {{"a"}}, Problem::cellTooLarge, 2},
        {"a quoted cell across lines", "a\n\"1234\n5678\n\"\n", {{"a"}}, Problem::cellTooLarge, 2},
        {"a record across lines", "\"1\n\",\"2\n\",\"3\n\",\"4\n\",\"5\n\"\n", {}, Problem::lineTooLong, 1},
        {"a nul byte", std::string("a\nb\0c\n", 7), {{"a"}}, Problem::nulByte, 2},
    };
    for (const Case& c : cases) {
        const Read file = readAll(c.bytes, small);
        PipeBuf buf(c.bytes);
        std::istream pipe(&buf);
        const Read piped = readAll(pipe, small);
        for (const Read* r : {&file, &piped}) {
            EXPECT_EQ(r->cells, c.cells) << c.name;
            EXPECT_EQ(r->problem, c.problem) << c.name;
            EXPECT_EQ(r->problemLine, c.line) << c.name;
        }
    }

    // Endless: a pipe without line ends, and /dev/zero, which can even be read twice.
    PipeBuf endless("", "xxxxxxxxxx");
    std::istream in(&endless);
    const Read r = readAll(in, small);
    EXPECT_EQ(r.problem, Problem::lineTooLong);
    EXPECT_LT(endless.handedOut, 3u * 65536);
    std::ifstream zero("/dev/zero", std::ios::binary);
    CsvReader reader(zero);
    common::CsvRecord rec;
    EXPECT_FALSE(reader.next(rec));
    EXPECT_EQ(reader.message(), "第1行：含有空字符（NUL），不是文本");
}

TEST(CsvWriting, CellsAreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(common::csvLine({"J-1", "1,500", "say \"hi\"", "a\nb", " pad", "", "超出范围"}),
              "J-1,\"1,500\",\"say \"\"hi\"\"\",\"a\nb\",\" pad\",,超出范围\r\n");
    // what is written reads back as it was
    std::vector<std::string> cells = {"x,y", "\"", "\r\n", "  "};
    EXPECT_EQ(readAll(common::csvLine(cells)).cells, (Rows{cells}));
}

}  // namespace
