#include "site/halvek/ui/halvek_window.h"

#include "common/ui/application.h"

#include <QApplication>

namespace {

constexpr common::WindowProgram kHalvek{
    "halvek", "",
    "  打开圆台螺旋筋长度计算窗口：缠绕在圆台上的螺旋钢筋的下料长度。\n",
    "  Opens the window for the cut length of a spiral bar wound on a truncated cone.\n"};

}  // namespace

int main(int argc, char** argv) {
    return common::ui::runWindowProgram(argc, argv, kHalvek, [](QApplication& app, const QStringList&) {
        halvek::ui::HalvekWindow window;
        window.show();
        return app.exec();
    });
}
