// How every window here joins its logic: the logic is a form record of the window's texts and
// states with handlers on it; the window copies the controls into the record before a handler
// runs and the record back into the controls after it. These helpers are that copying, and the
// two things every secondary window does when it is opened from another one.
#pragma once

#include <QPoint>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace common::ui {

// A line edit and the record text it mirrors.
struct TextField {
    QLineEdit* edit;
    std::string* text;
};

// A check box or option button and the record state it mirrors.
struct CheckField {
    QAbstractButton* button;
    bool* checked;
};

// A drop-down list, the record's entries for it and its chosen position (-1 for none).
// With no entries (nullptr) the list keeps the entries it has and only the position is copied.
struct ListField {
    QComboBox* box;
    const std::vector<std::string>* items;
    int* chosen;
};

// Controls into the record.
void pullTexts(std::initializer_list<TextField> fields);

// Record into the controls. A control whose text or state is already the record's is left
// alone, so that no change handler runs for a value that did not change.
void pushTexts(std::initializer_list<TextField> fields);

// The binding of one window, listed once where the window builds its controls:
//     binding_.text(Text1, &form_.text[1]);
//     connect(Text1, &QLineEdit::textChanged, this, [this] { binding_.handle([this] { form_.onTextChanged(1); }); });
// The record's fields must outlive the binding (both are members of the window, record first).
class FormBinding {
public:
    void text(QLineEdit* edit, std::string* text);
    void check(QAbstractButton* button, bool* checked);
    void texts(std::initializer_list<TextField> fields);
    void checks(std::initializer_list<CheckField> fields);
    // A list is filled again only when its entries differ from the record's.
    void list(QComboBox* box, const std::vector<std::string>* items, int* chosen);
    // What else the window shows of the record after every handler: enabled and read-only
    // states, which are no field of their own. Runs after the fields are shown.
    void alsoShow(std::function<void()> show);
    // What else the record reads from controls that are no field kind of the binding's own
    // (a list widget's row). Runs after the fields are read.
    void alsoPull(std::function<void()> pull);

    void pull() const;
    void push();

    // Runs one handler of the record: the controls into the record, the handler, the record
    // back into the controls. The change notifications that showing the record raises are
    // ignored here, because the record has already run the handlers of the changes it made.
    template <class Handler>
    void handle(Handler&& handler) {
        if (pushing_) return;
        pull();
        handler();
        push();
    }

private:
    std::vector<TextField> texts_;
    std::vector<CheckField> checks_;
    std::vector<ListField> lists_;
    std::function<void()> alsoShow_;
    std::function<void()> alsoPull_;
    bool pushing_ = false;
};

// Shows a window above the others and gives it the keyboard.
void bringToFront(QWidget* window);

// Shows a window and brings it to the front; the first time it is shown it is first moved to
// the point `firstPlace` gives (worked out then, from where the other windows are at that moment).
// Later showings keep wherever the user left it.
void showPlaced(QWidget* window, const std::function<QPoint()>& firstPlace);

}  // namespace common::ui
