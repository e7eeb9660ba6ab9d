// Every window on the screen it opens on, however small: the one place that decides how large a
// window may be and where it first stands.
//
// The windows are laid out in twips for a screen of at least 1024 x 768. On a smaller one (800 x 600,
// or 1024 x 600 at a scale of 1.25, which leaves 819 x 480) a window of that layout is as large as
// the screen lets it be, and its controls, still at their places, scroll inside it. Tab reaches
// every control as before, and a control that takes the focus is scrolled into view.
#pragma once

#include <QPoint>
#include <QSize>

class QScrollArea;
class QWidget;

namespace common::ui {

// The object names of what fitFixedLayout puts into a window: the scroll area filling it, and the
// client area inside, of the designed size, that holds the window's controls.
inline constexpr const char* kFitAreaName = "screenFitArea";
inline constexpr const char* kFitClientName = "screenFitClient";

// The room a window has: the available area of the screen it opens on (that of `reference`, the
// window it opens from, else its own or the primary screen) less the frame it will get: its own
// once shown, else `reference`'s, else an allowance for a title bar and borders.
QSize roomOnScreen(const QWidget* window, const QWidget* reference = nullptr);

// For a window whose controls are placed in twips: called once its controls are made, it moves
// them into a client area of `widthTwips` x `heightTwips` inside a scroll area, and makes the
// window that size, fixed, but never larger than roomOnScreen (measured again, with the real frame,
// when the window is shown). Called again with another size (a window that changes its size, as
// Unit's does with its mode), it resizes both. The focus chain stays as the window set it.
void fitFixedLayout(QWidget* window, int widthTwips, int heightTwips, const QWidget* reference = nullptr);

// The client area fitFixedLayout made, or null.
QWidget* fitClient(const QWidget* window);
QScrollArea* fitArea(const QWidget* window);

// For a window that lays itself out (the result window, the selection dialog): `designed`, fixed
// when `fixed`, else resizable with at most the room as its size, bounded by roomOnScreen.
void fitLaidOut(QWidget* window, QSize designed, const QWidget* reference, bool fixed);

// Where a window stands centred on its screen's available area, its frame's top left never above
// or left of that area (a window too large for it then runs off at the bottom right only).
QPoint centredOnScreen(const QWidget* window);
void centreOnScreen(QWidget* window);

// Keeps a window wholly inside its screen's available area where it fits: `wanted` moved the least.
QPoint keptOnScreen(const QWidget* window, QPoint wanted);

}  // namespace common::ui
