#include "common/ui/screen_fit.h"

#include "common/ui/twips.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace common::ui {
namespace {

// A window not shown yet has no frame; the desktop will give it a title bar and borders. This is
// what is left for them until the real frame is known (at the first show): a little more than
// the usual desktops take, so that the window never needs to grow out of the screen when shown.
const QMargins kFrameAllowance(8, 32, 8, 8);

const QScreen* screenOf(const QWidget* window, const QWidget* reference) {
    if (reference && reference->screen()) return reference->screen();
    if (window && window->screen()) return window->screen();
    return QGuiApplication::primaryScreen();
}

QSize frameOf(const QWidget* w) { return w->frameGeometry().size() - w->size(); }

QSize frameFor(const QWidget* window, const QWidget* reference) {
    if (window->isVisible() && !frameOf(window).isEmpty()) return frameOf(window);
    if (reference && reference->isVisible() && !frameOf(reference).isEmpty()) return frameOf(reference);
    return {kFrameAllowance.left() + kFrameAllowance.right(), kFrameAllowance.top() + kFrameAllowance.bottom()};
}

// What a fitted window was designed as, kept on the window so that it is measured again when it
// is shown (the frame and the screen are known then) and goes away with it.
class Fitting : public QObject {
public:
    static constexpr const char* kName = "suiteScreenFitting";
    Fitting(QWidget* window, const QWidget* reference)
        : QObject(window), window_(window), reference_(const_cast<QWidget*>(reference)) {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
    }
    QSize designed;
    bool fixed = true;
    QScrollArea* area = nullptr;  // fitFixedLayout's, or null

    void apply() {
        const QSize room = roomOnScreen(window_, reference_);
        const QSize size = designed.boundedTo(room);
        if (fixed) {
            window_->setFixedSize(size);
        } else {
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(window_->isVisible() ? window_->size().boundedTo(room) : size);
        }
        if (area) {
            area->widget()->setFixedSize(designed);
            area->setGeometry(window_->rect());
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Resize && area) area->setGeometry(window_->rect());
        if (event->type() == QEvent::Show) {
            apply();
            keepOnScreen();
        }
        return false;
    }

private:
    // A window measured with the allowance may stand where its real frame reaches out of the area.
    void keepOnScreen() {
        const QScreen* screen = screenOf(window_, reference_);
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        QPoint at = frame.topLeft();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
        if (at != frame.topLeft()) window_->move(at);
    }

    QWidget* window_;
    QPointer<QWidget> reference_;
};

// Fitting has no meta-object of its own to be found by type; it is found by its name.
Fitting* fittingOf(const QWidget* window) {
    return static_cast<Fitting*>(window->findChild<QObject*>(QString::fromLatin1(Fitting::kName), Qt::FindDirectChildrenOnly));
}

Fitting* fitting(QWidget* window, const QWidget* reference) {
    Fitting* f = fittingOf(window);
    return f ? f : new Fitting(window, reference);
}

// Scrolls the control that takes the focus into view, whole where it fits, by whatever moved the
// focus: Tab, a caption's Alt key, a click, or the program.
void scrollToFocus(QScrollArea* area, QWidget* now) {
    QWidget* client = area->widget();
    if (!now || !client || !client->isAncestorOf(now)) return;
    QRect r(now->mapTo(client, QPoint(0, 0)), now->size());
    // A field is known by its caption: both come into view where the view holds both.
    for (const QLabel* caption : client->findChildren<QLabel*>()) {
        if (caption->buddy() != now) continue;
        const QRect both = r | QRect(caption->mapTo(client, QPoint(0, 0)), caption->size());
        if (both.width() <= area->viewport()->width() && both.height() <= area->viewport()->height()) r = both;
    }
    constexpr int kMargin = 8;  // a little of what surrounds it
    area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + kMargin, r.height() / 2 + kMargin);
    // Too wide or too tall for the view: its start shows.
    if (r.width() + 2 * kMargin > area->viewport()->width()) area->horizontalScrollBar()->setValue(r.left() - kMargin);
    if (r.height() + 2 * kMargin > area->viewport()->height()) area->verticalScrollBar()->setValue(r.top() - kMargin);
}

}  // namespace

QSize roomOnScreen(const QWidget* window, const QWidget* reference) {
    const QScreen* screen = screenOf(window, reference);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - frameFor(window, reference);
}

void fitFixedLayout(QWidget* window, int widthTwips, int heightTwips, const QWidget* reference) {
    Fitting* f = fitting(window, reference);
    f->designed = twipsSize(widthTwips, heightTwips);
    f->fixed = true;
    if (!f->area) {
        auto* area = new QScrollArea(window);
        area->setObjectName(QString::fromLatin1(kFitAreaName));
        area->setFrameShape(QFrame::NoFrame);
        // The area is no stop of its own; Tab goes from control to control as the window set it.
        area->setFocusPolicy(Qt::NoFocus);
        // The window paints its background as before, and sees its first paint (afterFirstPaint).
        area->viewport()->setAutoFillBackground(false);
        auto* client = new QWidget;
        client->setObjectName(QString::fromLatin1(kFitClientName));
        area->setWidget(client);
        // The controls move within the same window, so Qt keeps their focus chain and tab order.
        // A copy of the list: each move takes a child out of it.
        const QObjectList children = window->children();
        for (QObject* child : children) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w == area || w->isWindow()) continue;
            const QRect at = w->geometry();
            w->setParent(client);
            w->setGeometry(at);
        }
        // The focus moves while a window is being taken apart too, when the area is no longer a
        // scroll area but the widget its destructor leaves; the cast finds that out.
        QObject* areaObject = area;
        QObject::connect(qApp, &QApplication::focusChanged, area, [areaObject](QWidget*, QWidget* now) {
            if (auto* a = qobject_cast<QScrollArea*>(areaObject)) scrollToFocus(a, now);
        });
        f->area = area;
    }
    f->apply();
}

QWidget* fitClient(const QWidget* window) {
    const Fitting* f = fittingOf(window);
    return f && f->area ? f->area->widget() : nullptr;
}

QScrollArea* fitArea(const QWidget* window) {
    const Fitting* f = fittingOf(window);
    return f ? f->area : nullptr;
}

void fitLaidOut(QWidget* window, QSize designed, const QWidget* reference, bool fixed) {
    Fitting* f = fitting(window, reference);
    f->designed = designed;
    f->fixed = fixed;
    f->apply();
}

QPoint centredOnScreen(const QWidget* window) {
    const QScreen* screen = screenOf(window, nullptr);
    if (!screen) return window->pos();
    const QRect area = screen->availableGeometry();
    const QSize size = window->size() + frameFor(window, nullptr);
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    return {std::max(at.x(), area.left()), std::max(at.y(), area.top())};
}

void centreOnScreen(QWidget* window) { window->move(centredOnScreen(window)); }

}  // namespace common::ui
