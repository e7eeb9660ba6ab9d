#include "site/halvek/ui/halvek_window.h"

#include "common/ui/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    common::ui::setProgramIcon(QStringLiteral("halvek"));
    halvek::ui::HalvekWindow window;
    window.show();
    return app.exec();
}
