// The section table: what a malformed table is refused with.
#include "morvane/files/section_table.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

const char* const kHeader = "# a comment\n\ndesignation,h,b,a,t\n";

TEST(SectionTable, reads_sizes_with_their_lines_past_comments_bom_and_crlf) {
    const auto o = parseSectionTable(std::string("\xEF\xBB\xBF") + kHeader + "C160×60×20×2.5, 160,60,20,2.5\r\n# x\r\nB,200,70,20,3\n");
    ASSERT_TRUE(o.sizes) << o.message;
    ASSERT_EQ(o.sizes->size(), 2u);
    const SectionSize& first = (*o.sizes)[0];
    EXPECT_EQ(first.designation, "C160×60×20×2.5");
    EXPECT_EQ(first.dims[0], "160");
    EXPECT_EQ(first.dims[3], "2.5");
    EXPECT_EQ(first.line, 4);
    EXPECT_EQ((*o.sizes)[1].line, 6);
}

// A spreadsheet on Chinese Windows saves GBK and quotes a cell with a comma in it: the same
// sizes as the UTF-8 table, the names decoded.
TEST(SectionTable, a_gbk_table_with_quotes_reads_as_its_utf8_copy) {
    const std::string utf8 = std::string(kHeader) + "\"卷边槽钢 C160,60\",160,60,20,2.5\r\nB,200,70,20,3\r\n";
    const auto fromUtf8 = parseSectionTable(utf8);
    const auto fromGbk = parseSectionTable(common::utf8ToGbk(utf8).value());
    ASSERT_TRUE(fromUtf8.sizes) << fromUtf8.message;
    ASSERT_TRUE(fromGbk.sizes) << fromGbk.message;
    ASSERT_EQ(fromGbk.sizes->size(), 2u);
    EXPECT_EQ((*fromGbk.sizes)[0].designation, "卷边槽钢 C160,60");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*fromGbk.sizes)[i].designation, (*fromUtf8.sizes)[i].designation);
        EXPECT_EQ((*fromGbk.sizes)[i].dims, (*fromUtf8.sizes)[i].dims);
    }
    const auto open = parseSectionTable(std::string(kHeader) + "\"C,160,60,20,2.5\n");
    EXPECT_FALSE(open.sizes);
    EXPECT_NE(open.message.find("第4行"), std::string::npos) << open.message;
}

TEST(SectionTable, a_malformed_row_refuses_the_whole_table_naming_its_line) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"h,b,a,t\nC,160,60,20,2.5\n", "第1行"},                              // no header
        {"designation,h,b,a,t\nC,160,60,20\n", "第2行"},                      // four fields
        {"designation,h,b,a,t\nC,160,60,20,2.5,9\n", "实有6列"},              // six fields
        {"designation,h,b,a,t\n,160,60,20,2.5\n", "缺少截面名称"},            // no designation
        {"designation,h,b,a,t\nC,160,60,20,2.5\nD,120,60,20,2.5\n", "第3行"},  // h must exceed 120
        {"designation,h,b,a,t\nC,160,39,20,2.5\n", "翼缘宽b"},                // b below 40
        {"designation,h,b,a,t\nC,160,60,0,2.5\n", "自由翼缘a"},               // a must exceed 0
        {"designation,h,b,a,t\nC,160,60,20,2.5mm\n", "檩条板厚t"},            // not a number
        {"designation,h,b,a,t\nC,160,60,20,1e400\n", "檩条板厚t"},            // overflows
        {"designation,h,b,a,t\n# nothing\n", "没有截面"},                      // no rows
    };
    for (const Case& c : cases) {
        const auto o = parseSectionTable(c.text);
        EXPECT_FALSE(o.sizes) << c.text;
        EXPECT_NE(o.message.find(c.expected), std::string::npos) << c.text << " -> " << o.message;
    }
}

TEST(SectionTable, an_unreadable_file_or_a_folder_is_refused_with_its_name) {
    for (const char* path : {"/nonexistent/sections.csv", "/tmp"}) {
        const auto o = readSectionTable(path);
        EXPECT_FALSE(o.sizes);
        EXPECT_NE(o.message.find(path), std::string::npos) << o.message;
        EXPECT_NE(o.message.find("无法读取截面表"), std::string::npos) << o.message;
    }
}

TEST(SectionTable, the_shipped_table_is_whole_and_inside_the_window_ranges) {
    const auto o = readSectionTable(MORVANE_SECTION_TABLE);
    ASSERT_TRUE(o.sizes) << o.message;
    EXPECT_GE(o.sizes->size(), 10u);
}

}  // namespace
}  // namespace morvane
