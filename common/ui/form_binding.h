// How every window here joins its logic: the logic is a form record of the window's texts and
// states with handlers on it; the window copies the controls into the record before a handler
// runs and the record back into the controls after it. These helpers are that copying, and the
// two things every secondary window does when it is opened from another one.
#pragma once

#include <QPoint>

#include <functional>
#include <initializer_list>
#include <string>

class QAbstractButton;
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

// Controls into the record.
void pullTexts(std::initializer_list<TextField> fields);
void pullChecks(std::initializer_list<CheckField> fields);

// Record into the controls. A control whose text or state is already the record's is left
// alone, so that no change handler runs for a value that did not change.
void pushTexts(std::initializer_list<TextField> fields);
void pushChecks(std::initializer_list<CheckField> fields);

// Shows a window above the others and gives it the keyboard.
void bringToFront(QWidget* window);

// Shows a window and brings it to the front; the first time it is shown it is first moved to
// the point `firstPlace` gives (worked out then, from where the other windows are at that moment).
// Later showings keep wherever the user left it.
void showPlaced(QWidget* window, const std::function<QPoint()>& firstPlace);

}  // namespace common::ui
