// The result window: four document slots that take the design report and blank documents,
// the document list, saving as RTF, text or PDF, printing, and the way back to the main window.
// The slot bookkeeping lives in morvane/documents; this window shows what it says.
#pragma once

#include "common/ui/boxes.h"
#include "morvane/documents/slots.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QToolBar;
class QPrinter;

namespace morvane::ui {

class Dialogs;

// 宋体 as the reports need it: every Latin character half as wide as a Chinese one, so that
// columns line up and a run of blanks takes the width it was written for.
QFont fixedPitchSongti(double pointSize = 10.5);

class frmout : public QWidget {
    Q_OBJECT
public:
    // Loads the window, unshown. It shows its messages through `boxes` and asks for files and
    // printers through `dialogs`; `mainWindow` is brought back when this window closes;
    // `projectName` gives the main window's project name (text1) at the moment a caption or file
    // name needs it; `sectionPicture` goes into slot 1 with the first report.
    frmout(common::ui::Boxes& boxes, Dialogs& dialogs, QWidget* mainWindow, std::function<QString()> projectName,
           QImage sectionPicture);

    // The hand-over from a design run: the whole text of slot 1 is replaced by `report`.
    // The section picture goes in at the insertion point the first time only.
    void setReport(const QString& report);

    // The commands, as their buttons run them.
    void Cmdnew_Click();
    void Cmdsave_Click();
    void Cmdprint_Click();
    void cmdclose_Click();
    void cmdwindows_MouseDown();
    void Combo1_Click(int position);
    void cmdexit_Click();

    // Closes without showing the main window (the program is ending).
    void unloadQuietly();

    const documents::DocumentSlots& documentSlots() const { return slots_; }
    QTextEdit* view(int slot) const { return slot >= 1 && slot <= 4 ? views_[slot - 1] : nullptr; }

    // Writes a slot's document as RTF (pictures included), as CR LF text, or as a PDF file laid
    // out as it prints (footer with `caption`); false on failure.
    static bool saveRtf(const QTextDocument& document, const QString& path);
    static bool saveText(const QTextDocument& document, const QString& path);
    static bool savePdf(const QTextDocument& document, const QString& path, const QString& caption);
    // Prints the view's selection, or all of it when nothing is selected, with `caption` in
    // each page's footer.
    static void printView(const QTextEdit& view, QPrinter& printer, const QString& caption = QString());

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    // Save or Print with no document open.
    void showNothingOpen();

    common::ui::Boxes& boxes_;
    Dialogs& dialogs_;
    QWidget* mainWindow_;
    std::function<QString()> projectName_;
    documents::DocumentSlots slots_;
    std::array<QTextEdit*, 4> views_{};
    QToolBar* Toolbar1 = nullptr;
    QPushButton *Cmdnew, *Cmdopen, *Cmdsave, *Cmdprint, *cmdclose, *cmdwindows, *cmdexit;
    QComboBox* Combo1 = nullptr;
    QImage pendingPicture_;
    bool quiet_ = false;
};

}  // namespace morvane::ui
