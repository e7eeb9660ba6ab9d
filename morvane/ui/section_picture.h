// A picture area that keeps what is drawn on it: a section drawing is painted once onto a
// pixmap the size of the control, shown from there at every repaint, and copied to the
// clipboard as an image after each drawing.
#pragma once

#include "morvane/diagrams/section_drawing.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>

class QPainter;

namespace morvane {
struct DesignInput;
}

namespace morvane::ui {

// Paints the primitives of a drawing, in order, onto a surface in pixels (15 twips each), the
// outline in its dark green and everything else in `foreground`. The surface is not cleared.
void paintDrawing(QPainter& painter, const diagrams::Drawing& drawing, const QColor& foreground);

class SectionPicture : public QFrame {
    Q_OBJECT
public:
    // The control's outer size in twips is the drawing's canvas.
    SectionPicture(int widthTwips, int heightTwips, QWidget* parent = nullptr);

    int widthTwips() const { return widthTwips_; }
    int heightTwips() const { return heightTwips_; }

    // Clears the picture to the window background, paints the drawing and puts the picture
    // on the clipboard in place of whatever it held.
    void draw(const diagrams::Drawing& drawing);
    // The picture as it stands (also before any drawing: cleared).
    const QPixmap& image() const { return image_; }
    void copyToClipboard() const;
    // How many drawings this picture has taken.
    int drawings() const { return drawings_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void clear();

    int widthTwips_;
    int heightTwips_;
    QPixmap image_;
    int drawings_ = 0;
    bool pressed_ = false;
};

// The main window's stress-point legend: reads text4..text7 into the record's h, b, a, t,
// draws with the z0 and d the last design run left, and puts the picture on the clipboard.
void DrawSectionLegend(SectionPicture& Picture1, const std::array<QString, 4>& texts, DesignInput& record);

}  // namespace morvane::ui
