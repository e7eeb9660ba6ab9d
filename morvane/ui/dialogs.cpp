#include "morvane/ui/dialogs.h"

#include "morvane/ui/remembered.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace morvane::ui {

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
    return out;
}

QString dialogName(bool save, const QString& filter) {
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    return (save ? QStringLiteral("save-") : QStringLiteral("open-")) + pattern.section(QLatin1Char('.'), -1);
}

std::optional<SaveChoice> RealDialogs::saveFile(QWidget* parent, const QString& filter, const QStringList& suffixes,
                                                const QString& presetName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixes.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, &suffixes](const QString& chosen) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(chosen)));
    });
    const QString name = dialogName(true, filter);
    if (const QString folder = lastFolder(name); !folder.isEmpty()) dialog.setDirectory(folder);
    dialog.selectFile(presetName);
    // Its folder is remembered by the window once the file is saved there: a save that failed
    // leaves the dialog to start where it did.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first(),
                      static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

std::optional<QString> RealDialogs::openFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    const QString name = dialogName(false, filter);
    if (const QString folder = lastFolder(name); !folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    rememberFolder(name, dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

bool RealDialogs::choosePrinter(QWidget* parent, QPrinter& printer, bool selection) {
    QPrintDialog dialog(&printer, parent);
    if (selection) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
        printer.setPrintRange(QPrinter::Selection);
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace morvane::ui
