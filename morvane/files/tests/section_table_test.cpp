// The section table: what a malformed table is refused with.
#include "morvane/files/section_table.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// A size the window's ranges let through but no lipped channel can have, a NUL byte in a cell,
// or a listed mass that is no positive number: refused with its line, as a size out of range is.
TEST(SectionTable, a_section_that_cannot_exist_or_a_nul_is_refused_naming_its_line) {
    struct Case {
        std::string row;
        const char* expected;
    };
    const Case cases[] = {
        {"C,160,60,20,30", "檩条板厚t不小于翼缘宽b的一半"},       // t >= b/2
        {"C,160,60,20,20", "檩条板厚t不小于自由翼缘a"},           // t >= a
        {"C,160,60,80,2", "自由翼缘a不小于截面高h的一半"},        // a >= h/2
        {"C,130,150,60,22", "h-6t"},                              // no flat web between the corners
        {"C,300,60,40,10", "b-6t"},                               // no flat flange
        {"C,300,100,15,5", "a-3t"},                               // no flat lip
        {std::string("C\0X,160,60,20,2.5", 13), "NUL"},           // a NUL in the designation
        {std::string("C,160,60,20,2.5\0", 16), "NUL"},            // and in a number
    };
    for (const Case& c : cases) {
        const auto o = parseSectionTable("designation,h,b,a,t\nOK,160,60,20,2.5\n" + c.row + "\n");
        EXPECT_FALSE(o.sizes) << c.row;
        EXPECT_NE(o.message.find("截面表第3行"), std::string::npos) << c.row << " -> " << o.message;
        EXPECT_NE(o.message.find(c.expected), std::string::npos) << c.row << " -> " << o.message;
    }
    // The smallest plates that still have a flat part are taken.
    EXPECT_TRUE(parseSectionTable("designation,h,b,a,t\nC,130,60,30,9.9\n").sizes);
}

TEST(SectionTable, an_optional_column_holds_the_listed_mass_per_metre) {
    const auto o = parseSectionTable("designation,h,b,a,t,listed_kg_per_m\nC,140,50,20,2.0,4.14\nD,160,60,20,2,\n",
                                     "own.csv");
    ASSERT_TRUE(o.sizes) << o.message;
    ASSERT_EQ(o.sizes->size(), 2u);
    EXPECT_EQ((*o.sizes)[0].listedKgPerMetre, 4.14);
    EXPECT_FALSE((*o.sizes)[1].listedKgPerMetre);
    EXPECT_EQ((*o.sizes)[1].table, "own.csv");
    // Without the column, none is listed; a five-column table reads as before.
    EXPECT_FALSE((*parseSectionTable("designation,h,b,a,t\nC,140,50,20,2.0\n").sizes)[0].listedKgPerMetre);
    for (const char* bad : {"C,140,50,20,2.0,abc", "C,140,50,20,2.0,0", "C,140,50,20,2.0,-4", "C,140,50,20,2.0",
                            "C,140,50,20,2.0,1e308", "C,140,50,20,2.0,1000.01", "C,140,50,20,2.0,1e400"}) {
        const auto refused = parseSectionTable(std::string("designation,h,b,a,t,listed_kg_per_m\n") + bad + "\n");
        EXPECT_FALSE(refused.sizes) << bad;
        EXPECT_NE(refused.message.find("第2行"), std::string::npos) << bad << " -> " << refused.message;
        // A mass no section can weigh (1e308 would print as 309 digits) is refused as no mass is.
        if (std::string(bad) != "C,140,50,20,2.0") {
            EXPECT_NE(refused.message.find("不大于1000kg/m"), std::string::npos) << bad << " -> " << refused.message;
        }
    }
    // The bound itself is a mass a table may list.
    EXPECT_TRUE(parseSectionTable("designation,h,b,a,t,listed_kg_per_m\nC,140,50,20,2.0,1000\n").sizes);
}

TEST(SectionTable, several_tables_read_as_one_list_each_size_naming_its_table) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string first = (dir / "section-table-first.csv").string();
    const std::string second = (dir / "section-table-second.csv").string();
    std::ofstream(first, std::ios::binary) << "designation,h,b,a,t\nA,160,60,20,2.5\n";
    std::ofstream(second, std::ios::binary) << "designation,h,b,a,t,listed_kg_per_m\nB,200,70,20,2.5,7.05\n";
    const auto both = readSectionTables({first, second});
    ASSERT_TRUE(both.sizes) << both.message;
    ASSERT_EQ(both.sizes->size(), 2u);
    EXPECT_EQ((*both.sizes)[0].table, "section-table-first.csv");
    EXPECT_EQ((*both.sizes)[1].table, "section-table-second.csv");
    std::ofstream(second, std::ios::binary) << "designation,h,b,a,t\nB,200,70,20\n";
    const auto refused = readSectionTables({first, second});
    EXPECT_FALSE(refused.sizes);
    EXPECT_NE(refused.message.find(second), std::string::npos) << refused.message;
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

// A size listed twice is kept (the table is still usable) and warned of, naming both lines: the
// same dimensions read as numbers, or the same designation; across tables each line names its table.
TEST(SectionTable, a_size_listed_twice_is_kept_and_warned_of) {
    const auto o = parseSectionTable("designation,h,b,a,t\nA,160,60,20,2.5\nB,160,60,20,2.50\nA,200,70,20,3\nC,200,70,20,2.5\n");
    ASSERT_TRUE(o.sizes) << o.message;
    EXPECT_EQ(o.sizes->size(), 4u);
    EXPECT_EQ(o.warnings, (std::vector<std::string>{
                              "截面表第3行 B: 与第2行的尺寸相同 (the same size as line 2)",
                              "截面表第4行 A: 与第2行的名称相同 (the same designation as line 2)",
                          }));
    EXPECT_TRUE(parseSectionTable("designation,h,b,a,t\nA,160,60,20,2.5\nB,160,60,20,2.2\n").warnings.empty());

    const auto dir = std::filesystem::temp_directory_path();
    const std::string first = (dir / "section-table-a.csv").string();
    const std::string second = (dir / "section-table-b.csv").string();
    std::ofstream(first, std::ios::binary) << "designation,h,b,a,t\nA,160,60,20,2.5\n";
    std::ofstream(second, std::ios::binary) << "designation,h,b,a,t\n\nX,160,60,20,2.5\n";
    const auto both = readSectionTables({first, second});
    ASSERT_TRUE(both.sizes) << both.message;
    EXPECT_EQ(both.counts, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(both.warnings, (std::vector<std::string>{"截面表 section-table-b.csv 第3行 X: 与 section-table-a.csv 第2行的尺寸相同 "
                                                       "(the same size as section-table-a.csv line 2)"}));
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

TEST(SectionTable, an_unreadable_file_or_a_folder_is_refused_with_its_name) {
    for (const char* path : {"/nonexistent/sections.csv", "/tmp"}) {
        const auto o = readSectionTable(path);
        EXPECT_FALSE(o.sizes);
        EXPECT_NE(o.message.find(path), std::string::npos) << o.message;
        EXPECT_NE(o.message.find("无法读取截面表"), std::string::npos) << o.message;
    }
}

// The shipped table is read by the same reader, names its source and lists every size with the
// source's mass per metre; its designations are the sizes they stand for.
TEST(SectionTable, the_shipped_table_is_whole_names_its_source_and_lists_its_masses) {
    const auto o = readSectionTable(MORVANE_SECTION_TABLE);
    ASSERT_TRUE(o.sizes) << o.message;
    EXPECT_EQ(o.sizes->size(), 17u);
    std::ifstream in(MORVANE_SECTION_TABLE, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("GB/T 50018-2025"), std::string::npos);
    EXPECT_NE(text.find("D.1.4"), std::string::npos);
    for (const SectionSize& size : *o.sizes) {
        EXPECT_TRUE(size.listedKgPerMetre) << size.designation;
        EXPECT_EQ(size.table, "lipped-channels.csv");
        EXPECT_EQ(size.designation, "C" + size.dims[0] + "×" + size.dims[1] + "×" + size.dims[2] + "×" + size.dims[3]);
    }
}

}  // namespace
}  // namespace morvane
