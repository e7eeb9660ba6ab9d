#include "common/ui/application.h"
#include "unit/ui/frmmain.h"

#include <QApplication>

namespace {

constexpr common::WindowProgram kUnit{
    "unit", "",
    "  打开科学Sorvind窗口：单位换算与进制转换。\n",
    "  Opens the unit and number-base conversion window.\n"};

}  // namespace

int main(int argc, char** argv) {
    return common::ui::runWindowProgram(argc, argv, kUnit, [](QApplication& app, const QStringList&) {
        common::ui::DialogBoxes boxes;
        unit::ui::frmMain window(boxes);
        window.show();
        return app.exec();
    });
}
