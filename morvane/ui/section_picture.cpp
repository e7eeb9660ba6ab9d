#include "morvane/ui/section_picture.h"

#include "common/ui/application.h"
#include "common/ui/twips.h"
#include "morvane/core/design_input.h"
#include "morvane/printout/drawing_paint.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <cmath>

namespace morvane::ui {

SectionPicture::SectionPicture(int widthTwips, int heightTwips, QWidget* parent)
    : QFrame(parent), widthTwips_(widthTwips), heightTwips_(heightTwips) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    resize(common::ui::twipsSize(widthTwips, heightTwips));
    clear();
}

void SectionPicture::clear() {
    drawing_.reset();
    image_ = QPixmap::fromImage(render(devicePixelRatioF()));
}

QImage SectionPicture::render(double ratio) const {
    static const diagrams::Drawing kNothing;
    return printout::renderDrawing(drawing_ ? *drawing_ : kNothing, common::ui::twipsSize(widthTwips_, heightTwips_),
                                   ratio, palette().color(QPalette::Window), palette().color(QPalette::WindowText));
}

void SectionPicture::draw(const diagrams::Drawing& drawing) {
    drawing_ = drawing;
    image_ = QPixmap::fromImage(render(devicePixelRatioF()));
    ++drawings_;
    update();
    copyToClipboard();
}

void SectionPicture::copyToClipboard() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setImage(image_.toImage());
    }
}

void SectionPicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another density: painted afresh rather than scaled.
    if (!qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF()))
        image_ = QPixmap::fromImage(render(devicePixelRatioF()));
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, image_);
    }
    QFrame::paintEvent(event);
    // Only on the screen: the picture copied or printed is the image, without this mark.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void SectionPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void SectionPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void SectionPicture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void DrawSectionLegend(SectionPicture& Picture1, const std::array<QString, 4>& texts, DesignRecord& record) {
    const diagrams::SectionDims s = diagrams::readSection(
        {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(), texts[3].toStdString()});
    record.h = s.h;
    record.b = s.b;
    record.a = s.a;
    record.t = s.t;
    Picture1.draw(diagrams::DrawSectionLegend(s, record.legendZ0, record.legendD, Picture1.widthTwips(),
                                              Picture1.heightTwips()));
}

}  // namespace morvane::ui
