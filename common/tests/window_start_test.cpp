// What a window program makes of its command line and environment before any window toolkit.
#include "common/window_start.h"
#include "common/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using common::WindowStart;
using Args = std::vector<std::string>;

constexpr common::WindowProgram kWithFile{"prog", "[F.in]", "  中文说明。\n", "  What it does.\n", true};
constexpr common::WindowProgram kNoFile{"bare", "", "  中文说明。\n", "  What it does.\n", false};

// An environment of exactly these variables.
common::Environment environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) {
        const auto it = variables.find(name);
        return it == variables.end() ? std::string() : it->second;
    };
}

const common::Environment kX11 = environment({{"DISPLAY", ":0"}});
const common::Environment kNothing = environment({});

TEST(WindowStart, HelpAndVersionAreAnsweredWhateverElseIsThere) {
    for (const Args& args : {Args{"prog", "--help"}, Args{"prog", "a.in", "b.in", "--help"}, Args{"prog", "-platform", "xcb", "--help"}}) {
        const WindowStart s = common::planWindowStart(kWithFile, args, kNothing);
        EXPECT_EQ(s.exitStatus, 0);
        EXPECT_EQ(s.out, common::windowProgramHelp(kWithFile));
        EXPECT_EQ(s.err, "");
    }
    const WindowStart v = common::planWindowStart(kNoFile, {"bare", "--version"}, kNothing);
    EXPECT_EQ(v.exitStatus, 0);
    EXPECT_EQ(v.out, common::versionText("bare"));

    const std::string help = common::windowProgramHelp(kWithFile);
    EXPECT_EQ(help.rfind("用法: prog [--] [F.in]\n  中文说明。\n", 0), 0u) << help;
    EXPECT_NE(help.find("Usage: prog [--] [F.in]\n  What it does.\n"), std::string::npos) << help;
    EXPECT_EQ(common::windowProgramHelp(kNoFile).rfind("用法: bare\n", 0), 0u);
}

TEST(WindowStart, WhatCannotBeTakenIsAUsageErrorNamingIt) {
    struct Case {
        const common::WindowProgram& program;
        Args args;
        const char* says;
    };
    const Case cases[] = {
        {kWithFile, {"prog", "--helpme"}, "未知选项 (unknown option) \"--helpme\""},
        {kWithFile, {"prog", "-x", "a.in"}, "未知选项 (unknown option) \"-x\""},
        {kWithFile, {"prog", "--\x1b[31m"}, "\"--\\x1b[31m\""},
        {kWithFile, {"prog", "a.in", "b.in"}, "一次只能打开一个文件 (one file at a time): \"a.in\" \"b.in\""},
        {kWithFile, {"prog", "-platform"}, "选项 \"-platform\" 缺少取值"},
        {kNoFile, {"bare", "a.in"}, "不打开文件 (takes no file): \"a.in\""},
        {kNoFile, {"bare", "--", "-x"}, "不打开文件 (takes no file): \"-x\""},
    };
    for (const Case& c : cases) {
        const WindowStart s = common::planWindowStart(c.program, c.args, kX11);
        EXPECT_EQ(s.exitStatus, common::kUsageError) << c.says;
        EXPECT_EQ(s.out, "");
        EXPECT_EQ(s.err.rfind(std::string(c.program.name) + ": ", 0), 0u) << s.err;
        EXPECT_NE(s.err.find(c.says), std::string::npos) << s.err;
        EXPECT_EQ(s.err.back(), '\n');
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << s.err;
    }
}

// The toolkit's own options reach it unchanged; after "--" everything is a file.
TEST(WindowStart, TheToolkitsOptionsPassAndFilesAreKeptApart) {
    const WindowStart s = common::planWindowStart(
        kWithFile, {"/bin/prog", "-style", "fusion", "--reverse", "-stylesheet=a.qss", "--", "-odd.in"}, kX11);
    ASSERT_TRUE(s.proceeds()) << s.err;
    EXPECT_EQ(s.toolkitArguments, (Args{"/bin/prog", "-style", "fusion", "--reverse", "-stylesheet=a.qss"}));
    EXPECT_EQ(s.files, Args{"-odd.in"});
    const WindowStart plain = common::planWindowStart(kWithFile, {"prog", "a.in"}, kX11);
    ASSERT_TRUE(plain.proceeds());
    EXPECT_EQ(plain.toolkitArguments, Args{"prog"});
    EXPECT_EQ(plain.files, Args{"a.in"});
}

// No display is one line and exit 1, decided from the platform the toolkit would take: the
// -platform option, else QT_QPA_PLATFORM, else its own choice of X11 or Wayland.
TEST(WindowStart, NoDisplayIsSaidInOneLine) {
    struct Case {
        std::map<std::string, std::string> env;
        Args args;
        bool starts;
    };
    const Case cases[] = {
        {{}, {}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"DISPLAY", ""}}, {}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen:configfile=/tmp/s.json"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "vnc"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"--platform=offscreen"}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-display", ":1"}, true},
    };
    for (const Case& c : cases) {
        Args args{"prog"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const WindowStart s = common::planWindowStart(kWithFile, args, environment(c.env));
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(s.proceeds(), c.starts) << shown;
        if (!c.starts) {
            EXPECT_EQ(s.exitStatus, common::kNoDisplay) << shown;
            EXPECT_EQ(s.err, "prog: 没有可打开窗口的图形显示 (no display to open the window on)；请在桌面会话中启动，或用 xvfb-run -a prog\n");
        }
    }
}

}  // namespace
