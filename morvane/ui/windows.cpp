#include "morvane/ui/windows.h"

#include "common/ui/form_binding.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmpicshow.h"
#include "morvane/ui/section_picture.h"
#include "morvane/printout/drawing_paint.h"

#include <QScreen>

#include <algorithm>

namespace morvane::ui {

Windows::Windows(common::ui::Boxes& boxes, Dialogs& dialogs, const QDateTime& now)
    : boxes_(boxes), dialogs_(dialogs), main_(std::make_unique<frmmain>(*this)) {
    // The load reaches the other windows (a section text set there loads the drawing), so it
    // runs once the main window is in place here.
    main_->load(now);
}

Windows::~Windows() {
    unloadResultQuietly();
    // The other two are the main window's children and go with it.
    main_.reset();
}

frmout* Windows::result() const { return result_; }
frmpicshow* Windows::drawing() const { return drawing_; }

frmpicshow& Windows::loadDrawing() {
    if (!drawing_) {
        drawing_ = new frmpicshow(main_.get(), [main = QPointer<frmmain>(main_.get())] {
            return main ? main->sectionTexts() : std::array<QString, 4>{};
        });
    }
    return *drawing_;
}

frmpicshow& Windows::showDrawing() {
    frmpicshow& drawing = loadDrawing();
    drawing.showBeside();
    return drawing;
}

frmout& Windows::loadResult() {
    if (!result_) {
        SectionPicture& picture = *loadDrawing().picture();
        picture.copyToClipboard();
        result_ = new frmout(boxes_, dialogs_, main_.get(), [main = QPointer<frmmain>(main_.get())] {
            if (!main) return ProjectTexts{};
            return ProjectTexts{main->field(FieldRole::projectName)->text(), main->field(FieldRole::projectCode)->text()};
        }, picture.render(printout::kPrintPictureRatio));
    }
    return *result_;
}

frmout& Windows::showReport(const QString& report) {
    frmout& out = loadResult();
    out.setReport(report);
    common::ui::showPlaced(&out, [this, &out] { return besideWindow(*main_, out); });
    return out;
}

void Windows::openFromCommandLine(const QStringList& files) {
    if (!files.isEmpty()) main_->openDesign(files.front(), true);
}

void Windows::unloadResultQuietly() {
    if (result_) result_->unloadQuietly();
}

QPoint besideWindow(const QWidget& mainWindow, const QWidget& window) {
    const QRect main = mainWindow.frameGeometry();
    // A window not shown yet has no frame; it will get one like the main window's.
    QSize size = window.frameGeometry().size();
    if (size == window.size()) size += main.size() - mainWindow.size();
    QPoint at(main.right() + 1, main.top());
    const QScreen* screen = mainWindow.screen();
    if (!screen) return at;
    const QRect area = screen->availableGeometry();
    if (at.x() + size.width() > area.right() + 1 && main.left() - size.width() >= area.left())
        at.setX(main.left() - size.width());
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

}  // namespace morvane::ui
