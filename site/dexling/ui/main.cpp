#include "site/dexling/ui/dexling_window.h"

#include "common/ui/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("dexling"));
    dexling::ui::DexlingWindow window;
    window.show();
    return app.exec();
}
