// Frames with a caption draw it on their top border line, so that the controls placed inside
// at their twips positions clear the border as they were laid out to.
#pragma once

#include <QGroupBox>

namespace unit::ui {

inline void captionOnBorder(QGroupBox* frame) {
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));
}

}  // namespace unit::ui
