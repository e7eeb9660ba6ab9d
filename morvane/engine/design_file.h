// The design file ("*.in"): three lines in the classic Basic write form, GBK, CR LF.
//   line 1: projectname, projectcode, projecttime, h, b, a, t, degree
//   line 2: kdeadload, kliveload, ksnowload, kdurtload, kshigongload, kwindload, windhigh,
//           windstyle, Morvanelength, Morvanebay
//   line 3: steel code, deflection code, sag-rod code, design-code name, restraint text
// Saving never leaves a half-written file behind, and a file that cannot be read whole
// changes nothing.
#pragma once

#include "morvane/engine/design_input.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Title of the save-step message boxes (the program's title; OK button, no icon).
inline constexpr const char* kAppTitle = "Morvane";

// Line-3 codes.
inline constexpr std::array<const char*, 2> kSteelCodes{"A3", "16Mn"};
inline constexpr const char* kCodeName1 = "门式钢架轻型房屋钢结构技术规程CECS102:98";
inline constexpr const char* kCodeName2 = "冷弯薄壁型钢结构技术规范GBJ18-87";
inline constexpr const char* kRestrained = "屋面板能阻止檩条的侧向失稳";
inline constexpr const char* kNotRestrained = "屋面板不能阻止檩条的侧向失稳";

// The 23 fields of a design file, in file order.
struct DesignFile {
    std::string projectname, projectcode, projecttime;
    float h = 0, b = 0, a = 0, t = 0, degree = 0;
    double kdeadload = 0, kliveload = 0, ksnowload = 0, kdurtload = 0, kshigongload = 0;
    double kwindload = 0;
    float windhigh = 0;
    double windstyle = 0;
    float Morvanelength = 0;
    double Morvanebay = 0;
    std::array<std::string, 5> codes;  // steel, deflection, sag rods, design code, restraint
};

// Save steps 1 and 2: copies the controls into the record (texts as typed, numbers by the
// leading-number rule) and checks the lists (first missing one wins). On a missing list the
// message is returned (show it with title kAppTitle; errstr is left empty) and nothing is
// to be written; otherwise `out` holds what to write.
std::string prepareSave(DesignInput& record, const FormInputs& form, bool optcode1, bool check1,
                        DesignFile& out);

// Save step 3: the proposed file name (text1 without a leading "****").
std::string proposedFileName(std::string_view text1);

struct FileOutcome {
    bool ok = false;
    std::string message;  // why it failed, for a message box (title kAppTitle)
};

// The file's bytes (GBK, CR LF), or the message that refuses it: a text field holding a
// double quote, or a character that GBK cannot hold.
FileOutcome designFileBytes(const DesignFile& file, std::string& bytes);

// Writes the file: to a temporary file beside it, then renamed over the target, so that a
// failure leaves an existing file as it was.
FileOutcome writeDesignFile(const std::string& path, const DesignFile& file);

struct ReadOutcome {
    std::optional<DesignFile> file;  // the whole file, or nothing
    std::string message;             // why it could not be read
};

// Parses the bytes of a design file (classic Basic input: commas across lines, quoted fields,
// CR LF or LF). All 23 fields or nothing.
ReadOutcome parseDesignFile(std::string_view bytes);
ReadOutcome readDesignFile(const std::string& path);

// Open steps 3 to 8: the record takes the 23 values, the controls their texts (numbers by the
// number-to-text rule of their width) and the list/option/check settings the codes name;
// unknown codes leave `form`'s choices and `optcode1` unchanged.
void applyDesignFile(const DesignFile& file, DesignInput& record, FormInputs& form, bool& optcode1,
                     bool& check1);

}  // namespace morvane
