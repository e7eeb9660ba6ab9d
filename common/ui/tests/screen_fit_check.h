// The check every program's window test runs on each of its windows, on the small screens ctest
// gives them (suite_screen_tests): the window stands whole on the screen, and Tab reaches every
// control, each scrolled wholly into view (as far as the view holds it) when it takes the focus.
#pragma once

#include "common/ui/screen_fit.h"
#include "common/ui/tests/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QWidget>
#include <QtTest>

namespace common::ui {

// The part of `w` its window shows: its rectangle cut by every widget it lies in (the scroll
// area's view among them), in window coordinates.
inline QRect shownPart(const QWidget* w) {
    const QWidget* window = w->window();
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown & window->rect();
}

// Shown whole, or, where it is larger than the view, from its top left on.
inline bool inView(const QWidget* w) {
    const QRect whole(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QRect shown = shownPart(w);
    if (shown == whole) return true;
    const QScrollArea* area = fitArea(w->window());
    const QSize view = area ? area->viewport()->size() : w->window()->size();
    return !shown.isEmpty() && shown.topLeft() == whole.topLeft() &&
           (shown.width() == whole.width() || whole.width() > view.width()) &&
           (shown.height() == whole.height() || whole.height() > view.height());
}

inline QString describe(const QWidget* w) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(w->window()->width()).arg(w->window()->height());
}

// The controls of `window` the keyboard should reach: those that take the focus by Tab, are
// enabled and shown, and lie in the part of the window its layout shows (Unit's standard mode
// leaves its lower frames outside).
inline QList<QWidget*> keyboardStops(QWidget* window) {
    QList<QWidget*> stops;
    const QWidget* client = fitClient(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isEnabled() || !w->isVisibleTo(window)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (client && client->isAncestorOf(w) &&
            !QRect(QPoint(0, 0), client->size()).intersects(QRect(w->mapTo(client, QPoint(0, 0)), w->size())))
            continue;
        stops.append(w);
    }
    return stops;
}

// Call on a shown window; check QTest::currentTestFailed() after it.
inline void checkFitsTheScreen(QWidget* window) {
    const QString name = window->objectName();
    window->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(name));
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6x%7").arg(name).arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height()).arg(screen.width()).arg(screen.height())));

    const QList<QWidget*> stops = keyboardStops(window);
    QVERIFY2(!stops.isEmpty(), qPrintable(name));
    QSet<QWidget*> reached;
    QWidget* first = stops.first();
    first->setFocus(Qt::TabFocusReason);
    QWidget* at = window->focusWidget();
    QVERIFY2(at, qPrintable(name));
    // Around the whole chain and back, each stop in view as the focus arrives.
    for (int step = 0; step <= 2 * stops.size() + 2; ++step) {
        QVERIFY2(inView(at), qPrintable(name + QStringLiteral(": ") + describe(at)));
        QVERIFY2(stops.contains(at), qPrintable(name + QStringLiteral(": Tab stops at ") + describe(at)));
        if (reached.contains(at) && reached.size() == stops.size()) break;
        reached.insert(at);
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = window->focusWidget();
        if (next == at) {
            // A control that takes Tab as text (a document) is left as the keyboard leaves it.
            QTest::keyClick(at, Qt::Key_Tab, Qt::ControlModifier);
            next = window->focusWidget();
        }
        if (next == at) break;
        at = next;
    }
    for (QWidget* stop : stops) {
        if (reached.contains(stop)) continue;
        // An option of a group is reached by the arrow keys from the group's stop.
        auto* option = qobject_cast<QRadioButton*>(stop);
        bool byArrows = false;
        if (option && option->autoExclusive())
            for (QWidget* r : reached) byArrows = byArrows || (qobject_cast<QRadioButton*>(r) && r->parentWidget() == stop->parentWidget());
        QVERIFY2(byArrows, qPrintable(name + QStringLiteral(": Tab never reaches ") + describe(stop)));
    }
    // However the focus arrives (a caption's Alt key, a click, the program), from the far end.
    // A field with its caption, where the view holds both.
    const QScrollArea* area = fitArea(window);
    const QSize view = area ? area->viewport()->size() : window->size();
    for (QWidget* stop : stops) {
        (stop == stops.last() ? stops.first() : stops.last())->setFocus(Qt::OtherFocusReason);
        stop->setFocus(Qt::ShortcutFocusReason);
        QVERIFY2(inView(stop), qPrintable(name + QStringLiteral(": ") + describe(stop)));
        const QLabel* caption = captionOf(window, stop->objectName());
        if (!caption || !caption->isVisibleTo(window)) continue;
        const QRect both = QRect(stop->mapTo(window, QPoint(0, 0)), stop->size()) |
                           QRect(caption->mapTo(window, QPoint(0, 0)), caption->size());
        if (both.width() <= view.width() && both.height() <= view.height())
            QVERIFY2(inView(caption), qPrintable(name + QStringLiteral(": the caption of ") + describe(stop)));
    }
}

}  // namespace common::ui
