// The section table: what a malformed table is refused with.
#include "morvane/files/section_table.h"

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

TEST(SectionTable, an_unreadable_file_is_refused_with_its_name) {
    const auto o = readSectionTable("/nonexistent/sections.csv");
    EXPECT_FALSE(o.sizes);
    EXPECT_NE(o.message.find("/nonexistent/sections.csv"), std::string::npos);
}

TEST(SectionTable, the_shipped_table_is_whole_and_inside_the_window_ranges) {
    const auto o = readSectionTable(MORVANE_SECTION_TABLE);
    ASSERT_TRUE(o.sizes) << o.message;
    EXPECT_GE(o.sizes->size(), 10u);
}

}  // namespace
}  // namespace morvane
