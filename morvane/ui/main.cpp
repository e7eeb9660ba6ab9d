#include "common/ui/application.h"
#include "morvane/ui/frmmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    morvane::ui::frmmain window;
    window.show();
    return app.exec();
}
