#include "site/cotterm/ui/cotterm_window.h"

#include "common/ui/application.h"

#include <QApplication>

namespace {

constexpr common::WindowProgram kCotterm{
    "cotterm", "",
    "  打开刷油面积与保温量窗口：管道的刷油面积、保温层外表面积与体积。\n",
    "  Opens the pipe painting and insulation window.\n"};

}  // namespace

int main(int argc, char** argv) {
    return common::ui::runWindowProgram(argc, argv, kCotterm, [](QApplication& app, const QStringList&) {
        common::ui::DialogBoxes boxes;
        cotterm::ui::CottermWindow window(boxes);
        window.show();
        return app.exec();
    });
}
