#include "unit/main_form.h"

namespace unit {

void MainForm::Form_Load() {
    for (Mode m : modesSelectedAtLoad(readModeSetting(settingsPath))) select(m);
}

void MainForm::select(Mode chosen) {
    optSta = chosen == Mode::standard;
    optSci = chosen == Mode::scientific;
    mode = chosen;
    // A settings file that cannot be written changes nothing here: the mode applies all the same.
    writeModeSetting(settingsPath, settingOf(chosen));
}

std::optional<std::vector<std::string>> MainForm::cmdUnit_Click(int index) {
    const std::int16_t category = static_cast<std::int16_t>(index);
    return converter.SelectCategory(category);
}

}  // namespace unit
