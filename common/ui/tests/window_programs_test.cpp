// The five window programs started as a person starts them, without a display: --help and
// --version answered, what they cannot take refused, and no display said in one line, each
// without the window toolkit's abort.
#include "common/tests/file_text.h"
#include "common/tests/tool_options.h"
#include "common/tests/unwritable_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testtools::quote;
using testtools::slurp;

struct Program {
    const char* name;
    const char* path;
    bool takesFile;
};

const Program kPrograms[] = {
    {"morvane", MORVANE_PROGRAM, true}, {"unit", UNIT_PROGRAM, false},       {"dexling", DEXLING_PROGRAM, false},
    {"halvek", HALVEK_PROGRAM, false},  {"cotterm", COTTERM_PROGRAM, false},
};

struct Outcome {
    int status = -1;  // -1: ended by a signal (the toolkit's abort)
    std::string out, err;
};

class WindowPrograms : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "window-programs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The program with `args`, in an environment with no display and nothing that names a
    // platform but `environment` ("QT_QPA_PLATFORM=xcb"), standard input closed to it. A window
    // that opens after all (offscreen) is ended by the timeout, and the test fails on its status.
    Outcome run(const std::string& args, const std::string& environment = "") {
        const std::string command = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " '" +
                                    GetParam().path + "' " + args + " >'" + (dir_ / "out").string() + "' 2>'" +
                                    (dir_ / "err").string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = slurp(dir_ / "out");
        o.err = slurp(dir_ / "err");
        return o;
    }
    std::string name() const { return GetParam().name; }

    fs::path dir_;
};

TEST_P(WindowPrograms, AnswerHelpAndVersionWithoutADisplay) {
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, testtools::expectedVersionText(name()));
    EXPECT_EQ(version.err, "");

    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("用法: " + name(), 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Usage: " + name()), std::string::npos) << help.out;
    testtools::expectHelpStatesExitStatuses(help.out, {0, 1, 2});

    // Help that cannot be written is a failure, said on standard error.
    for (const char* sink : testtools::kUnwritableOutputs) {
        const testtools::SinkRun r = testtools::runToSink("'" + std::string(GetParam().path) + "' --help", sink);
        EXPECT_EQ(r.status, 2) << sink;
        EXPECT_NE(r.err.find("无法写入标准输出"), std::string::npos) << sink << ": " << r.err;
    }
}

TEST_P(WindowPrograms, RefuseWhatTheyCannotTakeAsAUsageError) {
    std::vector<std::string> refused = {"--nonsense", "-x", "a.in b.in"};
    if (!GetParam().takesFile) refused.push_back("a.in");
    for (const std::string& args : refused) {
        const Outcome o = run(args, "QT_QPA_PLATFORM=offscreen");
        EXPECT_EQ(o.status, 2) << args << ": " << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind(name() + ": ", 0), 0u) << args << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << args << ": " << o.err;
    }
}

// Without a display the program says so in one line and ends with 1, also when told to use X11,
// instead of the toolkit's abort.
TEST_P(WindowPrograms, SayInOneLineThatThereIsNoDisplay) {
    const std::string args = GetParam().takesFile ? "design.in" : "";
    for (const char* environment : {"", "QT_QPA_PLATFORM=xcb"}) {
        const Outcome o = run(args, environment);
        EXPECT_EQ(o.status, 1) << environment << ": " << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, name() + ": 没有可打开窗口的图形显示 (no display to open the window on)；请在桌面会话中启动，或用 xvfb-run -a " +
                             name() + "\n");
    }
    const Outcome platform = run("-platform xcb", "QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(platform.status, 1) << platform.err;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowProgram, WindowPrograms, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
