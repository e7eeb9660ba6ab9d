// Random use of Morvane's three windows (see common/ui/tests/monkey.h). The file and print
// dialogs are answered at random with paths in the scratch folder; printing goes to PDF files.
#include "common/ui/tests/monkey.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmselect.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QPrinter>
#include <QPushButton>

#include <utility>

namespace {

using morvane::ui::SaveChoice;

class MonkeyDialogs : public morvane::ui::Dialogs {
public:
    explicit MonkeyDialogs(monkey::Monkey& m) : m_(m) {}

    std::optional<SaveChoice> saveFile(QWidget*, const QString&, const QStringList& suffixes,
                                       const QString&) override {
        if (m_.chance(0.15)) return std::nullopt;
        const int filter = m_.below(3);
        // Sometimes a name the type does not match, or with no extension at all.
        const QString suffix = !suffixes.value(0).isEmpty() ? QStringLiteral(".") + suffixes.value(0)
                               : m_.chance(0.2)              ? QString()
                               : filter == 0                 ? QStringLiteral(".rtf")
                               : filter == 1                 ? QStringLiteral(".txt")
                                                             : QStringLiteral(".pdf");
        return SaveChoice{m_.path(suffix), filter};
    }
    // The next open answers with an example design.
    bool exampleNext = false;

    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override {
        if (std::exchange(exampleNext, false)) return example(m_);
        if (m_.chance(0.15)) return std::nullopt;
        if (m_.chance(0.4)) return example(m_);
        return m_.path(QStringLiteral(".in"));
    }
    // One of the design files that ship, as the monkey copied it into the scratch folder.
    static QString example(monkey::Monkey& m) {
        const QStringList names = QDir(m.scratch).entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name)
                                      .filter(QRegularExpression(QStringLiteral("^(default|warehouse|workshop)")));
        return names.isEmpty() ? QString() : QDir(m.scratch).filePath(names[m.below(int(names.size()))]);
    }
    bool choosePrinter(QWidget*, QPrinter& printer, bool) override {
        if (m_.chance(0.3)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_.path(QStringLiteral(".pdf")));
        return true;
    }

private:
    monkey::Monkey& m_;
};

class MorvaneProgram : public monkey::Program {
public:
    QWidget* start(monkey::Monkey& m) override {
        dialogs_ = std::make_unique<MonkeyDialogs>(m);
        windows_ = std::make_unique<morvane::ui::Windows>(m.boxes(), *dialogs_,
                                                          QDateTime(QDate(2002, 7, 30), QTime(20, 8, 7)));
        windows_->main().show();
        // Half of the time the user starts from a design file, which a run accepts as it is.
        // Now and then an example is opened and run at once, so that the result window is in
        // use early.
        if (m.chance(0.5)) {
            const bool run = m.chance(0.4);
            dialogs_->exampleNext = run;
            windows_->main().cmdopen_Click();
            if (run) windows_->main().cmdshow->click();
        }
        return &windows_->main();
    }
    QList<QWidget*> favourites() override {
        if (!windows_) return {};
        auto& w = windows_->main();
        QList<QWidget*> out;
        out << w.cmdshow << w.cmdshow << w.Picture1 << w.cmdopen;
        // The result window's commands, once a run has opened it.
        if (QWidget* result = windows_->result())
            for (const char* name : {"Cmdsave", "Cmdprint", "Cmdnew", "cmdclose", "cmdwindows"})
                out << result->findChild<QWidget*>(QString::fromLatin1(name));
        return out;
    }
    bool ownsModal(const QWidget* w) const override { return qobject_cast<const morvane::ui::frmselect*>(w); }
    void stop() override {
        windows_.reset();
        dialogs_.reset();
    }

private:
    std::unique_ptr<MonkeyDialogs> dialogs_;
    std::unique_ptr<morvane::ui::Windows> windows_;
};

}  // namespace

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "morvane", 2000, [] { return std::make_unique<MorvaneProgram>(); });
}
