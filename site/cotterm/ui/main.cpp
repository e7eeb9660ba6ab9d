#include "site/cotterm/ui/cotterm_window.h"

#include "common/ui/application.h"
#include "common/ui/twips.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("cotterm"));
    common::ui::DialogBoxes boxes;
    cotterm::ui::CottermWindow window(boxes);
    common::ui::centreOnScreen(&window);
    window.show();
    return app.exec();
}
