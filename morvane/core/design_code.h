// The design codes a purlin is designed to, one row each with every name the program gives it
// (the main window's option, the design file's code text, the code among the JSON inputs) and
// the run that designs to it. The window, the design file, the tools and the benchmarks all
// start a code through its row and never ask which one it is: a new code is a folder of its own
// (its run declared below) and a row here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane {

struct DesignRecord;
struct FormInputs;
struct RunOutcome;
class Host;

// A code's design run: the inputs read from the snapshot into the record, then the design.
using CodeRun = RunOutcome (*)(DesignRecord& record, const FormInputs& form, Host& host);

// The runs of the codes' folders (each defined in its own folder).
namespace cecs_gbj {
RunOutcome run(DesignRecord& record, const FormInputs& form, Host& host);
}
namespace gbt50018 {
RunOutcome runDesign(DesignRecord& record, const FormInputs& form, Host& host);
}

enum class DesignCode { cecs102, gbj18, gbt50018 };

struct DesignCodeRow {
    DesignCode code;
    const char* control;   // the main window's option in the frame Frame5 ("Optcode1")
    const char* caption;   // the option's caption
    const char* fileText;  // the design code among the codes of the design file's third line
    const char* jsonCode;  // `code` among the inputs of morvane-report --json
    // The run asks for the web's effective width-to-thickness ratio (a prompt a person answers).
    bool asksWebRatio;
    int x, y, width, height;  // the option's rectangle in Frame5, twips
    CodeRun run;
};

inline constexpr std::array<DesignCodeRow, 3> kDesignCodes{{
    // clang-format off
    {DesignCode::cecs102, "Optcode1", "规程CECS102:98", "门式钢架轻型房屋钢结构技术规程CECS102:98", "CECS102:98", false,
     120, 360, 1815, 255, &cecs_gbj::run},
    {DesignCode::gbj18, "Optcode2", "规范GBJ18-87", "冷弯薄壁型钢结构技术规范GBJ18-87", "GBJ18-87", true,
     1920, 360, 1575, 255, &cecs_gbj::run},
    // The frame grows to the right for it: below the row the wind frame begins at once.
    {DesignCode::gbt50018, "Optcode3", "标准GB/T50018-2025", "冷弯型钢结构技术标准GB/T50018-2025", "GB/T50018-2025", false,
     3600, 360, 2415, 255, &gbt50018::runDesign},
    // clang-format on
}};

constexpr std::size_t indexOf(DesignCode code) { return static_cast<std::size_t>(code); }
constexpr const DesignCodeRow& designCode(DesignCode code) { return kDesignCodes[indexOf(code)]; }

// The code a design file names by its code text, or null for a text no code has.
constexpr const DesignCodeRow* designCodeOfFile(std::string_view fileText) {
    for (const DesignCodeRow& row : kDesignCodes)
        if (fileText == row.fileText) return &row;
    return nullptr;
}

static_assert([] {
    for (std::size_t i = 0; i < kDesignCodes.size(); ++i)
        if (indexOf(kDesignCodes[i].code) != i) return false;
    return true;
}(), "kDesignCodes is in the order of DesignCode");

}  // namespace morvane
