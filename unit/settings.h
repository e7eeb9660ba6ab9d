// The window mode kept in "Uset.sz": one 16-bit signed little-endian value, -1 for the
// standard mode and 0 for the scientific mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace unit {

enum class Mode { standard, scientific };

inline constexpr const char* kSettingsFileName = "Uset.sz";

constexpr std::int16_t settingOf(Mode m) { return m == Mode::standard ? -1 : 0; }
// The outer window height of each mode, in twips.
constexpr int windowHeightTwips(Mode m) { return m == Mode::standard ? 2040 : 6030; }

// 0 when the file is missing, shorter than two bytes or unreadable.
std::int16_t readModeSetting(const std::string& path);

// Puts the two bytes at offset 0, creating the file when missing, through the suite's one file
// writer: the old file stays whole unless the new one is. False on any error, a read-only or
// unreadable file included (callers ignore it: the mode applies all the same).
bool writeModeSetting(const std::string& path, std::int16_t value);

// The mode options selected at load, in the order their handlers run: standard when the value
// is nonzero, then scientific when its complement is nonzero. -1 gives standard only, 0
// scientific only, any other value both (ending scientific).
std::vector<Mode> modesSelectedAtLoad(std::int16_t setting);

}  // namespace unit
