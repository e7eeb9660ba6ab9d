#include "common/ui/form_binding.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace common::ui {

void pullTexts(std::initializer_list<TextField> fields) {
    for (const TextField& f : fields) *f.text = f.edit->text().toStdString();
}

void pullChecks(std::initializer_list<CheckField> fields) {
    for (const CheckField& f : fields) *f.checked = f.button->isChecked();
}

void pushTexts(std::initializer_list<TextField> fields) {
    for (const TextField& f : fields) {
        QString t = QString::fromStdString(*f.text);
        if (f.edit->text() != t) f.edit->setText(t);
    }
}

void pushChecks(std::initializer_list<CheckField> fields) {
    for (const CheckField& f : fields)
        if (f.button->isChecked() != *f.checked) f.button->setChecked(*f.checked);
}

void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void showPlaced(QWidget* window, const std::function<QPoint()>& firstPlace) {
    // A property rather than a set of pointers: it goes away with the window.
    static const char* const kPlaced = "suitePlacedOnce";
    if (!window->property(kPlaced).toBool()) {
        window->move(firstPlace());
        window->setProperty(kPlaced, true);
    }
    bringToFront(window);
}

}  // namespace common::ui
