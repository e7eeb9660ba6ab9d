#include "unit/cli.h"

#include "common/tests/tool_options.h"
#include "common/tests/unwritable_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Row {
    std::vector<std::string> args;
    int status;
    std::string out;                        // the whole standard output
    std::vector<std::string> errMentions;   // texts the message must name
};

void PrintTo(const Row& r, std::ostream* os) {
    for (const std::string& a : r.args) *os << '[' << a << "] ";
}

class UnitConvert : public testing::TestWithParam<Row> {};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_P(UnitConvert, PrintsWhatTheWindowShowsOrNamesTheCandidates) {
    const Row& r = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(unit::runUnitConvert(r.args, out, err), r.status);
    EXPECT_EQ(out.str(), r.out);
    for (const std::string& m : r.errMentions) EXPECT_NE(err.str().find(m), std::string::npos) << m << "\n" << err.str();
    if (r.status == unit::kExitOk) {
        EXPECT_EQ(err.str(), "");
    }
}

const std::string kAllOnes(32, '1');

INSTANTIATE_TEST_SUITE_P(
    Args, UnitConvert,
    testing::Values(
        Row{{"1", "ft", "m"}, 0, "0.3048\n", {}},
        Row{{"100", "千米每时(km/h)", "米每秒(m/s)"}, 0, "27.7777777777778\n", {}},
        // "a" is also 公亩 in 面积; only 时间 holds both
        Row{{"1", "a", "d"}, 0, "365\n", {}},
        Row{{"1", "bar", "Pa"}, 0, "100000\n", {}},
        Row{{"--", "-2.5", "ft", "in"}, 0, "-30\n", {}},
        // the window's reading of a typed text, and on standard error how it was read
        Row{{"12abc", "m", "m"}, 1, "12\n", {"\"12abc\" 不是完整的数，按 12 计算"}},
        Row{{"1,500", "ft", "in"}, 1, "12\n", {"\"1,500\" 不是完整的数，按 1 计算"}},
        Row{{" 2 ", "ft", "in"}, 0, "24\n", {}},
        Row{{"&H10", "ft", "in"}, 0, "192\n", {}},
        Row{{"1e400x", "m", "km"}, 1, "超出范围\n", {}},
        Row{{"1e400", "m", "km"}, 1, "超出范围\n", {}},
        // unit errors: exit 2, the candidates named
        Row{{"-2.5", "ft", "in"}, 2, "", {"-2.5", "--"}},
        Row{{"1", "FT", "m"}, 2, "", {"FT", "英尺(ft)"}},
        Row{{"1", "furlong", "m"}, 2, "", {"furlong", "--list"}},
        // what was typed is named, not obeyed by the terminal
        Row{{"1", "\x1b[2Jft", "m"}, 2, "", {"\"\\x1b[2Jft\""}},
        Row{{"1", "A", "A"}, 2, "", {"电流", "磁通势", "\"安培(A)\""}},
        Row{{"1", "C", "C"}, 2, "", {"周(C)", "库仑(C)"}},
        // a quantity in front picks one of them
        Row{{"2", "电流:A", "A int"}, 0, "2.00030004500675\n", {}},
        Row{{"1", "磁通势：安培(A)", "Gb"}, 0, "1.25663706143592\n", {}},
        Row{{"1", "电流:A", "Gb"}, 2, "", {"电流", "磁通势"}},
        Row{{"1", "ft", "s"}, 2, "", {"长度", "时间"}},
        Row{{"1", "ft"}, 2, "", {"用法"}},
        Row{{}, 2, "", {"用法"}},
        // lists
        Row{{"--list", "速度"}, 0, "米每秒(m/s)\t1\n千米每时(km/h)\t0.277777777777778\n节(kn)\t0.514444444444444\n", {}},
        Row{{"--list", "31"}, 0, "米每秒(m/s)\t1\n千米每时(km/h)\t0.277777777777778\n节(kn)\t0.514444444444444\n", {}},
        Row{{"--list", "温度"}, 2, "", {"温度", "长度", "速度"}},
        // the number-base window
        Row{{"--base", "10", "16", "255"}, 0, "FF\n", {}},
        Row{{"--base", "16", "10", "FFFF"}, 0, "-1\n", {}},
        Row{{"--base", "10", "2", "--", "-1"}, 0, kAllOnes + "\n", {}},
        Row{{"--base", "10", "2", "0"}, 0, "0\n", {}},
        Row{{"--base", "16", "10", ""}, 0, "0\n", {}},
        Row{{"--base", "10", "16", "abc"}, 1, "0\n", {"abc"}},
        // "," only between groups of three digits, as the window reads it
        Row{{"--base", "10", "16", "1,500"}, 0, "5DC\n", {}},
        Row{{"--base", "10", "16", "1,5"}, 1, "0\n", {"1,5"}},
        Row{{"--base", "10", "16", "25 0"}, 1, "0\n", {"25 0"}},
        Row{{"--base", "2", "10", "11111111111"}, 1, "0\n", {}},
        Row{{"--base", "3", "10", "1"}, 2, "", {"3", "10、8、16、2"}},
        Row{{"--base", "--list"}, 2, "", {"--list"}}));

TEST(UnitConvert, ListsEveryQuantity) {
    std::ostringstream out, err;
    EXPECT_EQ(unit::runUnitConvert({"--list"}, out, err), 0);
    std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
    EXPECT_EQ(text.rfind("0\t长度\t16\n", 0), 0u);
    EXPECT_NE(text.find("\n31\t速度\t3\n"), std::string::npos);
}

// --version names the program and the version the build was given; --help goes to standard output
// and states every exit status. Either wins over whatever else the line holds.
TEST(UnitConvert, VersionAndHelpAnswerAloneWithStatusZero) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"1", "ft", "--version"}, {"--base", "--version"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(unit::runUnitConvert(args, out, err), unit::kExitOk) << args.front();
        EXPECT_EQ(out.str(), testtools::expectedVersionText("unit-convert"));
        EXPECT_EQ(err.str(), "");
    }
    std::ostringstream out, err;
    EXPECT_EQ(unit::runUnitConvert({"1", "--help"}, out, err), unit::kExitOk);
    EXPECT_EQ(err.str(), "");
    testtools::expectHelpStatesExitStatuses(out.str(), {unit::kExitOk, unit::kExitNoNumber, unit::kExitUsage});
}

// The program itself: a value that is no number as a whole gives what the window shows on
// standard output, says on standard error how it was read, and exits 1, so that a script sees it.
TEST(UnitConvertProgram, ValueThatIsNoWholeNumberIsSaidAndExitsOne) {
    char folder[] = "/tmp/unit-convert-test-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    const struct {
        const char* value;
        const char* shown;
        const char* readAs;
    } cases[] = {{"abc", "0", "0"},   {"nan", "0", "0"},          {"inf", "0", "0"},     {"0x10", "0", "0"},
                 {"", "0", "0"},      {"12abc", "3.6576", "12"},  {"1,5", "0.3048", "1"}};
    for (const auto& c : cases) {
        const int raw = std::system((std::string("'") + UNIT_CONVERT + "' -- '" + c.value + "' ft m >" + out + " 2>" + err).c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), unit::kExitNoNumber) << c.value;
        EXPECT_EQ(slurp(out), std::string(c.shown) + "\n") << c.value;
        EXPECT_EQ(slurp(err), std::string("unit-convert：\"") + c.value + "\" 不是完整的数，按 " + c.readAs + " 计算。\n");
    }
    std::filesystem::remove_all(folder);
}

// The program itself: output that cannot be written is a failure with a message, the help too.
TEST(UnitConvertProgram, OutputThatCannotBeWrittenFails) {
    for (const char* sink : testtools::kUnwritableOutputs) {
        for (const char* args : {"1 ft m", "--list", "--base 10 16 255", "--help", "--version"}) {
            const testtools::SinkRun r = testtools::runToSink(std::string(UNIT_CONVERT) + " " + args, sink);
            EXPECT_EQ(r.status, unit::kExitUsage) << args << " " << sink;
            EXPECT_NE(r.err.find("unit-convert: 无法写入标准输出"), std::string::npos) << args << " " << sink << ": " << r.err;
        }
    }
}
