#include "common/ui/application.h"
#include "unit/ui/frmmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    FrmMain frmMain;
    frmMain.show();
    return app.exec();
}
