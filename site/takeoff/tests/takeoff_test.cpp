// The command's rows, totals, output forms and exit statuses.
#include "site/takeoff/takeoff.h"

#include "common/gbk.h"
#include "common/tests/temp_folder.h"
#include "common/tests/tool_options.h"
#include "common/tests/unwritable_output.h"
#include "site/takeoff/tests/cases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using takeoff::Kind;
using takeoff::testing::Case;
using takeoff::testing::computedRow;

namespace {

namespace fs = std::filesystem;

class HandWorked : public testing::TestWithParam<Case> {};

std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

void printCells(const takeoff::Cells& cells, std::ostream* os) {
    for (const auto& [control, text] : cells) *os << control << "=[" << text << "] ";
}

}  // namespace

namespace takeoff::testing {
void PrintTo(const Case& c, std::ostream* os) { printCells(c.cells, os); }
}  // namespace takeoff::testing

TEST_P(HandWorked, RowShowsWhatWasWorkedOut) {
    const Case& c = GetParam();
    takeoff::RowOutcome r = computedRow(c.kind, c.cells);
    for (const auto& [control, text] : c.shows)
        EXPECT_TRUE(takeoff::testing::matches(text, r.text(control))) << control << " shows " << r.text(control);
    if (c.message.empty()) {
        EXPECT_FALSE(r.refused()) << r.messages.front();
    } else {
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], c.message);
    }
    bool outOfRange = false;
    for (const auto& [control, text] : c.shows) outOfRange = outOfRange || text == "超出范围";
    EXPECT_EQ(r.outOfRange(), outOfRange);
    // Every control of the window is in the row, in the window's order.
    const site::Fields fields = takeoff::kindInfo(c.kind).fields;
    ASSERT_EQ(r.shown.size(), fields.size());
    for (std::size_t i = 0; i < r.shown.size(); ++i) EXPECT_EQ(r.shown[i].first, fields[i].control);
}

INSTANTIATE_TEST_SUITE_P(Rows, HandWorked, testing::ValuesIn(takeoff::testing::handWorkedCases()), caseName);

// Rows a window would compute from something other than what the table says are refused, with
// a message that names the field.
struct Refusal {
    Kind kind;
    takeoff::Cells cells;
    std::vector<std::string> messages;
};

void PrintTo(const Refusal& r, std::ostream* os) { printCells(r.cells, os); }

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, NamesEveryField) {
    takeoff::RowOutcome r = computedRow(GetParam().kind, GetParam().cells);
    EXPECT_EQ(r.messages, GetParam().messages);
    for (const site::Field& f : takeoff::kindInfo(GetParam().kind).fields) {
        if (f.role == site::Role::result) {
            EXPECT_EQ(r.text(f.control), "");
        }
    }
}

const takeoff::Cells kPit = {{"Text1", "2"}, {"Text3", "10"}, {"Text4", "8"}};

takeoff::Cells with(takeoff::Cells base, const takeoff::Cells& more) {
    for (const auto& [k, v] : more) base[k] = v;
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Refused,
    testing::Values(
        Refusal{Kind::pit, with(kPit, {{"Combo1", "五类土"}, {"Combo2", "人工施工"}}),
                {"土壤类别“五类土”不在列表中（一类土、二类土、三类土、四类土）！"}},
        Refusal{Kind::pit, with(kPit, {{"Combo1", "一类土"}}), {"施工方法不能为空！"}},
        Refusal{Kind::pit, with(kPit, {{"Combo1", "一类土"}, {"Combo2", "人工施工"}, {"Text5", "0.5"}}),
                {"放坡系数与土壤类别、施工方法只能给出一种！"}},
        Refusal{Kind::pit, with(kPit, {{"Text5", "0.5"}, {"Text6", "0.5"}, {"Text7", "x"}}),
                {"放坡系数（Text7）不是有效的数字！", "放坡系数（Text8）不能为空！"}},
        // the window would leave the wet volume out and call the whole pit dry
        Refusal{Kind::pit, with(kPit, {{"Text2", "1.5m"}, {"Combo1", "一类土"}, {"Combo2", "人工施工"}}),
                {"湿土深度不是有效的数字！"}},
        Refusal{Kind::pit, {{"Text1", "1e400"}, {"Combo1", "一类土"}, {"Combo2", "人工施工"}},
                {"挖土深度超出范围！", "坑底长度不能为空！", "坑底宽度不能为空！"}},
        // the window reads these by their leading number: 1 and 25
        Refusal{Kind::helix, {{"TxtDH", "1,500"}, {"TxtXH", "25 0"}, {"TxtXR", "100"}, {"TxtDR", "200"}},
                {"螺旋线高度不是有效的数字！", "螺旋线间距不是有效的数字！"}},
        Refusal{Kind::helix, {{"TxtDH", "100"}, {"TxtXH", "20"}, {"TxtXR", "100"}, {"TxtDR", "200"}, {"TxtOut3", "3O"}},
                {"重叠段长度不是有效的数字！"}},
        Refusal{Kind::helix, {{"TxtDH", "100"}, {"TxtXH", "20"}, {"TxtXR", ""}, {"TxtDR", "200"}, {"OptMethod", "梯形法"}},
                {"上顶面直径不能为空！", "方法“梯形法”不是变步长辛卜生求积法、龙贝格求积法之一！"}},
        // the window's own messages, one per field
        Refusal{Kind::pipe, {{"Text1", ""}, {"Text2", "5o"}, {"Text3", ""}}, {"输入参数不能为空！", "输入参数不能为空！"}},
        Refusal{Kind::pipe, {{"Text1", "100"}, {"Text2", "5o"}, {"Text3", "10"}}, {"保温厚度（MM）不是有效的数字！"}}));

TEST(HelixOverlap, AbsentColumnIsTheWindowsThirtyAnEmptyCellIsNone) {
    takeoff::Cells base = {{"TxtDH", "100"}, {"TxtXH", "20"}, {"TxtXR", "100"}, {"TxtDR", "200"}, {"OptMethod", ""}};
    takeoff::RowOutcome absent = computedRow(Kind::helix, base);
    takeoff::RowOutcome empty = computedRow(Kind::helix, with(base, {{"TxtOut3", ""}}));
    EXPECT_TRUE(absent.text("TxtOut4").starts_with("3331.42834451")) << absent.text("TxtOut4");
    EXPECT_TRUE(empty.text("TxtOut4").starts_with("3301.42834451")) << empty.text("TxtOut4");
    EXPECT_EQ(empty.text("TxtOut3"), "");
}

// ---- whole tables -----------------------------------------------------------------------------

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// Two pits by hand (184.922 + 24.000 and 98.836 + 24.000), one without a wet depth, one refused.
const std::string kPitTable =
    "名称,挖土深度,湿土深度,坑底长度,坑底宽度,土壤类别,施工方法\n"
    "J-1,2,1,10,8,三类土,人工施工\n"
    "\n"
    "J-2,1.2,,5,4,一类土,机施坑上\n"
    "\"J-3, east\",2m,,10,8,三类土,人工施工\n";

// What the command writes for it: the cells as read, the results, the message, and the totals.
const std::string kPitCsv =
    kBom +
    "名称,挖土深度,湿土深度,坑底长度,坑底宽度,土壤类别,施工方法,土方体积,湿土体积,干土体积,说明\r\n"
    "J-1,2,1,10,8,三类土,人工施工,184.922,86.085,98.836,\r\n"
    "J-2,1.2,,5,4,一类土,机施坑上,24.000,,24.000,\r\n"
    "\"J-3, east\",2m,,10,8,三类土,人工施工,,,,挖土深度不是有效的数字！\r\n"
    "合计,,,,,,,208.922,86.085,122.836,未计算1行\r\n";

// What the command writes for a table given on standard input.
std::string written(Kind kind, const std::string& table, bool json = false) {
    std::istringstream in(table);
    std::ostringstream out, err;
    std::vector<std::string> args = {takeoff::kindInfo(kind).name, "-"};
    if (json) args.push_back("--json");
    takeoff::runTakeoff(args, out, err, in);
    return out.str();
}

}  // namespace

TEST(Table, TotalsAddTheShownResultsOfTheComputedRows) {
    takeoff::Takeoff t = takeoff::takeOff(Kind::pit, kPitTable);
    ASSERT_EQ(t.error, "");
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1].line, 4);  // the blank line is skipped, not counted
    EXPECT_EQ(t.rows[2].line, 5);
    EXPECT_EQ(t.rows[2].item, "J-3, east");
    EXPECT_EQ(t.leftOut, 1);
    EXPECT_EQ(t.totals, (takeoff::Texts{{"Text9", "208.922"}, {"Text10", "86.085"}, {"Text11", "122.836"}}));
    EXPECT_EQ(written(Kind::pit, kPitTable), kPitCsv);
}

TEST(Table, TotalsOfShownValuesNotOfUnroundedOnes) {
    // 1/3 m³ each shows as 0.333; three of them total 0.999 as a hand adds the column, not 1.000.
    std::string table = "Text1,Text3,Text4,Text5,Text6,Text7,Text8\n";
    for (int i = 0; i < 3; ++i) table += "1,1,0.3333333333333333,0,0,0,0\n";
    takeoff::Takeoff t = takeoff::takeOff(Kind::pit, table);
    ASSERT_EQ(t.error, "");
    EXPECT_EQ(t.rows[0].outcome.text("Text9"), "0.333");
    EXPECT_EQ(t.totals[0].second, "0.999");
}

TEST(Table, TotalsAreTheExactSumOfTheShownResultsAtAnyRowCount) {
    // 100,000 times 3.1415916, 6.2831832 and 0.23561937: summed as 64-bit values they would show
    // 314159.160000208, 628318.320000416 and 23561.9369999827.
    std::string table = "Text1,Text2,Text3\n";
    for (int i = 0; i < 100000; ++i) table += "100,50,10\n";
    std::istringstream in(table);
    takeoff::TableStream stream(Kind::pipe, in);
    takeoff::TableRow row;
    int rows = 0;
    while (stream.next(row)) ++rows;
    ASSERT_EQ(stream.error(), "");
    EXPECT_EQ(rows, 100000);
    EXPECT_EQ(stream.totals(), (takeoff::Texts{{"Text4", "314159.16"}, {"Text5", "628318.32"}, {"Text6", "23561.937"}}));
}

// No window shows a total, so the windows' 15 significant digits do not cut one: every digit of
// the exact sum is written, and the column adds up by hand to the last.
TEST(Table, TotalsKeepEveryDigitOfTheExactSum) {
    EXPECT_EQ(written(Kind::pipe, "Text1,Text2,Text3\n219,80,3650000\n219,80,36.5\n100,50,10\n"),
              kBom +
                  "Text1,Text2,Text3,Text4,Text5,Text6,message\r\n"
                  "219,80,3650000,2511231.24546,4345920.73986,274286.0794128,\r\n"
                  "219,80,36.5,25.1123124546,43.4592073986,2.742860794128,\r\n"
                  "100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                  // 15 digits would give 2511259.49936405, 4345970.4822506 and 274289.057892964
                  "合计,,,2511259.4993640546,4345970.4822505986,274289.057892964128,未计算0行\r\n");
}

TEST(Table, OutOfRangeSpreadsToItsTotalsOnly) {
    takeoff::Takeoff t = takeoff::takeOff(Kind::pit, "Text1,Text2,Text3,Text4,Combo1,Combo2\n"
                                                      "2,1,10,8,三类土,人工施工\n"
                                                      "1e10,,1e200,1e200,四类土,人工施工\n");
    ASSERT_EQ(t.error, "");
    EXPECT_EQ(t.leftOut, 0);
    EXPECT_EQ(t.totals, (takeoff::Texts{{"Text9", "超出范围"}, {"Text10", "86.085"}, {"Text11", "超出范围"}}));
}

TEST(Table, PipeTotalsByTheGeneralRule) {
    const std::string table = "Text1,Text2,Text3\n100,50,10\n0,50,10\n";
    takeoff::Takeoff t = takeoff::takeOff(Kind::pipe, table);
    ASSERT_EQ(t.error, "");
    // 3.1415916 + 0, 6.2831832 + 3.1415916, 0.23561937 + 0.07853979
    EXPECT_EQ(t.totals, (takeoff::Texts{{"Text4", "3.1415916"}, {"Text5", "9.4247748"}, {"Text6", "0.31415916"}}));
    EXPECT_TRUE(t.byControlNames);
    EXPECT_EQ(written(Kind::pipe, table), kBom +
                                              "Text1,Text2,Text3,Text4,Text5,Text6,message\r\n"
                                              "100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                                              "0,50,10,0,3.1415916,0.07853979,\r\n"
                                              "合计,,,3.1415916,9.4247748,0.31415916,未计算0行\r\n");
}

TEST(Table, HelixTotalsAndNoRowsAtAll) {
    takeoff::Takeoff t = takeoff::takeOff(Kind::helix, "螺旋线高度,螺旋线间距,上顶面直径,下底面直径,重叠段长度\n"
                                                        "100,20,100,200,30\n100,20,100,200,30\n");
    ASSERT_EQ(t.error, "");
    EXPECT_EQ(t.totals[1], (std::pair<std::string, std::string>{"TxtOut2", "1884.955592153874"}));  // 2 · 942.477796076937
    EXPECT_TRUE(t.totals[2].second.starts_with("6662.856689")) << t.totals[2].second;      // 2 · 3331.428344518

    takeoff::Takeoff none = takeoff::takeOff(Kind::helix, "TxtDH,TxtXH,TxtXR,TxtDR\n");
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.totals, (takeoff::Texts{{"TxtOut1", ""}, {"TxtOut2", ""}, {"TxtOut4", ""}}));
}

TEST(Table, JsonKeysEveryControlAndTheMessage) {
    EXPECT_EQ(written(Kind::pipe,
                      "item,Text1,Text2,Text3\n"
                      "\"P \"\"1\"\"\",100,50,10\n"
                      "P2,100,,10\n",
                      true),
              "{\n"
              "  \"kind\": \"pipe\",\n"
              "  \"rows\": [\n"
              "    {\"line\": 2, \"item\": \"P \\\"1\\\"\", \"Text1\": \"100\", \"Text2\": \"50\", \"Text3\": \"10\", "
              "\"Text4\": \"3.1415916\", \"Text5\": \"6.2831832\", \"Text6\": \"0.23561937\"},\n"
              "    {\"line\": 3, \"item\": \"P2\", \"Text1\": \"100\", \"Text2\": \"\", \"Text3\": \"10\", "
              "\"Text4\": \"\", \"Text5\": \"\", \"Text6\": \"\", \"message\": \"输入参数不能为空！\"}\n"
              "  ],\n"
              "  \"totals\": {\"Text4\": \"3.1415916\", \"Text5\": \"6.2831832\", \"Text6\": \"0.23561937\"},\n"
              "  \"leftOut\": 1\n"
              "}\n");
}

TEST(Table, PitJsonHoldsTheCoefficientsTheWindowFillsIn) {
    const std::string table = "Text1,Text3,Text4,Combo1,Combo2\n2,10,8,三类土,人工施工\n";
    ASSERT_EQ(takeoff::takeOff(Kind::pit, table).rows.size(), 1u);
    std::string json = written(Kind::pit, table, true);
    for (const char* part : {"\"Combo1\": \"三类土\", \"Combo2\": \"人工施工\", \"Text5\": \"0.33\", \"Text6\": \"0.33\", "
                             "\"Text7\": \"0.33\", \"Text8\": \"0.33\", \"Text9\": \"184.922\", \"Text10\": \"\", "
                             "\"Text11\": \"184.922\"}"})
        EXPECT_NE(json.find(part), std::string::npos) << json;
}

struct HeaderCase {
    Kind kind;
    const char* header;
    const char* error;  // "" when it is accepted
};

class Header : public testing::TestWithParam<HeaderCase> {};

TEST_P(Header, IsReadOrNamesTheProblem) {
    takeoff::Takeoff t = takeoff::takeOff(GetParam().kind, std::string(GetParam().header) + "\n");
    EXPECT_EQ(t.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Header,
    testing::Values(
        // labels loosely: brackets, case, a closing colon, blanks
        HeaderCase{Kind::pipe, "Name, 管道外径(mm) ,保温厚度（MM）,管道长度（m）", ""},
        HeaderCase{Kind::helix, "txtdh,TxtXH,上顶面直径：,下底面直径,重叠段长度,方法", ""},
        HeaderCase{Kind::pit, "Text1,Text3,Text4,Text5,Text6,Text7,Text8,", ""},
        HeaderCase{Kind::pit, "挖土深度,坑底长度,坑底宽度,Text5,Text6,Text7",
                   "表格缺少列：Text8"},
        HeaderCase{Kind::pit, "挖土深度,坑底长度,坑底宽度", "表格缺少列：土壤类别（Combo1）、施工方法（Combo2）"},
        HeaderCase{Kind::pipe, "管道外径（MM）,保温厚度（MM）", "表格缺少列：管道长度（M）（Text3）"},
        HeaderCase{Kind::pipe, "Text1,Text2,Text3,管道外径（MM）", "列“管道外径（MM）”出现了两次"},
        HeaderCase{Kind::pipe, "名称,item,Text1,Text2,Text3", "名称列出现了两次"},
        HeaderCase{Kind::pipe, "Text1,Text2,Text3,保温层体积（M3）", "列“保温层体积（M3）”是计算结果，不是输入"},
        HeaderCase{Kind::helix, "TxtDH,TxtXH,TxtXR,TxtDR,备注",
                   "不认识的列“备注”；可用的列：名称（item）、螺旋线高度（TxtDH）、螺旋线间距（TxtXH）、上顶面直径（TxtXR）、"
                   "下底面直径（TxtDR）、方法（OptMethod）、重叠段长度（TxtOut3）"},
        HeaderCase{Kind::pipe, "", "表格缺少列：管道外径（MM）（Text1）、保温厚度（MM）（Text2）、管道长度（M）（Text3）"}));

TEST(Table, ExtraCellsRefuseTheRowShortRowsAreEmptyCells) {
    takeoff::Takeoff t = takeoff::takeOff(Kind::pipe, "Text1,Text2,Text3\n100,50,10,9\n100,50\n");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].outcome.messages, std::vector<std::string>{"这一行的单元格比列名多1个"});
    EXPECT_EQ(t.rows[1].outcome.messages, std::vector<std::string>{"输入参数不能为空！"});
    EXPECT_EQ(t.leftOut, 2);
}

TEST(Table, OpenQuoteOrEmptyFileCannotBeTakenOff) {
    EXPECT_EQ(takeoff::takeOff(Kind::pipe, "Text1,Text2,Text3\n1,2,3\n\"4,5,6\n").error, "第3行：引号未闭合");
    EXPECT_EQ(takeoff::takeOff(Kind::pipe, "").error, "表格是空的：第一行应是列名");
    // a table that cannot be read says so before what its header lacks
    EXPECT_EQ(takeoff::takeOff(Kind::pipe, "Text1,备注\n\"1\n").error, "第2行：引号未闭合");
    EXPECT_EQ(takeoff::takeOff(Kind::pipe, "Text1,Text2,Text3\n\xFF,1,1\n").error, "不是 UTF-8 或 GBK 文本");
}

// ---- the command ------------------------------------------------------------------------------

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Command : public testtools::TempFolderTest {
protected:
    Command() : TempFolderTest("site-takeoff") {}

    std::string file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    struct Outcome {
        int status;
        std::string out, err;
    };
    Outcome run(const std::vector<std::string>& args, std::istream& standardInput = std::cin) {
        std::ostringstream out, err;
        int status = takeoff::runTakeoff(args, out, err, standardInput);
        return {status, out.str(), err.str()};
    }
};

}  // namespace

TEST_F(Command, RefusedRowIsNamedOnStandardErrorAndExitsOne) {
    std::string path = file("pits.csv", kPitTable);
    Outcome o = run({"pit", path});
    EXPECT_EQ(o.status, takeoff::kExitRowsLeftOut);
    EXPECT_EQ(o.out, kPitCsv);
    EXPECT_EQ(o.err, path + ":5: 挖土深度不是有效的数字！\n" + path + ": 未计算1行\n");
    EXPECT_EQ(slurp(path), kPitTable);  // the table is left as it was
}

TEST_F(Command, OutOfRangeResultIsNamedAndExitsOne) {
    std::string path = file("pipes.csv", "Text1,Text2,Text3\n100,50,10\n1e300,1e300,1e300\n");
    Outcome o = run({"pipe", "--json", path});
    EXPECT_EQ(o.status, takeoff::kExitRowsLeftOut);
    EXPECT_EQ(o.err, path + ":3: 结果超出范围\n");
    EXPECT_NE(o.out.find("\"leftOut\": 0"), std::string::npos);
}

TEST_F(Command, GbkAndByteOrderMarkReadAsUtf8) {
    std::string utf8 = file("utf8.csv", kPitTable);
    std::optional<std::string> gbkBytes = common::utf8ToGbk(kPitTable);
    ASSERT_TRUE(gbkBytes);
    ASSERT_NE(*gbkBytes, kPitTable);
    std::string gbk = file("gbk.csv", *gbkBytes);
    std::string bom = file("bom.csv", kBom + kPitTable);
    Outcome a = run({"pit", utf8}), b = run({"pit", gbk}), c = run({"pit", bom});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(b.status, 1);
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(c.out, a.out);
    EXPECT_EQ(a.out.rfind(kBom + "名称,", 0), 0u);
}

TEST_F(Command, UnreadableTablesAndUsageErrorsExitTwo) {
    std::string good = file("good.csv", "Text1,Text2,Text3\n100,50,10\n");
    struct Bad {
        std::vector<std::string> args;
        std::string mention;
    };
    std::vector<Bad> bad = {
        {{"pit", (dir / "missing.csv").string()}, "无法读取：文件不存在"},
        {{"pit", dir.string()}, "是文件夹"},
        {{"pipe", file("binary.csv", "Text1,Text2,Text3\n\xFF\xFE\xFF,1,1\n")}, "不是 UTF-8 或 GBK 文本"},
        {{"pipe", file("open.csv", "Text1,Text2,Text3\n\"100,50,10\n")}, "第2行：引号未闭合"},
        {{"pipe", file("after.csv", "Text1,Text2,Text3\n\"100\"x,50,10\n")}, "第2行：右引号后还有文字"},
        {{"pipe", file("nul.csv", std::string("Text1,Text2,Text3\n1,2,3\n4") + '\0' + ",5,6\n")}, "第3行：含有空字符（NUL）"},
        {{"pipe", "/dev/zero"}, "/dev/zero：第1行：含有空字符（NUL）"},
        // a header's control characters are named, not sent to the terminal
        {{"pipe", file("escape.csv", "Text1,Text2,Text3,\x1b]0;owned\x07\n")}, "不认识的列“\\x1b]0;owned\\x07”"},
        {{"pit", good}, "表格缺少列"},
        {{"pipes", good}, "不是 pit、helix 或 pipe"},
        {{"pipe", "--csv", good}, "不认识的选项"},
        {{"pipe", good, good}, "多余的参数"},
        {{"pipe"}, "用法"},
        {{}, "用法"},
    };
    for (const Bad& b : bad) {
        Outcome o = run(b.args);
        EXPECT_EQ(o.status, takeoff::kExitUsage) << b.mention;
        EXPECT_EQ(o.out, "") << b.mention;
        EXPECT_NE(o.err.find(b.mention), std::string::npos) << o.err;
    }
    EXPECT_EQ(run({"pipe", good}).status, takeoff::kExitOk);
    EXPECT_EQ(run({"--json", "pipe", good}).status, takeoff::kExitOk);
}

TEST_F(Command, VersionAndHelpAnswerAloneWithStatusZero) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"pit", "--version"}, {"--version", "pits", "a", "b"}}) {
        Outcome o = run(args);
        EXPECT_EQ(o.status, takeoff::kExitOk) << args.front();
        EXPECT_EQ(o.out, testtools::expectedVersionText("site-takeoff"));
        EXPECT_EQ(o.err, "");
    }
    Outcome o = run({"pipe", "--help"});
    EXPECT_EQ(o.status, takeoff::kExitOk);
    EXPECT_EQ(o.err, "");
    testtools::expectHelpStatesExitStatuses(o.out, {takeoff::kExitOk, takeoff::kExitRowsLeftOut, takeoff::kExitUsage});
}

// "-" is standard input. A file is read through before anything is written, so that one that
// breaks off writes nothing; standard input cannot wait, and writes its rows up to the break
// without a totals row.
TEST_F(Command, StandardInputAndATableThatBreaksOff) {
    const std::string table = "Text1,Text2,Text3\n100,50,10\n";
    std::istringstream whole(table);
    Outcome fromInput = run({"pipe", "-"}, whole);
    EXPECT_EQ(fromInput.status, takeoff::kExitOk);
    EXPECT_EQ(fromInput.out, run({"pipe", file("whole.csv", table)}).out);
    EXPECT_EQ(fromInput.out, kBom + "Text1,Text2,Text3,Text4,Text5,Text6,message\r\n100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                                   "合计,,,3.1415916,6.2831832,0.23561937,未计算0行\r\n");

    const std::string broken = table + "0,50,10\n\"1,2,3\n";
    Outcome fromFile = run({"pipe", file("broken.csv", broken)});
    EXPECT_EQ(fromFile.status, takeoff::kExitUsage);
    EXPECT_EQ(fromFile.out, "");
    EXPECT_NE(fromFile.err.find("第4行：引号未闭合"), std::string::npos) << fromFile.err;
    std::istringstream piped(broken);
    fromInput = run({"pipe", "-"}, piped);
    EXPECT_EQ(fromInput.status, takeoff::kExitUsage);
    EXPECT_EQ(fromInput.out, kBom + "Text1,Text2,Text3,Text4,Text5,Text6,message\r\n100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                                   "0,50,10,0,3.1415916,0.07853979,\r\n");
    EXPECT_EQ(fromInput.err, "(标准输入)：第4行：引号未闭合\n");
}

TEST_F(Command, OutputThatCannotBeWrittenFails) {
    const std::string example = std::string(EXAMPLES_DIR) + "/pipe.csv";
    for (const char* sink : testtools::kUnwritableOutputs) {
        for (const std::string& args : {"pipe " + example, "pipe --json " + example, std::string("--help"), std::string("--version")}) {
            const testtools::SinkRun r = testtools::runToSink(std::string(SITE_TAKEOFF) + " " + args, sink);
            EXPECT_EQ(r.status, takeoff::kExitUsage) << args << " " << sink;
            EXPECT_NE(r.err.find("site-takeoff: 无法写入标准输出"), std::string::npos) << args << " " << sink << ": " << r.err;
        }
    }
}

// The installed program itself, on the tables shipped as examples.
TEST_F(Command, ProgramComputesEveryExample) {
    for (const char* kind : {"pit", "helix", "pipe"}) {
        fs::path example = fs::path(EXAMPLES_DIR) / (std::string(kind) + ".csv");
        std::string cmd = std::string("'") + SITE_TAKEOFF + "' " + kind + " '" + example.string() + "' >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 0) << kind << ": " << slurp(dir / "err");
        EXPECT_EQ(slurp(dir / "err"), "");
        // the same as the command run in this process
        Outcome inProcess = run({kind, example.string()});
        ASSERT_EQ(inProcess.status, takeoff::kExitOk) << inProcess.err;
        EXPECT_EQ(slurp(dir / "out"), inProcess.out);
        // the README's spiral bars, totalled to the last digit of the exact sums
        if (std::string(kind) == "helix") {
            EXPECT_NE(slurp(dir / "out").find("\r\n合计,,,,,,,2360934.50988659205,11309.733552923244,2372339.24343951593,未计算0行\r\n"),
                      std::string::npos)
                << slurp(dir / "out");
        }
    }
}

// ---- standard input that fails -----------------------------------------------------------------

namespace {

// The program run with `input` as its standard input (-1: closed), its output and messages kept.
class StandardInput : public Command {
protected:
    pid_t start(const std::vector<std::string>& args, int input) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (input < 0) ::close(STDIN_FILENO);
            else ::dup2(input, STDIN_FILENO);
            const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            std::vector<char*> argv = {const_cast<char*>(SITE_TAKEOFF)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(SITE_TAKEOFF, argv.data());
            ::_exit(127);
        }
        return pid;
    }
    Outcome finish(pid_t pid) {
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }
    Outcome run(const std::vector<std::string>& args, int input) { return finish(start(args, input)); }
};

// Whether `pid` waits in one of `calls` on its standard input: /proc says which call it is in;
// where it will not, that it sleeps (it has read what there was, and sleeps in nothing else).
bool waitsOnInput(pid_t pid, std::initializer_list<long> calls) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream syscall(proc + "/syscall");
    std::string number, fd;
    if (syscall >> number >> fd) {
        bool in = false;
        for (long call : calls) in = in || number == std::to_string(call);
        // read's first argument is the descriptor; poll's points to the list of them
        return in && (number != std::to_string(SYS_read) || fd == "0x0");
    }
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t paren = line.rfind(')');
    return paren != std::string::npos && line.compare(paren, 4, ") S ") == 0;
}

const std::string kThreePipes = "Text1,Text2,Text3\n100,50,10\n0,50,10\n100,50,10\n";
const std::string kTwoPipesWritten = kBom +
                                     "Text1,Text2,Text3,Text4,Text5,Text6,message\r\n"
                                     "100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                                     "0,50,10,0,3.1415916,0.07853979,\r\n";

}  // namespace

// A terminal hung up after two of the three rows: the program waiting for the third gets EIO.
// The two rows are written as they came, then the error, and no totals row; in raw mode, where
// the terminal hands on a line before its end, the part of the third row that came is no row.
TEST_F(StandardInput, TerminalHungUpMidTableIsNamedWithoutTotals) {
    for (const bool raw : {false, true}) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(slave, 0);
        termios mode{};
        ASSERT_EQ(::tcgetattr(slave, &mode), 0);
        if (raw) ::cfmakeraw(&mode);
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &mode), 0);

        const pid_t pid = start({"pipe", "-"}, slave);
        // The header, two rows, and in raw mode "100,50,1" of the third: no line end after it.
        const std::string given = kThreePipes.substr(0, kThreePipes.size() - (raw ? 2 : 10));
        ASSERT_EQ(::write(master, given.data(), given.size()), static_cast<ssize_t>(given.size()));
        // Hung up only once the program has read all of it and waits for more.
        int unread = 1;
        bool waiting = false;
        for (int i = 0; i < 1000 && !(unread == 0 && waiting); ++i) {
            ::usleep(10000);
            ASSERT_EQ(::ioctl(slave, TIOCINQ, &unread), 0);
            waiting = unread == 0 && waitsOnInput(pid, {SYS_read});
        }
        EXPECT_TRUE(waiting) << unread << " bytes unread";
        ::close(slave);
        ::close(master);
        const Outcome o = finish(pid);
        EXPECT_EQ(o.status, takeoff::kExitUsage) << "raw " << raw;
        EXPECT_EQ(o.out, kTwoPipesWritten) << "raw " << raw;
        EXPECT_EQ(o.err, "(标准输入)：无法读取：输入/输出错误（终端已断开，或设备出错）\n") << "raw " << raw;
    }
}

// A folder or a closed descriptor as standard input cannot be read: named, never "表格是空的",
// which only an input that ends before its first line is.
TEST_F(StandardInput, FolderOrClosedInputIsNoEmptyTable) {
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(empty, 0);
    const int writeOnly = ::open((dir / "w").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(writeOnly, 0);
    const struct {
        int input;
        std::string err;
    } cases[] = {
        {folder, "(标准输入)：无法读取：是文件夹，不是表格\n"},
        {-1, "(标准输入)：无法读取：输入已关闭，或不是为读取而打开的\n"},
        {writeOnly, "(标准输入)：无法读取：输入已关闭，或不是为读取而打开的\n"},
        {empty, "(标准输入)：表格是空的：第一行应是列名\n"},
    };
    for (const auto& c : cases) {
        for (const char* kind : {"pit", "pipe"}) {
            const Outcome o = run({kind, "-"}, c.input);
            EXPECT_EQ(o.status, takeoff::kExitUsage) << c.err;
            EXPECT_EQ(o.out, "") << c.err;
            EXPECT_EQ(o.err, c.err);
        }
    }
    ::close(folder);
    ::close(empty);
    ::close(writeOnly);
}

// A standard input left non-blocking by whoever handed it over has no rows yet, no read error:
// the program waits for them and takes the whole table off.
TEST_F(StandardInput, NonBlockingInputIsWaitedFor) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    const pid_t pid = start({"pipe", "-"}, ends[0]);
    ::close(ends[0]);
    bool waiting = false;
    for (int i = 0; i < 1000 && !waiting; ++i) {
        ::usleep(10000);
#ifdef SYS_poll
        waiting = waitsOnInput(pid, {SYS_poll, SYS_ppoll});
#else
        waiting = waitsOnInput(pid, {SYS_ppoll});
#endif
    }
    EXPECT_TRUE(waiting);
    // A program that took the empty pipe for the end has gone: a failure, not this test's SIGPIPE.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    EXPECT_EQ(::write(ends[1], kThreePipes.data(), kThreePipes.size()), static_cast<ssize_t>(kThreePipes.size()));
    ::sigaction(SIGPIPE, &before, nullptr);
    ::close(ends[1]);
    const Outcome o = finish(pid);
    EXPECT_EQ(o.status, takeoff::kExitOk) << o.err;
    EXPECT_EQ(o.out, kTwoPipesWritten + "100,50,10,3.1415916,6.2831832,0.23561937,\r\n"
                                        "合计,,,6.2831832,15.707958,0.54977853,未计算0行\r\n");
    EXPECT_EQ(o.err, "");
}
