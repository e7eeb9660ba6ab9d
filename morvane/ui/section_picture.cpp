#include "morvane/ui/section_picture.h"

#include "common/ui/application.h"
#include "common/ui/twips.h"
#include "morvane/engine/design_input.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace morvane::ui {
namespace {

using diagrams::Ink;
using diagrams::PrimitiveKind;

constexpr double kTwips = common::ui::kTwipsPerPixel;

QPointF px(diagrams::CanvasPoint p) { return {p.x / kTwips, p.y / kTwips}; }

// A text size in points as pixels of the picture: one point is 20 twips.
QFont pictureFont(int points) {
    QFont f = common::ui::songti(points);
    f.setPixelSize(std::max(1, int(std::lround(points * 20 / kTwips))));
    return f;
}

constexpr double kDegreesPerRadian = 180 / 3.14159265358979323846;

}  // namespace

void paintDrawing(QPainter& painter, const diagrams::Drawing& drawing, const QColor& foreground) {
    const QColor outline(diagrams::kOutlineColour.r, diagrams::kOutlineColour.g, diagrams::kOutlineColour.b);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const diagrams::Primitive& p : drawing.primitives) {
        QPen pen(p.ink == Ink::outline ? outline : foreground);
        pen.setWidth(1);
        painter.setPen(pen);
        switch (p.kind) {
        case PrimitiveKind::line:
            painter.drawLine(QLineF(px(p.p1), px(p.p2)));
            break;
        case PrimitiveKind::arc: {
            const double r = p.radius / kTwips;
            const QPointF c = px(p.p1);
            double span = p.end - p.start;
            if (span < 0) span += 2 * 3.14159265358979323846;
            painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r),
                            int(std::lround(p.start * kDegreesPerRadian * 16)),
                            int(std::lround(span * kDegreesPerRadian * 16)));
            break;
        }
        case PrimitiveKind::circle: {
            const double r = p.radius / kTwips;
            painter.drawEllipse(px(p.p1), r, r);
            break;
        }
        case PrimitiveKind::text: {
            const QFont font = pictureFont(p.pointSize);
            painter.setFont(font);
            // The text's top-left corner stands at the point, as a picture prints text.
            const QPointF topLeft = px(p.p1);
            painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()),
                             QString::fromStdString(p.text));
            break;
        }
        }
    }
    painter.restore();
}

SectionPicture::SectionPicture(int widthTwips, int heightTwips, QWidget* parent)
    : QFrame(parent), widthTwips_(widthTwips), heightTwips_(heightTwips) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    resize(common::ui::twipsSize(widthTwips, heightTwips));
    clear();
}

void SectionPicture::clear() {
    image_ = QPixmap(common::ui::twipsSize(widthTwips_, heightTwips_));
    image_.fill(palette().color(QPalette::Window));
}

void SectionPicture::draw(const diagrams::Drawing& drawing) {
    clear();
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        paintDrawing(painter, drawing, palette().color(QPalette::WindowText));
    }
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
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, image_);
    }
    QFrame::paintEvent(event);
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

void DrawSectionLegend(SectionPicture& Picture1, const std::array<QString, 4>& texts, DesignInput& record) {
    const diagrams::SectionDims s = diagrams::readSection(
        {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(), texts[3].toStdString()});
    record.h = s.h;
    record.b = s.b;
    record.a = s.a;
    record.t = s.t;
    Picture1.draw(diagrams::DrawSectionLegend(s, record.z0, record.d, Picture1.widthTwips(),
                                              Picture1.heightTwips()));
}

}  // namespace morvane::ui
