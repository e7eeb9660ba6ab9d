#include "common/ui/form_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace common::ui {
namespace {

// The copying itself, for a brace list of fields as well as for a window's stored binding.
template <class Range>
void pullTextRange(const Range& fields) {
    for (const TextField& f : fields) *f.text = f.edit->text().toStdString();
}

template <class Range>
void pullCheckRange(const Range& fields) {
    for (const CheckField& f : fields) *f.checked = f.button->isChecked();
}

template <class Range>
void pullListRange(const Range& fields) {
    for (const ListField& f : fields) *f.chosen = f.box->currentIndex();
}

template <class Range>
void pushTextRange(const Range& fields) {
    for (const TextField& f : fields) {
        QString t = QString::fromStdString(*f.text);
        if (f.edit->text() != t) f.edit->setText(t);
    }
}

template <class Range>
void pushCheckRange(const Range& fields) {
    for (const CheckField& f : fields)
        if (f.button->isChecked() != *f.checked) f.button->setChecked(*f.checked);
}

bool sameEntries(const QComboBox* box, const std::vector<std::string>& items) {
    if (box->count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) != QString::fromStdString(items[static_cast<std::size_t>(i)])) return false;
    return true;
}

template <class Range>
void pushListRange(const Range& fields) {
    for (const ListField& f : fields) {
        if (f.items && !sameEntries(f.box, *f.items)) {
            f.box->clear();
            for (const std::string& s : *f.items) f.box->addItem(QString::fromStdString(s));
        }
        if (f.box->currentIndex() != *f.chosen) f.box->setCurrentIndex(*f.chosen);
    }
}

}  // namespace

void pullTexts(std::initializer_list<TextField> fields) { pullTextRange(fields); }
void pushTexts(std::initializer_list<TextField> fields) { pushTextRange(fields); }

void FormBinding::text(QLineEdit* edit, std::string* text) { texts_.push_back({edit, text}); }
void FormBinding::check(QAbstractButton* button, bool* checked) { checks_.push_back({button, checked}); }
void FormBinding::texts(std::initializer_list<TextField> fields) { texts_.insert(texts_.end(), fields); }
void FormBinding::checks(std::initializer_list<CheckField> fields) { checks_.insert(checks_.end(), fields); }
void FormBinding::list(QComboBox* box, const std::vector<std::string>* items, int* chosen) {
    lists_.push_back({box, items, chosen});
}
void FormBinding::alsoShow(std::function<void()> show) { alsoShow_ = std::move(show); }
void FormBinding::alsoPull(std::function<void()> pull) { alsoPull_ = std::move(pull); }

void FormBinding::pull() const {
    pullTextRange(texts_);
    pullCheckRange(checks_);
    pullListRange(lists_);
    if (alsoPull_) alsoPull_();
}

void FormBinding::push() {
    pushing_ = true;
    pushTextRange(texts_);
    pushCheckRange(checks_);
    pushListRange(lists_);
    if (alsoShow_) alsoShow_();
    pushing_ = false;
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
