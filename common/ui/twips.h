// Placing widgets at rectangles stated in twips. Qt places widgets in device-independent pixels
// and scales for dense screens by itself.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "common/twips.h"

namespace common::ui {

using common::kTwipsPerPixel;
using common::pixels;
using common::pixelsToTwips;
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}
inline QSize twipsSize(int width, int height) { return QSize(pixels(width), pixels(height)); }

// Puts a widget at its stated rectangle inside its parent.
inline void placeAt(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

// Creates a child widget with its control name and rectangle, the way every window here
// lists its controls.
template <class W, class... Args>
W* makeControl(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args) {
    W* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    placeAt(w, left, top, width, height);
    return w;
}

// How large a window is and where it first stands: screen_fit.h.

}  // namespace common::ui
