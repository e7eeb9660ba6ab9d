#include "common/ui/application.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    morvane::ui::Windows windows;
    windows.main().show();
    return app.exec();
}
