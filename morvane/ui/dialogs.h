// The file and print dialogs of Morvane's windows, given to them like the message boxes: the
// program gives real QFileDialog/QPrintDialog (RealDialogs), a test a stand-in that records each
// request and answers from a script (morvane/ui/tests/recording_dialogs.h), so that no test
// waits on a modal dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace morvane::ui {

struct SaveChoice {
    QString path;    // as the dialog returns it, used unchanged
    int filter = 0;  // position of the chosen filter, 0 = first
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // `filter` in the "description|pattern|description|pattern" form; `suffixes` holds, for each
    // of its types, the extension the dialog adds to a name typed without one while that type is
    // chosen (empty, or no entry: nothing is added), before it asks whether to replace a file.
    virtual std::optional<SaveChoice> saveFile(QWidget* parent, const QString& filter, const QStringList& suffixes,
                                               const QString& presetName) = 0;
    virtual std::optional<QString> openFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) = 0;
    // Lets the user choose and set up `printer`; false when cancelled. `selection` presets the
    // dialog to print the selection.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer, bool selection) = 0;
};

// "RTF格式文档|*.rtf|文本文档|*.txt" as Qt name filters: "RTF格式文档 (*.rtf)", "文本文档 (*.txt)".
QStringList nameFilters(const QString& filter);
// The name a file dialog's last folder is kept under: "save-rtf" for that filter's save dialog,
// "open-in" for the design files' open dialog.
QString dialogName(bool save, const QString& filter);

// The file dialogs start in the folder the same dialog was last left in, also after a restart
// (morvane/ui/remembered.h): an open dialog's when a file is chosen in it, a save dialog's once
// the file is saved there (the window that saves keeps it).
class RealDialogs : public Dialogs {
public:
    std::optional<SaveChoice> saveFile(QWidget* parent, const QString& filter, const QStringList& suffixes,
                                       const QString& presetName) override;
    std::optional<QString> openFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer, bool selection) override;
};

}  // namespace morvane::ui
