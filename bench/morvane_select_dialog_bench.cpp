// The main window's selection dialog opening over the shipped section tables, on the offscreen
// platform: built, every size run and shown, the first paint done. What a person waits for after
// Ctrl+L (the window's inputs are the warehouse design of the examples).
#include "common/ui/application.h"
#include "common/ui/tests/recording_boxes.h"
#include "morvane/files/section_table.h"
#include "morvane/ui/frmselect.h"
#include "morvane/ui/tests/recording_dialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace morvane;

void BM_SelectDialogOpens(benchmark::State& state) {
    std::vector<std::string> tables;
    for (const char* name : kShippedSectionTables) tables.push_back(std::string(MORVANE_DATA_DIR) + "/" + name);
    FormInputs form = FormInputs::defaults("24-05-14 09:30:00");
    form.Combo1 = 0;
    form.Combo2 = 0;
    form.Combo3 = 1;
    const std::pair<FieldRole, const char*> texts[] = {{FieldRole::h, "140"}, {FieldRole::b, "50"},
                                                       {FieldRole::a, "20"},  {FieldRole::t, "2"}};
    for (const auto& [role, text] : texts) form.text(role) = text;
    common::ui::RecordingBoxes boxes;
    ui::RecordingDialogs dialogs;
    for (auto _ : state) {
        ui::frmselect dialog(form, {}, tables, boxes, dialogs, nullptr);
        if (!dialog.useTables(tables)) {
            state.SkipWithError("the shipped tables were refused");
            return;
        }
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
    }
}
BENCHMARK(BM_SelectDialogOpens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);  // the program's fonts, as the real dialog meets them
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
