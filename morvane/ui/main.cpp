#include "common/ui/application.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/windows.h"

#include <QApplication>

namespace {

// One design per start: a file manager starts one Morvane for each design file it opens (%f), and
// a second window of designs in one process would end with the first one closed.
constexpr common::WindowProgram kMorvane{
    "morvane", "[DESIGN.in]",
    "  打开 Morvane 冷弯薄壁卷边槽钢檩条设计窗口；给出设计文件时，启动后打开它。\n"
    "  一次只打开一个设计文件：给出多个时不打开窗口，报用法错误。\n",
    "  Opens Morvane's cold-formed purlin design window; with a design file, opens it on start.\n"
    "  One design file at a time: several are a usage error, and no window opens.\n",
    true};

}  // namespace

int main(int argc, char** argv) {
    return common::ui::runWindowProgram(argc, argv, kMorvane, [](QApplication& app, const QStringList& files) {
        common::ui::DialogBoxes boxes;
        morvane::ui::RealDialogs dialogs;
        morvane::ui::Windows windows(boxes, dialogs);
        windows.main().show();
        windows.openFromCommandLine(files);
        return app.exec();
    });
}
