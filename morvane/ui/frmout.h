// The result window: four document slots that take the design report and blank documents,
// the document list, saving as RTF, text or PDF, printing, and the way back to the main window.
// The slot bookkeeping lives in morvane/documents; this window shows what it says.
#pragma once

#include "common/atomic_file.h"
#include "common/ui/boxes.h"
#include "morvane/documents/book.h"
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

// The main window's texts that name the project (text1, text2).
struct ProjectTexts {
    QString name;
    QString code;
};

// 宋体 as the reports need it: every Latin character half as wide as a Chinese one, so that
// columns line up and a run of blanks takes the width it was written for.
QFont fixedPitchSongti(double pointSize = 10.5);

class frmout : public QWidget {
    Q_OBJECT
public:
    // Loads the window, unshown. It shows its messages through `boxes` and asks for files and
    // printers through `dialogs`; `mainWindow` is brought back when this window closes, and the
    // window fits the screen it stands on; `project` gives the main window's project texts at the
    // moment a caption, file name or calculation book needs them; `sectionPicture` goes into slot 1
    // with the first report.
    frmout(common::ui::Boxes& boxes, Dialogs& dialogs, QWidget* mainWindow, std::function<ProjectTexts()> project,
           QImage sectionPicture);

    // The hand-over from a design run: the whole text of slot 1 is replaced by `report`.
    // The section picture goes in at the insertion point the first time only. What the run put
    // there cannot be undone: the document's undo starts afresh.
    void setReport(const QString& report);

    // The calculation book a PDF or printout of this window's documents is: named after the
    // project as it stands now, whatever the caption says.
    documents::BookProperties book() const;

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

    QTextEdit* view(int slot) const { return slot >= 1 && slot <= 4 ? views_[slot - 1] : nullptr; }

    // Writes a slot's document as RTF (pictures included), as CR LF text, or as a PDF file laid
    // out as it prints (the book's title in its footer and properties); a failure says why.
    static common::FileWrite saveRtf(const QTextDocument& document, const QString& path);
    static common::FileWrite saveText(const QTextDocument& document, const QString& path);
    static common::FileWrite savePdf(const QTextDocument& document, const QString& path,
                                     const documents::BookProperties& book);
    // Prints the view's selection, or all of it when nothing is selected, with the book's title
    // in each page's footer and as the print job's name.
    static void printView(const QTextEdit& view, QPrinter& printer, const documents::BookProperties& book);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();
    // The documents fill the window below the button row.
    void layOutViews();
    QString projectName() const { return project_().name; }
    // Save or Print with no document open.
    void showNothingOpen();

    common::ui::Boxes& boxes_;
    Dialogs& dialogs_;
    QWidget* mainWindow_;
    std::function<ProjectTexts()> project_;
    documents::DocumentSlots slots_;
    std::array<QTextEdit*, 4> views_{};
    QToolBar* Toolbar1 = nullptr;
    QPushButton *Cmdnew, *Cmdopen, *Cmdsave, *Cmdprint, *cmdclose, *cmdwindows, *cmdexit;
    QComboBox* Combo1 = nullptr;
    QImage pendingPicture_;
    bool quiet_ = false;
};

}  // namespace morvane::ui
