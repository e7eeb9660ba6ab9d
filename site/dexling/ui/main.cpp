#include "site/dexling/ui/dexling_window.h"

#include "common/ui/application.h"

#include <QApplication>

namespace {

constexpr common::WindowProgram kDexling{
    "dexling", "",
    "  打开 Dexling 窗口：放坡矩形基坑的挖土体积，分出湿土与干土。\n",
    "  Opens Dexling's window: the excavation volume of a sloped rectangular pit, wet and dry.\n"};

}  // namespace

int main(int argc, char** argv) {
    return common::ui::runWindowProgram(argc, argv, kDexling, [](QApplication& app, const QStringList&) {
        dexling::ui::DexlingWindow window;
        window.show();
        return app.exec();
    });
}
