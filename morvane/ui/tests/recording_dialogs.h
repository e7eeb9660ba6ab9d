// A test's stand-in for Morvane's file and print dialogs: every request is recorded and
// answered from a script; an answer that has run out reads as a cancel.
#pragma once

#include "morvane/ui/dialogs.h"

#include <deque>
#include <vector>

namespace morvane::ui {

class RecordingDialogs : public Dialogs {
public:
    struct Request {
        QString kind;  // "save", "open" or "print"
        QString filter;
        QString defaultSuffix;  // a save dialog's: the first type's
        QStringList suffixes;   // a save dialog's: every type's
        QString presetName;
        bool selection = false;
    };
    std::vector<Request> requests;
    std::deque<std::optional<SaveChoice>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> printAnswers;  // a PDF file to print into, or cancel

    std::optional<SaveChoice> saveFile(QWidget*, const QString& filter, const QStringList& suffixes,
                                       const QString& presetName) override;
    std::optional<QString> openFile(QWidget*, const QString& filter, const QString& defaultSuffix) override;
    bool choosePrinter(QWidget*, QPrinter& printer, bool selection) override;
};

}  // namespace morvane::ui
