#include "common/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace common::ui {

void fixWindowSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(twipsSize(widthTwips, heightTwips));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace common::ui
