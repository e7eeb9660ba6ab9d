// The design file ("*.in"): three lines in the classic Basic write form, GBK, CR LF. The first
// two lines hold the input fields, each at the place the field table gives it (8 items, then
// 10); the third holds the five codes of the lists and options. Saving never leaves a
// half-written file behind, and a file that cannot be read whole changes nothing.
#pragma once

#include "morvane/core/design_input.h"
#include "morvane/core/input_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Title of the boxes of saving and opening (the program's title; OK button, no icon).
inline constexpr const char* kAppTitle = "Morvane";

// What a design file holds: the input fields and the five codes of the lists, the design code
// and the check box, each at its codePosition (input_fields.h, design_code.h).
struct DesignFile {
    InputValues values;
    std::array<std::string, 5> codes;  // steel, deflection, sag rods, design code, restraint
};

// The start of a save: copies the controls into the record (texts as typed, numbers by the
// leading-number rule) and checks the lists (first missing one wins). On a missing list the
// message is returned (show it with title kAppTitle; errstr is left empty) and nothing is
// to be written; otherwise `out` holds what to write.
std::string prepareSave(DesignRecord& record, const FormInputs& form, DesignFile& out);

// The file name a save proposes: text1 without a leading "****".
std::string proposedFileName(std::string_view text1);

struct FileOutcome {
    bool ok = false;
    std::string message;  // why it failed, for a message box (title kAppTitle)
};

// The file's bytes (GBK, CR LF), or the message that refuses it: a text field holding a
// double quote, or a character that GBK cannot hold.
FileOutcome designFileBytes(const DesignFile& file, std::string& bytes);

// Writes the file through the suite's one file writer (common/atomic_file.h): a failure, a
// full disk or a read-only target leaves an existing file as it was, and the message says why.
FileOutcome writeDesignFile(const std::string& path, const DesignFile& file);

struct ReadOutcome {
    std::optional<DesignFile> file;  // the whole file, or nothing
    std::string message;             // why it could not be read
};

// Parses the bytes of a design file (classic Basic input: commas across lines, quoted fields,
// CR LF or LF). All 23 items or nothing; a number must be one as a whole, and the value its
// leading number gives, as the window's Enter check requires.
ReadOutcome parseDesignFile(std::string_view bytes);
ReadOutcome readDesignFile(const std::string& path);

// Opening a file that was read whole: the record takes its values, the controls their texts
// (numbers by the number-to-text rule of their width) and the list, option and check settings
// the codes name; unknown codes leave `form`'s list choices and design code unchanged.
void applyDesignFile(const DesignFile& file, DesignRecord& record, FormInputs& form);

}  // namespace morvane
