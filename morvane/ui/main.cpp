#include "common/ui/application.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("morvane"));
    common::ui::DialogBoxes boxes;
    morvane::ui::RealDialogs dialogs;
    morvane::ui::Windows windows(boxes, dialogs);
    windows.main().show();
    windows.openFromCommandLine(app.arguments());
    return app.exec();
}
