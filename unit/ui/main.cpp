#include "common/ui/application.h"
#include "unit/ui/frmmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("unit"));
    common::ui::DialogBoxes boxes;
    unit::ui::frmMain window(boxes);
    window.show();
    return app.exec();
}
