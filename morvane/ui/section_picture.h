// A picture area that keeps what is drawn on it: a section drawing is painted once onto a
// pixmap the size of the control, shown from there at every repaint, and copied to the
// clipboard as an image after each drawing.
#pragma once

#include "morvane/diagrams/section_drawing.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

namespace morvane {
struct DesignRecord;
}

namespace morvane::ui {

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
    // The picture as it stands (also before any drawing: cleared), at the screen's device pixel
    // ratio so that a high-density screen shows it sharp.
    const QPixmap& image() const { return image_; }
    // The same picture painted afresh with `ratio` device pixels to each pixel of the control,
    // for a report that is printed or saved.
    QImage render(double ratio) const;
    void copyToClipboard() const;
    // How many drawings this picture has taken.
    int drawings() const { return drawings_; }

signals:
    // A left click, or Enter or Space while the picture has the focus (where it can take it).
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clear();

    int widthTwips_;
    int heightTwips_;
    QPixmap image_;
    std::optional<diagrams::Drawing> drawing_;
    int drawings_ = 0;
    bool pressed_ = false;
};

// The main window's stress-point legend: reads the section texts into the record's h, b, a, t,
// draws with the z0 and d the last design run left, and puts the picture on the clipboard.
void DrawSectionLegend(SectionPicture& Picture1, const std::array<QString, 4>& texts, DesignRecord& record);

}  // namespace morvane::ui
