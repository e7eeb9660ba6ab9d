// Reading table files: encodings and CSV records; writing CSV cells and JSON strings.
#include "site/takeoff/table.h"

#include <gtest/gtest.h>

using takeoff::parseCsv;

namespace {

std::vector<std::vector<std::string>> cellsOf(const takeoff::ParsedCsv& p) {
    std::vector<std::vector<std::string>> out;
    for (const takeoff::Record& r : p.records) out.push_back(r.cells);
    return out;
}

std::vector<int> linesOf(const takeoff::ParsedCsv& p) {
    std::vector<int> out;
    for (const takeoff::Record& r : p.records) out.push_back(r.line);
    return out;
}

}  // namespace

TEST(Csv, QuotedCellsHoldCommasQuotesAndLineEnds) {
    takeoff::ParsedCsv p = parseCsv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",,x\n\"\"\nlast");
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(cellsOf(p), (std::vector<std::vector<std::string>>{
                              {"a", "b,c", "say \"hi\""}, {"two\r\nlines", "", "x"}, {""}, {"last"}}));
    // a record is named by the line it starts on
    EXPECT_EQ(linesOf(p), (std::vector<int>{1, 2, 4, 5}));
}

TEST(Csv, LineEndsOfEveryKindAndATrailingComma) {
    takeoff::ParsedCsv p = parseCsv("1,2,\r3\n\n4");
    EXPECT_EQ(cellsOf(p), (std::vector<std::vector<std::string>>{{"1", "2", ""}, {"3"}, {""}, {"4"}}));
    EXPECT_EQ(linesOf(p), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Csv, QuoteInsideAnUnquotedCellIsText) {
    EXPECT_EQ(cellsOf(parseCsv("12\"5,a\n")), (std::vector<std::vector<std::string>>{{"12\"5", "a"}}));
}

TEST(Csv, OpenQuoteAndTextAfterAClosingQuoteAreErrorsWithTheirLine) {
    takeoff::ParsedCsv open = parseCsv("a\n\"b\nc\n");
    EXPECT_EQ(open.error, "引号未闭合");
    EXPECT_EQ(open.errorLine, 2);
    takeoff::ParsedCsv after = parseCsv("a\nb\n\"c\"d\n");
    EXPECT_EQ(after.error, "右引号后还有文字");
    EXPECT_EQ(after.errorLine, 3);
}

TEST(Csv, CellsAreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(takeoff::csvLine({"J-1", "1,500", "say \"hi\"", "a\nb", " pad", "", "超出范围"}),
              "J-1,\"1,500\",\"say \"\"hi\"\"\",\"a\nb\",\" pad\",,超出范围\r\n");
    // what is written reads back as it was
    std::vector<std::string> cells = {"x,y", "\"", "\r\n", "  "};
    EXPECT_EQ(cellsOf(parseCsv(takeoff::csvLine(cells))), (std::vector<std::vector<std::string>>{cells}));
}

TEST(Encoding, Utf8WithOrWithoutMarkElseGbk) {
    const std::string text = "名称,挖土深度";
    EXPECT_EQ(takeoff::decodeTable(text), text);
    EXPECT_EQ(takeoff::decodeTable("\xEF\xBB\xBF" + text), text);
    // 名称 in GBK: C3FB B3C6
    EXPECT_EQ(takeoff::decodeTable("\xC3\xFB\xB3\xC6,1"), std::optional<std::string>("名称,1"));
    EXPECT_EQ(takeoff::decodeTable("\xFF\xFF"), std::nullopt);
    // a mark promises UTF-8: GBK after it is not read as GBK
    EXPECT_EQ(takeoff::decodeTable("\xEF\xBB\xBF\xC3\xFB"), std::nullopt);
}

TEST(Encoding, Utf8Validity) {
    EXPECT_TRUE(takeoff::isValidUtf8("a名\xF0\x9F\x98\x80"));
    for (const char* bad : {"\xC3", "\xE5\x90", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE5\x41\x41"})
        EXPECT_FALSE(takeoff::isValidUtf8(bad)) << bad;
}

TEST(Json, StringsEscapeQuotesBackslashesAndControls) {
    EXPECT_EQ(takeoff::jsonString("a\"b\\c\nd\re\tf\x01名"), "\"a\\\"b\\\\c\\nd\\re\\tf\\u0001名\"");
}
