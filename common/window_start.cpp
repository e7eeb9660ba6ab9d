#include "common/window_start.h"

#include "common/console.h"
#include "common/version.h"

#include <algorithm>
#include <array>

namespace common {
namespace {

// The window toolkit's own options, which every window program accepts as the toolkit documents
// them (one dash or two): those followed by a value, and those that stand alone.
constexpr std::array<std::string_view, 12> kToolkitValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
constexpr std::array<std::string_view, 4> kToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb"};

bool listed(std::string_view name, auto const& list) { return std::find(list.begin(), list.end(), name) != list.end(); }

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out += escapeControls(text);
    out += '"';
    return out;
}

WindowStart refused(const WindowProgram& program, const std::string& why) {
    WindowStart start;
    start.exitStatus = kUsageError;
    start.err = std::string(program.name) + ": " + why + "；用 --help 查看用法 (see --help)\n";
    return start;
}

}  // namespace

std::string windowProgramHelp(const WindowProgram& program) {
    const std::string name(program.name);
    std::string usage = name;
    if (!program.operands.empty()) usage += " [--] " + std::string(program.operands);
    std::string help = "用法: " + usage + "\n";
    help += program.chinese;
    if (program.takesFile) help += "  以 \"-\" 开头的文件名写在 \"--\" 之后。\n";
    help += "  --help      显示本说明。\n"
            "  --version   显示版本。\n"
            "  窗口工具包的标准选项(如 -platform offscreen、-style)照常接受。\n"
            "  窗口需要图形显示(X11 或 Wayland)；没有时可用 xvfb-run -a " + name + "。\n"
            "  退出状态: 0 窗口正常关闭; 1 没有图形显示; 2 用法错误(标准错误上有说明)。\n";
    help += "Usage: " + usage + "\n";
    help += program.english;
    if (program.takesFile) help += "  A file name that starts with \"-\" goes after \"--\".\n";
    help += "  --help      prints this help.\n"
            "  --version   prints the version.\n"
            "  The window toolkit's standard options (such as -platform offscreen, -style) are accepted.\n"
            "  The window needs a display (X11 or Wayland); without one, try xvfb-run -a " + name + ".\n"
            "  Exit status: 0 the window was closed; 1 no display; 2 a usage error (the message is on\n"
            "               standard error).\n";
    return help;
}

bool displayReachable(std::string_view platform, bool x11Display, bool waylandDisplay) {
    if (platform.empty()) return x11Display || waylandDisplay;
    // A list is tried in turn: one platform that can start is enough.
    while (!platform.empty()) {
        const std::size_t end = std::min(platform.find(';'), platform.size());
        const std::string_view entry = platform.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (x11Display) return true;
        } else if (name.substr(0, 7) == "wayland") {
            if (waylandDisplay) return true;
        } else if (!name.empty()) {
            return true;
        }
        platform.remove_prefix(std::min(end + 1, platform.size()));
    }
    return false;
}

WindowStart planWindowStart(const WindowProgram& program, const std::vector<std::string>& arguments,
                            const Environment& environment) {
    WindowStart start;
    start.toolkitArguments.push_back(arguments.empty() ? std::string(program.name) : arguments.front());
    std::string platform = environment("QT_QPA_PLATFORM");
    bool x11Display = !environment("DISPLAY").empty();
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            start.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "--help") {
            WindowStart help;
            help.exitStatus = 0;
            help.out = windowProgramHelp(program);
            return help;
        }
        if (arg == "--version") {
            WindowStart version;
            version.exitStatus = 0;
            version.out = versionText(program.name);
            return version;
        }
        const std::string_view option = std::string_view(arg).substr(arg[1] == '-' ? 2 : 1);
        const std::size_t equals = option.find('=');
        const std::string_view key = option.substr(0, equals);
        if (listed(key, kToolkitFlags) && equals == std::string_view::npos) {
            start.toolkitArguments.push_back(arg);
            continue;
        }
        if (!listed(key, kToolkitValueOptions) && !(key == "qmljsdebugger" && equals != std::string_view::npos))
            return refused(program, "未知选项 (unknown option) " + quoted(arg));
        std::string value;
        start.toolkitArguments.push_back(arg);
        if (equals != std::string_view::npos) {
            value = option.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
            start.toolkitArguments.push_back(value);
        } else {
            return refused(program, "选项 " + quoted(arg) + " 缺少取值 (needs a value)");
        }
        if (key == "platform") platform = value;
        if (key == "display" && !value.empty()) x11Display = true;
    }

    if (!program.takesFile && !start.files.empty())
        return refused(program, "不打开文件 (takes no file): " + quoted(start.files.front()));
    if (start.files.size() > 1) {
        std::string names;
        for (const std::string& file : start.files) {
            names += ' ';
            names += quoted(file);
        }
        return refused(program, "一次只能打开一个文件 (one file at a time):" + names);
    }
    if (!displayReachable(platform, x11Display, !environment("WAYLAND_DISPLAY").empty())) {
        WindowStart none;
        none.exitStatus = kNoDisplay;
        none.err = std::string(program.name) +
                   ": 没有可打开窗口的图形显示 (no display to open the window on)；请在桌面会话中启动，或用 xvfb-run -a " +
                   std::string(program.name) + "\n";
        return none;
    }
    return start;
}

}  // namespace common
