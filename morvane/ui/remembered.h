// What Morvane keeps between starts, in the user's configuration folder
// ($XDG_CONFIG_HOME/engineering-calculators/morvane.conf, through QSettings): the designs opened
// or saved last, and the folder each file dialog was last in. Read afresh at every use, so that
// two running copies see each other's last designs.
#pragma once

#include <QString>
#include <QStringList>

namespace morvane::ui {

// The designs opened or saved last, newest first (at most kRecentDesignsKept).
QStringList recentDesigns();
// `path` (made absolute) goes on top of that list.
void rememberDesign(const QString& path);
// `path`, as listed, leaves the list.
void forgetDesign(const QString& path);

// The folder the file dialog `dialog` was last in, empty when none is kept or it is gone.
QString lastFolder(const QString& dialog);
// The file dialog `dialog` was left with `file` chosen: its folder is the one to start in next time.
void rememberFolder(const QString& dialog, const QString& file);

}  // namespace morvane::ui
