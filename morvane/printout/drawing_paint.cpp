#include "morvane/printout/drawing_paint.h"

#include "common/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morvane::printout {
namespace {

using diagrams::Ink;
using diagrams::PrimitiveKind;

constexpr double kTwips = common::kTwipsPerPixel;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180 / kPi;

QPointF px(diagrams::CanvasPoint p) { return {p.x / kTwips, p.y / kTwips}; }

// A text size in points as pixels of the picture: one point is 20 twips. The face is the
// application's 宋体, whose substitutes the application set-up installs.
QFont pictureFont(int points) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(std::max(1, int(std::lround(points * 20 / kTwips))));
    return f;
}

}  // namespace

void paintDrawing(QPainter& painter, const diagrams::Drawing& drawing, const QColor& foreground) {
    const QColor outline(diagrams::kOutlineColour.r, diagrams::kOutlineColour.g, diagrams::kOutlineColour.b);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const diagrams::Primitive& p : drawing.primitives) {
        // One logical pixel wide at any resolution (a cosmetic pen would be one device pixel).
        QPen pen(p.ink == Ink::outline ? outline : foreground);
        pen.setWidthF(1.0);
        painter.setPen(pen);
        switch (p.kind) {
        case PrimitiveKind::line:
            painter.drawLine(QLineF(px(p.p1), px(p.p2)));
            break;
        case PrimitiveKind::arc: {
            const double r = p.radius / kTwips;
            const QPointF c = px(p.p1);
            double span = p.end - p.start;
            if (span < 0) span += 2 * kPi;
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

QImage renderDrawing(const diagrams::Drawing& drawing, QSize logicalSize, double ratio, const QColor& background,
                     const QColor& foreground) {
    ratio = std::max(1.0, ratio);
    QImage image(QSize(int(std::ceil(logicalSize.width() * ratio)), int(std::ceil(logicalSize.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, ratio > 1.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintDrawing(painter, drawing, foreground);
    return image;
}

}  // namespace morvane::printout
