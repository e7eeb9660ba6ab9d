#include "common/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace common::ui {

void fixWindowSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(twipsSize(widthTwips, heightTwips));
}

void fitWindowSize(QWidget* window, int widthTwips, int heightTwips, const QWidget* reference) {
    QSize size = twipsSize(widthTwips, heightTwips);
    const QScreen* screen = reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // A window not shown has no frame yet; it will get one like its reference's.
        const QSize frame = reference ? reference->frameGeometry().size() - reference->size() : QSize(0, 0);
        size = size.boundedTo(screen->availableGeometry().size() - frame);
    }
    window->setFixedSize(size);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace common::ui
