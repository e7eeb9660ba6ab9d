// Morvane's three windows and their one owner. The main window lives as long as the program;
// the dimensioned drawing and the result window are loaded when first needed and unloaded when
// they close, and the owner keeps track of which are loaded. The section picture goes from the
// drawing to the result window through here, as an image handed over, not read back from the
// clipboard. The owner is given what the windows ask a person through (boxes and dialogs: real
// ones in the program, recording ones in a test) and hands them to each window.
#pragma once

#include "common/ui/boxes.h"

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace morvane::ui {

class Dialogs;
class frmmain;
class frmout;
class frmpicshow;

class Windows {
public:
    // Builds the main window and loads it; `now` is the local date and time its load writes
    // into text3. Nothing is shown yet. `boxes` and `dialogs` must outlive the windows.
    Windows(common::ui::Boxes& boxes, Dialogs& dialogs, const QDateTime& now = QDateTime::currentDateTime());
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    frmmain& main() const { return *main_; }
    common::ui::Boxes& boxes() const { return boxes_; }
    Dialogs& dialogs() const { return dialogs_; }
    // The loaded result window or dimensioned drawing, nullptr when it is not loaded.
    frmout* result() const;
    frmpicshow* drawing() const;

    // The dimensioned drawing, loaded (and so drawn) first when it is not, without showing it.
    frmpicshow& loadDrawing();
    // The legend's click: the drawing, loaded, shown and given the main window's section texts.
    frmpicshow& showDrawing();

    // The result window, loaded first when it is not. A load puts the dimensioned drawing's
    // picture on the clipboard and hands the same picture to the new window for its first report.
    frmout& loadResult();
    // The hand-over from a design run: slot 1 takes `report`, and the window comes to the front.
    frmout& showReport(const QString& report);

    // The files named on the command line ("morvane FILE.in", as the desktop starts it for a
    // design file; the start refuses more than one): it is opened as a design file, and one that
    // cannot be read is refused with a message naming it. Call it once the main window is shown,
    // over which that message stands.
    void openFromCommandLine(const QStringList& files);

    // The program is ending: the result window goes without bringing the main window back.
    void unloadResultQuietly();

private:
    common::ui::Boxes& boxes_;
    Dialogs& dialogs_;
    std::unique_ptr<frmmain> main_;
    QPointer<frmout> result_;
    QPointer<frmpicshow> drawing_;
};

// Where `window` stands beside `mainWindow` when first shown: to its right, or to its left when
// only that side has room, and on its screen either way.
QPoint besideWindow(const QWidget& mainWindow, const QWidget& window);

}  // namespace morvane::ui
