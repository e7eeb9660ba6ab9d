// Result fields show what the program computed: read-only, on the button face, so that nobody
// takes them for a place to type.
#pragma once

#include <QLineEdit>
#include <QPalette>

namespace unit::ui {

inline void showAsResultField(QLineEdit* field) {
    field->setReadOnly(true);
    QPalette face = field->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    field->setPalette(face);
}

}  // namespace unit::ui
