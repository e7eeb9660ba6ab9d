#include "common/ui/boxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace common::ui {

void DialogBoxes::message(QWidget* parent, const QString& text, const QString& title, BoxIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case BoxIcon::none: box.setIcon(QMessageBox::NoIcon); break;
        case BoxIcon::information: box.setIcon(QMessageBox::Information); break;
        case BoxIcon::exclamation: box.setIcon(QMessageBox::Warning); break;
        case BoxIcon::critical: box.setIcon(QMessageBox::Critical); break;
        case BoxIcon::question: box.setIcon(QMessageBox::Question); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<QString> DialogBoxes::prompt(QWidget* parent, const QString& text, const QString& title,
                                           const QString& defaultText) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent, title, text, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

}  // namespace common::ui
