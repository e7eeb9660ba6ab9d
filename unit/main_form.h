// The main window's record: the mode options and the mode they leave, the settings file that
// keeps the mode, and the converter whose factor table the quantity buttons fill.
#pragma once

#include "unit/modmain.h"
#include "unit/settings.h"

#include <optional>
#include <string>
#include <vector>

namespace unit {

struct MainForm {
    // settingsPath: "Uset.sz" in the program's own folder.
    explicit MainForm(std::string settingsPath) : settingsPath(std::move(settingsPath)) {}

    std::string settingsPath;
    bool optSta = false, optSci = false;
    Mode mode = Mode::scientific;
    Converter converter;

    // Load: the stored setting selects the options modesSelectedAtLoad gives, in turn, each
    // running its handler as a click would.
    void Form_Load();
    void optSta_Click() { select(Mode::standard); }
    void optSci_Click() { select(Mode::scientific); }

    // Only the first four quantities can be chosen in standard mode.
    bool quantityEnabled(int index) const { return index < 4 || mode == Mode::scientific; }

    // A quantity button: the factor table filled, and the unit texts for both lists of the
    // conversion window; nothing for an index outside the catalogue.
    std::optional<std::vector<std::string>> cmdUnit_Click(int index);

private:
    void select(Mode chosen);
};

}  // namespace unit
