// What every window program does before it builds its first window.
#pragma once

#include "common/window_start.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <functional>

namespace common::ui {

// The start of every window program: its command line and environment are judged first, without
// the window toolkit (--help and --version answered on standard output, an unknown option, a file
// too many or no display refused on standard error: see common/window_start.h); then the
// application is made with the toolkit's own options, set up (setUpApplication, setProgramIcon),
// and `body` opens the windows and runs it, given the files named. Returns the exit status.
int runWindowProgram(int argc, char** argv, const WindowProgram& program,
                     const std::function<int(QApplication& app, const QStringList& files)>& body);

// Maps "宋体" (never installed on Linux) to the CJK fonts that are, so that every Chinese text
// renders; makes 宋体 at `pointSize` the application font; and gives every widget its control
// name as accessible description, so that automation finds a control by the name in the code.
// Also: Enter presses the focused push button in every window, and the toolkit's own texts
// (box buttons, file, print and input dialogs) are Chinese whatever the locale.
void setUpApplication(QApplication& app, double pointSize = 10.5);

// Gives every window of `program` (morvane, unit, dexling, halvek, cotterm) its own icon, the one
// its menu entry shows, and tells the desktop that the windows belong to "<program>.desktop" (its
// task bar and window list then show that entry's name and icon). The icon is built into the
// program as the resources :/icons/<program>/<size>.png, so a build folder shows it too.
void setProgramIcon(const QString& program);

// That icon, in every size it is drawn in; null when the program was built without it.
QIcon programIcon(const QString& program);

// Runs `work` once, just after the next paint of `window` (called before it is first shown: its
// first paint): for what a program's start does that its first picture does not need. Nothing
// runs if the window is gone by then.
void afterFirstPaint(QWidget* window, std::function<void()> work);

// The font the windows ask for.
QFont songti(double pointSize = 10.5);

}  // namespace common::ui
