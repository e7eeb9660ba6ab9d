// morvane-report run as a separate program: exit status, standard output, standard error.
#include "common/tests/file_text.h"
#include "common/gbk.h"
#include "common/numtext.h"
#include "common/tests/required_tool.h"
#include "common/tests/temp_folder.h"
#include "common/tests/tool_options.h"
#include "common/tests/small_disk.h"
#include "common/tests/unwritable_output.h"
#include "morvane/tools/pdf_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testtools::quote;
using testtools::slurp;

struct Outcome {
    int status = -1;
    std::string out, err;
};

class MorvaneReport : public testtools::TempFolderTest {
protected:
    MorvaneReport() : TempFolderTest("morvane-report") {}

    Outcome run(const std::string& args) { return runProgram(MORVANE_REPORT, args); }
    Outcome runProgram(const std::string& program, const std::string& args) {
        std::string cmd = quote(program) + " " + args + " >" + quote((dir / "out").string()) + " 2>" +
                          quote((dir / "err").string());
        int raw = std::system(cmd.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = slurp(dir / "out");
        o.err = slurp(dir / "err");
        return o;
    }
    static std::string example(const char* name) { return quote(std::string(EXAMPLES_DIR) + "/" + name); }
};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(MorvaneReport, default_example_prints_the_whole_report_frame) {
    Outcome o = run(example("default.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    // UTF-8 with CR LF line ends, from the project line to the end rule.
    EXPECT_EQ(o.out.rfind("****工程墙(屋)面檁条计算\r\n工程编号:20022308\r\n\r\n一、已知条件:\r\n", 0), 0u);
    for (const char* line : {"\r\n       A=1048.17mm2\r\n", "\r\n二、线荷载设计值计算\r\n",
                             "\r\n         qy=q0*cos(α)+q1=0.18*cos(3.43)+(-2.4255)=-2.25KN/m\r\n",
                             "\r\n           Mx=qy*L^2/8=-2.25*7.2^2/8=-14.58KN.m\r\n", "\r\n四、檩条稳定计算\r\n",
                             "\r\n五、檩条构造以及变形计算\r\n",
                             "\r\n                     〖Morvane  V2002.09.01   Date：02-07-30 20:08:07〗\r\n"})
        EXPECT_NE(o.out.find(line), std::string::npos) << line;
    EXPECT_TRUE(endsWith(o.out, std::string(39, '_') + "【End】" + std::string(40, '_') + "\r\n"));
    EXPECT_EQ(o.out.find('\n'), o.out.find("\r\n") + 1);
    EXPECT_EQ(o.err, "");
}

// A run that succeeds says nothing on standard error; --verbose adds the window's quick-display
// lines to a report or its JSON, and the section --write-in saved, and changes nothing else.
TEST_F(MorvaneReport, a_run_that_succeeds_is_silent_unless_verbose) {
    const std::string quickDisplay = "快速显示结果: 数据输入正确!\n快速显示结果: 截面特性计算完毕!\n快速显示结果: 荷载组合计算完毕!\n";
    const std::string light = quote((dir / "light.in").string());
    const struct {
        std::string args;
        std::string verbose;  // what --verbose writes
    } runs[] = {
        {example("default.in"), quickDisplay},
        {example("default-gbt50018.in"), quickDisplay},
        {"--json " + example("warehouse-cecs.in"), quickDisplay},
        {"--web-ratio 150 --web-ratio 150 " + example("workshop-gbj.in"), quickDisplay},
        {"--select --write-in " + light + " " + example("warehouse-cecs.in"),
         "morvane-report: 已把 C220×75×20×2.5 写入 " + (dir / "light.in").string() +
             " (design saved with the lightest passing section)\n"},
    };
    for (const auto& r : runs) {
        const Outcome quiet = run(r.args);
        EXPECT_EQ(quiet.status, 0) << r.args;
        EXPECT_EQ(quiet.err, "") << r.args;
        const Outcome verbose = run("--verbose " + r.args);
        EXPECT_EQ(verbose.status, 0) << r.args;
        EXPECT_EQ(verbose.err, r.verbose) << r.args;
        EXPECT_EQ(verbose.out, quiet.out) << r.args;
    }
}

TEST_F(MorvaneReport, every_cecs_example_runs) {
    Outcome o = run(example("warehouse-cecs.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("某物流仓库屋面檩条计算\r\n", 0), 0u);
    EXPECT_NE(o.out.find("   12.跨中拉条数量为:n=1根\r\n"), std::string::npos);
    EXPECT_NE(o.out.find("Date：24-05-14 09:30:00〗\r\n"), std::string::npos);
}

// A design file naming GB/T 50018-2025 is designed to it: its report, with the progress of the
// other codes on standard error and no box; the same design under the first code reports as
// that code does.
TEST_F(MorvaneReport, gbt50018_examples_design_to_that_code) {
    Outcome o = run(example("default-gbt50018.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("****工程墙(屋)面檁条计算\r\n工程编号:20022308\r\n\r\n一、已知条件:\r\n", 0), 0u);
    for (const char* line :
         {"\r\n   13.钢材:Q235,f=205MPa,fv=120MPa,fy=235MPa(表4.2.1,2mm≤t≤16mm)\r\n",
          "\r\n   17.计算标准:冷弯型钢结构技术标准GB/T50018-2025;",
          "\r\n       A=1048.17mm2\r\n",
          "\r\n   验算结论:共14项验算,其中6项不满足要求;控制验算为风吸力作用下下翼缘稳定(suction_3),利用率4.313(**************)\r\n",
          "\r\n                     〖Morvane  V2002.09.01   Date：02-07-30 20:08:07〗\r\n"})
        EXPECT_NE(o.out.find(line), std::string::npos) << line;
    EXPECT_TRUE(endsWith(o.out, std::string(39, '_') + "【End】" + std::string(40, '_') + "\r\n"));
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, run(example("default-gbt50018.in")).out);  // nothing of the run depends on the moment

    Outcome workshop = run(example("workshop-gbt50018.in"));  // no --web-ratio: this code asks nothing
    ASSERT_EQ(workshop.status, 0) << workshop.err;
    EXPECT_NE(workshop.out.find("Q345(本标准表4.2.1无Q345,按Q355取值),f=300MPa,fv=175MPa,fy=355MPa"), std::string::npos);
    EXPECT_NE(workshop.out.find("   18.屋面板能阻止檩条上翼缘侧向失稳和扭转\r\n"), std::string::npos);

    Outcome first = run(example("default.in"));
    ASSERT_EQ(first.status, 0);
    EXPECT_NE(first.out.find("   18.计算规范:门式钢架轻型房屋钢结构技术规程CECS102:98\r\n"), std::string::npos);
    EXPECT_EQ(first.out.find("GB/T50018"), std::string::npos);
}

// A thickness that GB/T 50018-2025 gives no design strength for stops the run with the box the
// window would show.
TEST_F(MorvaneReport, gbt50018_design_outside_the_code_is_refused) {
    const std::string thin = (dir / "thin.in").string();
    std::ofstream(thin, std::ios::binary)
        << *common::utf8ToGbk("\"a\",\"b\",\"c\",250,75,20,1.5,0.06\r\n0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n"
                              "\"A3\",\"1/150\",\"0\",\"冷弯型钢结构技术标准GB/T50018-2025\",\"屋面板不能阻止檩条的侧向失稳\"\r\n");
    Outcome o = run(quote(thin));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("morvane-report: [计算无法进行] ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find("表4.2.1"), std::string::npos) << o.err;
}

// Lines without their blanks: text extraction spaces glyphs by their positions.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\f'; }), s.end());
    return s;
}

std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : s) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// --pdf writes the report as printed, without a display: every non-blank line of the report
// comes back from pdftotext as one line, and the section drawing is in it at print resolution.
TEST_F(MorvaneReport, pdf_holds_every_report_line_whole_and_the_drawing) {
    SUITE_REQUIRE_TOOL("pdftotext");
    SUITE_REQUIRE_TOOL("pdfimages");
    struct Design {
        const char* file;
        const char* answers;
        const char* project;
        const char* code;
    };
    for (const Design d : {Design{"default.in", "", "工程墙(屋)面檁条计算", "20022308"},
                           Design{"workshop-gbj.in", "--web-ratio 150 --web-ratio 150 ", "某机械加工车间屋面檩条计算", "2024-058"},
                           Design{"default-gbt50018.in", "", "工程墙(屋)面檁条计算", "20022308"}}) {
        const Outcome text = run(std::string(d.answers) + example(d.file));
        ASSERT_EQ(text.status, 0) << text.err;
        const std::string pdf = (dir / (std::string(d.file) + ".pdf")).string();
        // No display at all: not even a platform chosen for it.
        const std::string out = (dir / "pdf-out").string();
        const int raw = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + quote(MORVANE_REPORT) +
                                     " --pdf " + quote(pdf) + " " + d.answers + example(d.file) + " >" + quote(out) +
                                     " 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << slurp(out);
        EXPECT_EQ(slurp(out).find("Morvane  V2002"), std::string::npos) << "the report went to standard output";
        ASSERT_EQ(slurp(pdf).rfind("%PDF", 0), 0u);
        ASSERT_EQ(std::system(("pdftotext -layout " + quote(pdf) + " " + quote(pdf + ".txt")).c_str()), 0);
        std::set<std::string> pdfLines;
        for (const std::string& line : splitLines(slurp(pdf + ".txt"))) pdfLines.insert(withoutBlanks(line));
        int lines = 0, whole = 0;
        for (const std::string& line : splitLines(text.out)) {
            if (withoutBlanks(line).empty()) continue;
            ++lines;
            if (pdfLines.count(withoutBlanks(line))) ++whole;
            else ADD_FAILURE() << d.file << ": not whole in the PDF: " << line;
        }
        std::printf("%s --pdf: %d of %d non-blank report lines whole\n", d.file, whole, lines);
        EXPECT_GT(lines, 100);
        ASSERT_EQ(std::system(("pdfimages -list " + quote(pdf) + " >" + quote(pdf + ".images")).c_str()), 0);
        EXPECT_NE(slurp(pdf + ".images").find(" image    1324  1440 "), std::string::npos) << slurp(pdf + ".images");
        // The book is named after the project, as the window's PDF names it.
        const std::string footer = withoutBlanks("檩条计算书 — " + std::string(d.project) + "第1页共");
        EXPECT_NE(withoutBlanks(slurp(pdf + ".txt")).find(footer), std::string::npos) << footer;
        ASSERT_EQ(std::system(("pdfinfo " + quote(pdf) + " >" + quote(pdf + ".info")).c_str()), 0);
        EXPECT_NE(slurp(pdf + ".info").find("Title:           檩条计算书 — " + std::string(d.project) + "\n"),
                  std::string::npos)
            << slurp(pdf + ".info");
        EXPECT_NE(slurp(pdf + ".info").find("Creator:         Morvane " SUITE_EXPECTED_VERSION "\n"), std::string::npos);
        // The project's code is among the file's properties too.
        ASSERT_EQ(std::system(("pdfinfo -meta " + quote(pdf) + " >" + quote(pdf + ".meta")).c_str()), 0);
        EXPECT_NE(slurp(pdf + ".meta").find(std::string("工程编号：") + d.code), std::string::npos) << slurp(pdf + ".meta");
    }
}

// The text report needs no GUI: morvane-report links no Qt library, not even through another.
TEST_F(MorvaneReport, the_text_tool_loads_no_qt_library) {
    ASSERT_EQ(std::system(("ldd " + quote(MORVANE_REPORT) + " >" + quote((dir / "libs").string())).c_str()), 0);
    const std::string libs = slurp(dir / "libs");
    EXPECT_NE(libs.find("libc.so"), std::string::npos) << libs;
    EXPECT_EQ(libs.find("libQt"), std::string::npos) << libs;
}

// --pdf starts the writer found beside morvane-report as a program of its own: the file is one
// argument however it is spelt, the writer gets the report and the design's texts, and its
// messages and status are what morvane-report ends with. Without a writer --pdf is refused,
// naming the program and every place it was looked for.
TEST_F(MorvaneReport, pdf_writer_is_a_program_of_its_own) {
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    fs::copy_file(MORVANE_REPORT, bin / "morvane-report");
    std::ofstream(bin / "morvane-report-pdf") << "#!/bin/sh\n"
                                                 "printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n"
                                                 "cat > \"$(dirname \"$0\")/request\"\n"
                                                 "echo 'writer: disk full' >&2\n"
                                                 "exit 7\n";
    fs::permissions(bin / "morvane-report-pdf", fs::perms::owner_all);
    const std::string target = (dir / "a b $HOME; 'x'.pdf").string();
    const std::string args = "--pdf " + quote(target) + " " + example("default.in");

    const Outcome o = runProgram((bin / "morvane-report").string(), args);
    EXPECT_EQ(o.status, 7);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("writer: disk full\n"), std::string::npos) << o.err;
    EXPECT_EQ(slurp(bin / "args"), "1\n" + target + "\n");
    const std::optional<morvane::tools::PdfRequest> request = morvane::tools::decodePdfRequest(slurp(bin / "request"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, run(example("default.in")).out);
    EXPECT_EQ(request->projectName, "****工程墙(屋)面檁条计算");
    EXPECT_EQ(request->projectCode, "20022308");
    EXPECT_EQ(request->section, (std::array<std::string, 4>{"250", "75", "20", "2.5"}));

    fs::remove(bin / "morvane-report-pdf");
    const fs::path helpers = dir / "libexec" / "engineering-calculators";
    fs::create_directories(helpers);
    std::ofstream(helpers / "morvane-report-pdf") << "#!/bin/sh\n";  // not executable
    const Outcome none = runProgram((bin / "morvane-report").string(), args);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "morvane-report: 找不到写PDF文件的程序 morvane-report-pdf，查找过 (cannot find morvane-report-pdf, "
                        "which writes the PDF; looked for):\n"
                        "morvane-report:   " + (bin / "morvane-report-pdf").string() + ": 不存在 (no such file)\n"
                        "morvane-report:   " + (helpers / "morvane-report-pdf").string() + ": 不能执行 (not executable)\n");
    EXPECT_FALSE(fs::exists(target));
}

// Output that cannot be written is a failure with a message, whatever was asked, the help too.
TEST_F(MorvaneReport, output_that_cannot_be_written_fails) {
    const std::string asked[] = {example("default.in"), "--json " + example("default.in"),
                                 "--select " + example("warehouse-cecs.in"), "--help", "--version"};
    for (const char* sink : testtools::kUnwritableOutputs) {
        for (const std::string& args : asked) {
            const testtools::SinkRun r = testtools::runToSink(quote(MORVANE_REPORT) + " " + args, sink);
            EXPECT_EQ(r.status, 2) << args << " " << sink;
            EXPECT_NE(r.err.find("morvane-report: 无法写入标准输出"), std::string::npos) << args << " " << sink << ": " << r.err;
        }
    }
}

// The files morvane-report writes, a PDF and a design, go through the one file writer: a
// read-only target or a full disk leaves the old file as it was, with a message and exit 2.
TEST_F(MorvaneReport, a_read_only_target_or_a_full_disk_keeps_the_old_file) {
    const std::string old = "old contents";
    const std::string writeIn = "--select --write-in ";
    std::ofstream(dir / "r.pdf") << old;
    std::ofstream(dir / "r.in") << old;
    fs::permissions(dir / "r.pdf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir / "r.in", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Outcome pdf = run("--pdf " + quote((dir / "r.pdf").string()) + " " + example("default.in"));
    Outcome in = run(writeIn + quote((dir / "r.in").string()) + " " + example("warehouse-cecs.in"));
    for (const auto& [o, file] : {std::pair{&pdf, "r.pdf"}, std::pair{&in, "r.in"}}) {
        EXPECT_EQ(o->status, 2) << file;
        EXPECT_NE(o->err.find("该文件是只读的，没有改写"), std::string::npos) << o->err;
        EXPECT_EQ(slurp(dir / file), old) << file;
    }

    testtools::SmallDisk disk(256);
    SUITE_REQUIRE_SMALL_DISK(disk);
    std::ofstream(disk.file("old.pdf")) << old;
    std::ofstream(disk.file("old.in")) << old;
    ASSERT_TRUE(disk.fill("filler"));
    pdf = run("--pdf " + quote(disk.file("old.pdf")) + " " + example("default.in"));
    in = run(writeIn + quote(disk.file("old.in")) + " " + example("warehouse-cecs.in"));
    for (const auto& [o, file] : {std::pair{&pdf, "old.pdf"}, std::pair{&in, "old.in"}}) {
        EXPECT_EQ(o->status, 2) << file;
        EXPECT_NE(o->err.find("磁盘空间不足"), std::string::npos) << o->err;
        EXPECT_EQ(slurp(disk.file(file)), old) << file;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 3);
}

// Without a runtime folder of the user's own, as on a server, the PDF writer says nothing about it
// and leaves no folder of its own behind.
TEST_F(MorvaneReport, pdf_needs_no_runtime_folder_and_leaves_none) {
    const fs::path tmp = dir / "tmp";
    fs::create_directories(tmp);
    const int raw = std::system(("env -u XDG_RUNTIME_DIR TMPDIR=" + quote(tmp.string()) + " " + quote(MORVANE_REPORT) +
                                 " --pdf " + quote((dir / "r.pdf").string()) + " " + example("default.in") + " 2>" +
                                 quote((dir / "err").string()))
                                    .c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << slurp(dir / "err");
    EXPECT_EQ(slurp(dir / "r.pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(slurp(dir / "err").find("XDG_RUNTIME_DIR"), std::string::npos) << slurp(dir / "err");
    EXPECT_EQ(slurp(dir / "err").find("QStandardPaths"), std::string::npos) << slurp(dir / "err");
    EXPECT_TRUE(fs::is_empty(tmp));
}

struct UsageCase {
    const char* name;
    std::string args;
    const char* mentions;
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class Refused : public MorvaneReport, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(Refused, exit_2_with_a_message_and_no_report) {
    std::string args = GetParam().args;
    std::size_t at = args.find("@DIR");
    if (at != std::string::npos) args.replace(at, 4, dir.string());
    Outcome o = run(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().mentions), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Usage, Refused,
    ::testing::Values(UsageCase{"no_file", "", "缺少设计文件"},
                      UsageCase{"two_files", "a.in b.in", "只需要一个设计文件"},
                      UsageCase{"unknown_option", "--fast a.in", "未知选项"},
                      UsageCase{"ratio_not_a_number", "--web-ratio abc a.in", "不是数值"},
                      UsageCase{"ratio_with_letters", "--web-ratio=80x a.in", "不是数值"},
                      // The run reads an answer by its leading number: a text that shows another
                      // value is refused ("8 0" was once taken as 80, "1,500" would be read as 1).
                      UsageCase{"ratio_with_inner_blank", "--web-ratio '8 0' a.in", "不是数值"},
                      UsageCase{"ratio_with_thousands", "--web-ratio 1,500 a.in", "不是数值"},
                      UsageCase{"ratio_missing", "a.in --web-ratio", "缺少数值"},
                      UsageCase{"missing_file", "@DIR/none.in", "无法读取设计文件"},
                      UsageCase{"pdf_without_a_name", "a.in --pdf", "--pdf"},
                      UsageCase{"pdf_unwritable", "--pdf @DIR/none/r.pdf " EXAMPLES_DIR "/default.in", "无法写入PDF文件"}),
    [](const ::testing::TestParamInfo<UsageCase>& i) { return std::string(i.param.name); });

TEST_F(MorvaneReport, a_short_file_is_refused) {
    std::ofstream(dir / "short.in", std::ios::binary) << "\"a\",\"b\",\"c\",250,75\r\n";
    Outcome o = run(quote((dir / "short.in").string()));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("数据不完整"), std::string::npos) << o.err;
}

TEST_F(MorvaneReport, an_unknown_deflection_code_leaves_the_list_empty_and_stops) {
    // The window opened fresh has no deflection limit chosen; "1/200" chooses none.
    std::ofstream(dir / "limit.in", std::ios::binary)
        << "\"a\",\"b\",\"c\",250,75,20,2.5,0.06\r\n0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n"
           "\"A3\",\"1/200\",\"0\",\"x\",\"y\"\r\n";
    Outcome o = run(quote((dir / "limit.in").string()));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("请输入挠度限值!"), std::string::npos) << o.err;
}

TEST_F(MorvaneReport, a_design_that_cannot_be_computed_is_refused) {
    std::ofstream(dir / "zero.in", std::ios::binary)
        << "\"a\",\"b\",\"c\",250,75,20,0,0.06\r\n0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n"
           "\"A3\",\"1/150\",\"0\",\"x\",\"y\"\r\n";
    Outcome o = run(quote((dir / "zero.in").string()));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("截面面积"), std::string::npos) << o.err;
}

TEST_F(MorvaneReport, help) {
    Outcome o = run("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* option : {"--web-ratio", "--verbose"}) EXPECT_NE(o.out.find(option), std::string::npos) << option;
    EXPECT_EQ(o.err, "");
    testtools::expectHelpStatesExitStatuses(o.out, {0, 1, 2});
    EXPECT_NE(o.out.find("Exit status: 0 "), std::string::npos);
}

// --version wins over anything else on the line, a design file that does not exist included.
TEST_F(MorvaneReport, version) {
    for (const std::string& args : {std::string("--version"), "--json --version " + quote((dir / "none.in").string())}) {
        Outcome o = run(args);
        EXPECT_EQ(o.status, 0) << args;
        EXPECT_EQ(o.out, testtools::expectedVersionText("morvane-report"));
        EXPECT_EQ(o.err, "");
    }
}

}  // namespace

namespace {

TEST_F(MorvaneReport, gbj_example_answers_the_web_prompts_in_order) {
    Outcome o = run("--web-ratio 150 --web-ratio=150 " + example("workshop-gbj.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("   18.计算规范:冷弯薄壁型钢结构技术规范GBJ18-87\r\n"), std::string::npos);
    EXPECT_NE(o.out.find("           腹板有效宽厚比为:htf3=150\r\n"), std::string::npos);
    EXPECT_NE(o.out.find("因为屋面板能阻止檩条的侧向失稳"), std::string::npos);  // Check1 from line 3
}

TEST_F(MorvaneReport, gbj_example_with_too_few_answers_is_a_usage_error) {
    for (const std::string& args : {std::string(""), std::string("--web-ratio 150 ")}) {
        Outcome o = run(args + example("workshop-gbj.in"));
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_EQ(o.out, "") << args;
        EXPECT_NE(o.err.find("--web-ratio"), std::string::npos) << o.err;
    }
}

TEST_F(MorvaneReport, unused_answers_are_only_a_warning) {
    Outcome o = run("--web-ratio 150 " + example("warehouse-cecs.in"));
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.err.find("没有用到"), std::string::npos) << o.err;
}

}  // namespace

// ---- selection over a section table ----
namespace {

// The warehouse design with a section too small for it.
const char* const kFailingDesign =
    "\"仓库\",\"1\",\"24-05-14 09:30:00\",140,50,20,2,0.1\r\n0.3,0.5,0.35,0,1,0.45,1,-1.3,6,1.5\r\n"
    "\"A3\",\"1/150\",\"1\",\"门式钢架轻型房屋钢结构技术规程CECS102:98\",\"屋面板不能阻止檩条的侧向失稳\"\r\n";

class MorvaneSelect : public MorvaneReport {
protected:
    std::string write(const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return quote((dir / name).string());
    }
    std::string failingDesign() { return write("failing.in", *common::utf8ToGbk(kFailingDesign)); }
};

TEST_F(MorvaneSelect, a_failing_design_gets_the_lightest_passing_size_and_the_written_file_passes) {
    // The design as it is fails.
    Outcome before = run(failingDesign());
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_NE(before.out.find("不满足"), std::string::npos);

    Outcome o = run("--select --write-in " + quote((dir / "chosen.in").string()) + " " + failingDesign());
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("*  C220×75×20×2.5  7.64  "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("最轻的通过截面 (lightest passing section): C220×75×20×2.5, 7.64 kg/m"), std::string::npos);
    // Every lighter size is listed before it, and fails.
    const std::size_t marked = o.out.find("*  C220");
    const std::size_t first = o.out.find("   C140×50×20×2.0  4.14  ");
    ASSERT_NE(first, std::string::npos) << o.out;
    ASSERT_LT(first, marked);
    for (std::size_t at = first; at < marked; at = o.out.find('\n', at) + 1)
        EXPECT_NE(o.out.substr(at, o.out.find('\n', at) - at).find("不通过"), std::string::npos);

    Outcome after = run(quote((dir / "chosen.in").string()));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("   16.檩条规格:C220X75X20X2.5\r\n"), std::string::npos);
    EXPECT_EQ(after.out.find("不满足"), std::string::npos);
}

TEST_F(MorvaneSelect, the_default_design_passes_with_no_shipped_size_but_with_a_larger_own_one) {
    Outcome shipped = run("--select --write-in " + quote((dir / "none.in").string()) + " " + example("default.in"));
    EXPECT_EQ(shipped.status, 1) << shipped.err;
    EXPECT_NE(shipped.out.find("没有通过的截面"), std::string::npos) << shipped.out;
    EXPECT_FALSE(fs::exists(dir / "none.in"));

    const std::string table = write("own.csv",
                                    "# supplier\ndesignation,h,b,a,t\nC350×120×30×4,350,120,30,4\n"
                                    "C300×100×25×4,300,100,25,4\nC400×150×60×6,400,150,60,6\n");
    Outcome o = run("--select --sections " + table + " --write-in " + quote((dir / "own.in").string()) + " " +
                    example("default.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("*  C300×100×25×4  16.23  "), std::string::npos) << o.out;
    Outcome after = run(quote((dir / "own.in").string()));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("   16.檩条规格:C300X100X25X4\r\n"), std::string::npos);
    EXPECT_EQ(after.out.find("不满足"), std::string::npos);

    Outcome json = run("--select --json --sections " + table + " " + example("default.in"));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"lightest\": \"C300×100×25×4\",\n"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"designation\": \"C300×100×25×4\", \"table\": \"own.csv\", \"h\": 300, \"b\": 100, "
                            "\"a\": 25, \"t\": 4, \"kg_per_m\": 16.2"),
              std::string::npos)
        << json.out;
}

// A workshop roof whose top flange is taken as uniformly compressed with σ8 = 217.23 MPa over
// f = 215: the report, the JSON and the selection all fail it.
TEST_F(MorvaneSelect, a_uniformly_compressed_flange_over_fy_fails_everywhere) {
    const std::string design = quote(std::string(TEST_DATA_DIR) + "/narrow-flange-gbj.in");
    Outcome report = run("--web-ratio 150 " + design);
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("           但是σ8>fy=215MPa\r\n           上翼缘不满足工程要求!(************)\r\n"),
              std::string::npos);
    EXPECT_NE(report.err.find("上翼缘7或8处应力大于设计强度"), std::string::npos) << report.err;
    Outcome json = run("--json --web-ratio 150 " + design);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"governing\": \"strength_top_flange_1\",\n  \"passes\": false\n}"), std::string::npos)
        << json.out;
    const std::string table = write("one.csv", "designation,h,b,a,t\nC300×40×15×3.0,300,40,15,3.0\n");
    Outcome select = run("--select --web-ratio 150 --sections " + table + " " + design);
    ASSERT_EQ(select.status, 0) << select.err;
    // The governing utilisation, then each family's: strength, stability, slenderness, deflection.
    EXPECT_NE(select.out.find("C300×40×15×3.0  9.07  1.010  1.010  0.563  0.979  0.949  不通过  strength_top_flange_1 上翼缘强度(组合1)"),
              std::string::npos)
        << select.out;
    EXPECT_NE(select.out.find("没有通过的截面"), std::string::npos) << select.out;
    // The design's own section is that size: the table tells nothing more.
    EXPECT_EQ(select.out.find("设计本身的截面"), std::string::npos) << select.out;
}

// A selection names what it ran under: the code, each table with its range of sizes, the sizes a
// table lists twice (kept, and ranked twice), and the utilisation of each family of checks.
TEST_F(MorvaneSelect, names_the_code_each_table_with_its_range_and_the_sizes_listed_twice) {
    const std::string path = (dir / "twice.csv").string();
    const std::string table = write("twice.csv", "designation,h,b,a,t\nA,300,100,25,4\nB,300,100,25,4.0\nA,350,120,30,4\n");
    Outcome o = run("--select --sections " + table + " " + example("default.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    for (const std::string& line : {
             std::string("设计规范 (design code): 门式钢架轻型房屋钢结构技术规程CECS102:98\n"),
             "截面表 (section table): " + path + ": 3个截面, h 300~350, b 100~120, a 25~30, t 4 mm (3 sections)\n",
             std::string("警告 (warning): 截面表第3行 B: 与第2行的尺寸相同 (the same size as line 2)\n"),
             std::string("警告 (warning): 截面表第4行 A: 与第2行的名称相同 (the same designation as line 2)\n"),
             std::string("最轻  截面  kg/m  利用率  强度  稳定  长细比  挠度  结果  控制验算 ("),
         })
        EXPECT_NE(o.out.find(line), std::string::npos) << line << "\n" << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 10) << o.out;  // 3 rows, all there

    Outcome json = run("--select --json --sections " + table + " " + example("default.in"));
    ASSERT_EQ(json.status, 0) << json.err;
    for (const std::string& member : {
             std::string("\"code\": \"CECS102:98\""),
             "\"table_ranges\": [{\"file\": \"" + path + "\", \"sections\": 3, \"h\": [300, 350], \"b\": [100, 120], "
             "\"a\": [25, 30], \"t\": [4, 4]}]",
             std::string("\"warnings\": [\"截面表第3行 B: 与第2行的尺寸相同 (the same size as line 2)\", "
                         "\"截面表第4行 A: 与第2行的名称相同 (the same designation as line 2)\"]"),
         })
        EXPECT_NE(json.out.find(member), std::string::npos) << member << "\n" << json.out;
}

// Where no size of the table passes, the design's own section says why: it passes (the table lacks
// a size like it) or lies outside the table's range (a larger one may be needed). Within the range
// and failing, it says nothing and is not shown.
TEST_F(MorvaneSelect, when_no_size_passes_the_designs_own_section_shows_why) {
    struct Case {
        const char* name;
        std::string table;  // empty: the shipped one
        const char* design;
        const char* note;
        const char* ownRow;
        bool outside;
    };
    const Case cases[] = {
        {"passes_inside", write("thin.csv", "designation,h,b,a,t\nA,240,80,20,1.8\nB,200,60,20,3.0\n"), "warehouse-cecs.in",
         "截面表中没有通过的截面；设计本身的截面C220×75×20×2.5通过 (no size of the table passes; the design's own "
         "section C220×75×20×2.5 passes)\n",
         "   C220×75×20×2.5 [设计本身的截面 (the design's own)]  7.64  0.898  0.877  0.898  0.513  0.496  通过  stability_1 ",
         false},
        {"passes_outside", write("small.csv", "designation,h,b,a,t\nA,140,50,20,2.0\nB,160,60,20,2.0\n"), "warehouse-cecs.in",
         "设计本身的截面C220×75×20×2.5通过，在截面表的尺寸范围之外: h=220 (表中140~160), b=75 (表中50~60), t=2.5 (表中2.0) (",
         "   C220×75×20×2.5 [设计本身的截面 (the design's own)]  7.64  0.898  ", true},
        {"fails_outside", "", "default.in",
         "设计本身的截面C250×75×20×2.5在截面表的尺寸范围之外: h=250 (表中140~220)，也不通过 (",
         "   C250×75×20×2.5 [设计本身的截面 (the design's own)]  8.23  3.383  ", true},
    };
    for (const Case& c : cases) {
        const std::string sections = c.table.empty() ? "" : "--sections " + c.table + " ";
        Outcome o = run("--select " + sections + example(c.design));
        ASSERT_EQ(o.status, 0) << c.name << o.err;
        EXPECT_NE(o.out.find("没有通过的截面 (no section passes)\n"), std::string::npos) << c.name << o.out;
        EXPECT_NE(o.out.find(c.note), std::string::npos) << c.name << "\n" << o.out;
        EXPECT_NE(o.out.find(c.ownRow), std::string::npos) << c.name << "\n" << o.out;

        Outcome json = run("--select --json " + sections + example(c.design));
        ASSERT_EQ(json.status, 0) << c.name << json.err;
        EXPECT_NE(json.out.find("\"lightest\": null,\n  \"design_section\": {\"designation\": \"C2"), std::string::npos)
            << c.name << json.out;
        EXPECT_NE(json.out.find(std::string("\"design_section_outside_range\": ") + (c.outside ? "true" : "false")),
                  std::string::npos)
            << c.name;
    }
}

// A name from a table or a file reaches the terminal as text: an escape sequence is shown, not
// obeyed, and a quoted line break does not split its row. JSON escapes them by its own rules.
TEST_F(MorvaneSelect, names_with_control_characters_are_shown_escaped) {
    const std::string table = write("ctl\x1b[2J.csv", "designation,h,b,a,t\n\x1b]0;owned\x07" "C1,220,75,20,2.5\n"
                                                      "\"C2\nsplit\",200,70,20,2.0\n");
    Outcome o = run("--select --sections " + table + " " + example("warehouse-cecs.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    for (char c : o.out) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
    EXPECT_NE(o.out.find("ctl\\x1b[2J.csv"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("*  \\x1b]0;owned\\x07C1  7.64  "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n   C2\\x0asplit  5.71  "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("最轻的通过截面 (lightest passing section): \\x1b]0;owned\\x07C1, 7.64 kg/m\n"), std::string::npos);

    Outcome json = run("--select --json --sections " + table + " " + example("warehouse-cecs.in"));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.find('\x1b'), std::string::npos);
    EXPECT_NE(json.out.find("\"designation\": \"\\u001b]0;owned\\u0007C1\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"designation\": \"C2\\nsplit\""), std::string::npos) << json.out;
}

// File names are bytes: a design and a table named in GBK still give UTF-8 output, text and JSON.
TEST_F(MorvaneSelect, the_output_is_utf8_whatever_the_file_names) {
    const std::string gbkName = *common::utf8ToGbk("厂房");
    fs::copy_file(EXAMPLES_DIR + std::string("/warehouse-cecs.in"), dir / (gbkName + ".in"));
    const std::string table = write((gbkName + ".csv").c_str(), "designation,h,b,a,t\nC220×75×20×2.5,220,75,20,2.5\n");
    for (const char* json : {"", "--json "}) {
        Outcome o = run(std::string("--select ") + json + "--sections " + table + " " + quote((dir / (gbkName + ".in")).string()));
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_TRUE(common::isValidUtf8(o.out)) << o.out;
        EXPECT_NE(o.out.find("\xEF\xBF\xBD"), std::string::npos) << o.out;  // each stray byte as U+FFFD
        EXPECT_NE(o.out.find("C220×75×20×2.5"), std::string::npos) << o.out;
    }
}

TEST_F(MorvaneSelect, refusals_give_a_clear_message_exit_2_and_run_nothing) {
    struct Case {
        const char* name;
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"malformed_row", "--select --sections " + write("bad.csv", "designation,h,b,a,t\nC,160,60,20,2.5\nD,160,60\n") +
                              " " + example("default.in"),
         "截面表第3行"},
        {"size_outside_the_window", "--select --sections " + write("big.csv", "designation,h,b,a,t\nC,450,60,20,2.5\n") +
                                        " " + example("default.in"),
         "截面表第2行: 截面高h"},
        {"unreadable_table", "--select --sections " + quote((dir / "none.csv").string()) + " " + example("default.in"),
         "无法读取截面表"},
        {"gbj_without_answers", "--select " + example("workshop-gbj.in"), "--web-ratio"},
        {"sections_without_select", "--sections x.csv " + example("default.in"), "--select"},
        {"write_in_without_select", "--write-in x.in " + example("default.in"), "--select"},
        // A second table would silently replace the first.
        {"sections_twice", "--select --sections a.csv --sections=b.csv " + example("default.in"), "--sections 只能给一次"},
        {"unreadable_design", "--select " + quote((dir / "none.in").string()), "无法读取设计文件"},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
    }
}

// Under GB/T 50018-2025 nothing is asked: the table is run as it stands, lightest first, and the
// design written with the lightest passing size keeps its code and passes under it.
TEST_F(MorvaneSelect, a_gbt50018_design_selects_with_no_answers_and_keeps_its_code) {
    const std::string chosen = (dir / "chosen.in").string();
    Outcome o = run("--select --write-in " + quote(chosen) + " " + example("warehouse-gbt50018.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.find("腹板有效宽厚比"), std::string::npos) << o.out;
    const std::size_t marked = o.out.find("\n*  ");
    ASSERT_NE(marked, std::string::npos) << o.out;
    const std::string lightest = o.out.substr(marked + 4, o.out.find("  ", marked + 4) - marked - 4);
    EXPECT_NE(o.out.find("最轻的通过截面 (lightest passing section): " + lightest + ", "), std::string::npos);
    // Every lighter size is listed before it, ran under this code, and fails.
    const std::size_t first = o.out.find("   C140×50×20×2.0  ");
    ASSERT_NE(first, std::string::npos) << o.out;
    for (std::size_t at = first; at < marked; at = o.out.find('\n', at) + 1)
        EXPECT_NE(o.out.substr(at, o.out.find('\n', at) - at).find("不通过"), std::string::npos);

    ASSERT_TRUE(fs::exists(chosen));
    EXPECT_NE(slurp(chosen).find(*common::utf8ToGbk("\"冷弯型钢结构技术标准GB/T50018-2025\"")), std::string::npos);
    Outcome after = run(quote(chosen));
    ASSERT_EQ(after.status, 0) << after.err;
    // "C180×70×20×2.5" is written "C180X70X20X2.5" in the report, and "C220×75×20×2.0" as
    // "C220X75X20X2": each size is a number as the window shows it.
    const std::string times = "×";
    std::string size;
    std::size_t from = 0;
    for (std::size_t cross = lightest.find(times); from != std::string::npos;) {
        const std::string part = lightest.substr(from, cross == std::string::npos ? cross : cross - from);
        size += from == 0 ? part : "X" + common::toText(std::stod(part));
        from = cross == std::string::npos ? cross : cross + times.size();
        cross = lightest.find(times, from);
    }
    EXPECT_NE(after.out.find("   15.檩条规格:" + size + "\r\n"), std::string::npos) << size;
    EXPECT_NE(after.out.find("项验算,全部满足要求;"), std::string::npos) << after.out;

    Outcome json = run("--select --json " + example("warehouse-gbt50018.in"));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"lightest\": \"" + lightest + "\",\n"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"unit\": \"MPa\", \"utilisation\": "), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"family\": \"stability\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"clause\": \"9.2.1-2\", \"phi_bx\": "), std::string::npos) << json.out;
}

TEST_F(MorvaneSelect, gbj_answers_serve_every_size_and_the_output_says_so) {
    // The workshop needs more than the shipped sections: a table of deeper ones.
    const std::string table =
        write("deep.csv", "designation,h,b,a,t\nC250×75×20×2.5,250,75,20,2.5\nC300×100×25×3,300,100,25,3\n"
                          "C350×120×30×4,350,120,30,4\n");
    const std::string args = "--select --sections " + table + " ";
    Outcome o = run(args + "--web-ratio 30 --web-ratio 30 " + example("workshop-gbj.in"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("每个截面都按 --web-ratio 30 30 回答"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("最轻的通过截面"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("重复"), std::string::npos) << o.out;
    // One answer for a run that asks twice: the window's way, the last answer again, and the same
    // rows as with both answers; the output says so.
    Outcome few = run(args + "--web-ratio 30 " + example("workshop-gbj.in"));
    ASSERT_EQ(few.status, 0) << few.err;
    EXPECT_NE(few.out.find("计算提问2次，给出1个数值，其后的提问都按最后一个 30 回答"), std::string::npos) << few.out;
    EXPECT_EQ(few.out.substr(few.out.find("最轻  截面")), o.out.substr(o.out.find("最轻  截面")));
    Outcome fewJson = run(args + "--json --web-ratio 30 " + example("workshop-gbj.in"));
    EXPECT_NE(fewJson.out.find("\"web_ratio_repeated\": true"), std::string::npos) << fewJson.out;
    // More answers than the run asks for: a usage error naming both counts.
    Outcome many = run(args + "--web-ratio 30 --web-ratio 30 --web-ratio 40 " + example("workshop-gbj.in"));
    EXPECT_EQ(many.status, 2);
    EXPECT_EQ(many.out, "");
    EXPECT_NE(many.err.find("--web-ratio 给出3个数值，但设计计算只提问2次"), std::string::npos) << many.err;
    Outcome cecs = run("--select --web-ratio 30 " + example("warehouse-cecs.in"));
    EXPECT_EQ(cecs.status, 2);
    EXPECT_NE(cecs.err.find("只提问0次"), std::string::npos) << cecs.err;
}

}  // namespace
