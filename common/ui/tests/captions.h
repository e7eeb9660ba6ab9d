// Finding a field's caption in a window under test: the label whose buddy it is.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace common::ui {

// The label of the control named `control` in `window`, or nullptr when none names it.
inline QLabel* captionOf(const QWidget* window, const QString& control) {
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->objectName() == control) return l;
    return nullptr;
}

}  // namespace common::ui
