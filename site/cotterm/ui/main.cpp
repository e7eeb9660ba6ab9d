#include "site/cotterm/ui/cotterm_window.h"

#include "common/ui/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("cotterm"));
    common::ui::DialogBoxes boxes;
    cotterm::ui::CottermWindow window(boxes);
    window.show();
    return app.exec();
}
