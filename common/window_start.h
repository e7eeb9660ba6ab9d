// What a window program decides from its command line and environment before it loads the window
// toolkit: --help and --version are answered on standard output, what it cannot take is refused
// on standard error, and so is a start without a display, each in one clear line instead of the
// toolkit's abort. Every window program of the suite starts through this (common/ui/application.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct WindowProgram {
    std::string_view name;  // "morvane", as it is started
    // The usage line's operands ("[DESIGN.in]"), empty for a program that takes none.
    std::string_view operands;
    // What it does, one or more indented lines each, in Chinese and in English.
    std::string_view chinese;
    std::string_view english;
    bool takesFile = false;  // one file on the command line, opened on start
};

// The exit statuses of a window program, as its --help states them.
inline constexpr int kNoDisplay = 1;
inline constexpr int kUsageError = 2;

struct WindowStart {
    int exitStatus = -1;  // 0 or more: end now with this status, once `out` and `err` are written
    std::string out;      // for standard output: the help or the version
    std::string err;      // for standard error: why the program does not start
    // The program's name and the toolkit's own options (-platform, -style, ...), as given: what
    // the application is made with.
    std::vector<std::string> toolkitArguments;
    std::vector<std::string> files;
    bool proceeds() const { return exitStatus < 0; }
};

// The variable `name` of the environment, empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

// `arguments` as main() has them, the program's name first.
WindowStart planWindowStart(const WindowProgram& program, const std::vector<std::string>& arguments,
                            const Environment& environment);

std::string windowProgramHelp(const WindowProgram& program);

// Whether the toolkit will find a screen: `platform` is what -platform or QT_QPA_PLATFORM names
// ("xcb", "wayland;xcb", "offscreen:configfile=..."; empty for the toolkit's own choice). Only an
// X11 or Wayland platform with no display to reach counts as none: any other platform (offscreen,
// vnc, eglfs, ...) finds its own screen or says why itself.
bool displayReachable(std::string_view platform, bool x11Display, bool waylandDisplay);

}  // namespace common
