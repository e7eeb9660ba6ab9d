// The main window's input fields, one row each: the control, how messages name it, what it is to
// the rest of the program (its role), its name in JSON, the record member that keeps it (whose
// type is the field's width), the text the window opens with, the range and message of its Enter
// check, its place in the design file, its place in the window with its caption, and its tooltip.
// Creating, reading, writing, checking and showing a field all loop over this table, and the
// window's snapshot holds the fields' texts in its order, so a field is described here and
// nowhere else: a new field is a row here and its use in the calculation.
#pragma once

#include "morvane/core/design_code.h"
#include "morvane/core/design_input.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {

// A value stored as 32-bit, or nothing when it lies beyond the 32-bit range (where the cast
// would give infinity).
std::optional<float> toFloat(double value);

enum class FieldWidth { text, bits32, bits64 };

// The record member of a field. The member's declared type decides the width.
struct RecordMember {
    constexpr RecordMember(std::string InputValues::*m) : text(m) {}
    constexpr RecordMember(float InputValues::*m) : bits32(m) {}
    constexpr RecordMember(double InputValues::*m) : bits64(m) {}
    constexpr FieldWidth width() const {
        return text ? FieldWidth::text : bits32 ? FieldWidth::bits32 : FieldWidth::bits64;
    }
    std::string InputValues::*text = nullptr;
    float InputValues::*bits32 = nullptr;
    double InputValues::*bits64 = nullptr;
};

// The values an Enter check accepts: above `low` (or from it, when `lowIncluded`) up to and
// including `high`.
struct EnterRange {
    double low = -std::numeric_limits<double>::infinity();
    bool lowIncluded = true;
    double high = std::numeric_limits<double>::infinity();
    constexpr bool holds(double v) const { return (lowIncluded ? v >= low : v > low) && v <= high; }
};

// Where the main window shows a field: its rectangle in twips inside its frame (inside the
// window itself when `frame` is null), and the caption label to its left.
struct FieldPlace {
    const char* frame;
    int x, y, width, height;
    const char* captionName;
    const char* caption;
    int captionX, captionY, captionWidth, captionHeight;
};

// What a field is to the rest of the program. A role of its own names one field (the drawings,
// the selection and the files find the section's dimensions by it); a group role is shared by
// the fields of one kind.
enum class FieldRole {
    projectName, projectCode, designTime,  // the project's texts
    h, b, a, t,                            // the section's dimensions, mm
    wind,                                  // the wind pressure and its two factors
    geometry,                              // span, spacing and slope
    load,                                  // the roof loads
};
constexpr bool isGroupRole(FieldRole r) { return r >= FieldRole::wind; }

// The section's dimensions in the order the drawings, the section table and the selection take
// them.
inline constexpr std::array<FieldRole, 4> kSectionRoles{FieldRole::h, FieldRole::b, FieldRole::a, FieldRole::t};
constexpr bool isSectionDimension(FieldRole r) {
    return r == FieldRole::h || r == FieldRole::b || r == FieldRole::a || r == FieldRole::t;
}

struct InputField {
    const char* control;               // the window control ("text4")
    const char* label;                 // how a message names the field ("截面高h")
    FieldRole role;                    // what it is to the rest of the program
    const char* jsonKey;               // its name among the inputs of morvane-report --json ("h")
    RecordMember member;               // where the record keeps it
    const char* initial;               // the text the window opens with; none: the time of opening
    EnterRange range;                  // what the Enter check accepts (numeric fields)
    const char* message;               // the Enter check's message on rejection (numeric fields)
    int filePosition;                  // 0-based position among the items of the design file
    FieldPlace place;                  // where the main window shows it
    const char* tip = nullptr;         // the tooltip the window gives it, if any

    constexpr bool numeric() const { return member.width() != FieldWidth::text; }

    // `value` as the field keeps it (a 32-bit field rounds it to 32 bits), or nothing when the
    // field's width cannot hold it.
    std::optional<double> narrow(double value) const;
    // The leading number of `text` as the field keeps it; nothing when it overflows 64 bits or
    // does not fit the field's width.
    std::optional<double> leading(std::string_view text) const;

    // Stores into the record member: a number in the field's width, a text as it is.
    void store(InputValues& record, double value) const;
    void store(InputValues& record, const std::string& text) const;
    // The record's value widened to 64 bits (numeric fields).
    double value(const InputValues& record) const;
    // The record's value as the window shows it: a text as it is, a number by the
    // number-to-text rule of the field's width.
    std::string shown(const InputValues& record) const;
};

namespace fields {

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr EnterRange above(double low, double high = kNoLimit) { return {low, false, high}; }
constexpr EnterRange from(double low, double high = kNoLimit) { return {low, true, high}; }
inline constexpr EnterRange kAnyNumber{};

inline constexpr const char* kPositive = "输入有误(非数字输入或者输入值<=0)，请核对后输入!";
inline constexpr const char* kNotNegative = "输入有误(非数字输入或者输入值<0)，请核对后输入!";

}  // namespace fields

// In the window's order: the order digitalinput reads them in and the order an accepted Enter
// moves the focus along (after Text18 it goes to the run command).
inline constexpr auto kInputFields = std::to_array<InputField>({
    // clang-format off
    {"text1", "工程名称", FieldRole::projectName, "project_name", &InputValues::projectname, "****工程墙(屋)面檁条计算", {}, nullptr, 0,
     {nullptr, 2160, 240, 5535, 375, "Label1", "工程名称：", 600, 360, 1095, 255}},
    {"text2", "工程编号", FieldRole::projectCode, "project_code", &InputValues::projectcode, "20022308", {}, nullptr, 1,
     {nullptr, 2160, 720, 5535, 375, "Label2", "工程编号：", 600, 840, 1095, 255}},
    {"text3", "设计时间", FieldRole::designTime, "design_time", &InputValues::projecttime, nullptr, {}, nullptr, 2,
     {nullptr, 2160, 1200, 5535, 375, "Label3", "设计时间：", 600, 1320, 1095, 255}},
    {"text4", "截面高h", FieldRole::h, "h", &InputValues::h, "250", fields::above(120, 400),
     "输入有误(非数字或者输入值>400或<＝120)，请核对后输入!", 3,
     {"Frame2", 2040, 360, 975, 375, "Label12", "截面高h:", 120, 420, 1860, 255}},
    {"text5", "翼缘宽b", FieldRole::b, "b", &InputValues::b, "75", fields::from(40, 150),
     "输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!", 4,
     {"Frame2", 2040, 960, 975, 375, "Label13", "翼缘宽b:", 120, 1020, 1860, 255}},
    {"text6", "自由翼缘a", FieldRole::a, "a", &InputValues::a, "20", fields::above(0, 100),
     "输入有误(非数字或者输入值>100或<=0)，请核对后输入!", 5,
     {"Frame2", 2040, 1560, 975, 375, "Label14", "自由翼缘a:", 120, 1620, 1860, 255}},
    {"text7", "檩条板厚t", FieldRole::t, "t", &InputValues::t, "2.5", fields::above(0), fields::kPositive, 6,
     {"Frame2", 2040, 2160, 975, 375, "Label15", "檩条板厚t:", 120, 2220, 1860, 255}},
    {"text8", "基本风压值", FieldRole::wind, "wind_pressure", &InputValues::kwindload, "0.75", fields::from(0), fields::kNotNegative, 13,
     {"Frame3", 2280, 360, 975, 375, "Label9", "基本风压值:", 120, 420, 2100, 255}},
    {"text9", "风压高度变化系数", FieldRole::wind, "wind_height_factor", &InputValues::windhigh, "1.0", fields::above(0), fields::kPositive, 14,
     {"Frame3", 2280, 960, 975, 375, "Label10", "风压高度变化系数:", 120, 1020, 2100, 255}},
    {"text10", "风载体型系数", FieldRole::wind, "wind_shape_factor", &InputValues::windstyle, "-1.4", fields::kAnyNumber,
     "输入有误(非数字输入)，请核对后输入!", 15,
     {"Frame3", 2280, 1440, 975, 375, "Label11", "风载体型系数:", 120, 1500, 2100, 255}},
    {"text11", "檩条跨度", FieldRole::geometry, "span", &InputValues::Morvanelength, "7.20", fields::above(0), fields::kPositive, 16,
     {"Frame4", 2040, 1795, 975, 390, "Label18", "檩条跨度:", 120, 1862, 1860, 255}},
    {"text12", "檩条间距", FieldRole::geometry, "spacing", &InputValues::Morvanebay, "1.50", fields::above(0), fields::kPositive, 17,
     {"Frame4", 2040, 2336, 975, 390, "Label19", "檩条间距:", 120, 2403, 1860, 255}},
    {"text13", "屋面坡度i", FieldRole::geometry, "slope", &InputValues::degree, "0.06", fields::above(0), fields::kPositive, 7,
     {"Frame4", 2040, 2880, 975, 390, "Label20", "屋面坡度i:", 120, 2947, 1860, 255}, "坡度i取值为斜面高度除以斜面水平长"},
    {"Text14", "屋面恒载", FieldRole::load, "dead_load", &InputValues::kdeadload, "0.12", fields::above(0), fields::kPositive, 8,
     {"Frame1", 2040, 360, 975, 375, "Label4", "屋面恒载:", 120, 420, 1860, 255}},
    {"Text15", "屋面活载", FieldRole::load, "live_load", &InputValues::kliveload, "0.30", fields::above(0), fields::kPositive, 9,
     {"Frame1", 2040, 1038, 975, 375, "Label5", "屋面活载:", 120, 1098, 1860, 255}},
    {"Text16", "雪荷载", FieldRole::load, "snow_load", &InputValues::ksnowload, "0", fields::from(0), fields::kNotNegative, 10,
     {"Frame1", 2040, 1611, 975, 375, "Label6", "雪 荷 载:", 120, 1671, 1860, 255}},
    {"Text17", "积灰荷载", FieldRole::load, "dust_load", &InputValues::kdurtload, "0", fields::from(0), fields::kNotNegative, 11,
     {"Frame1", 2040, 2184, 975, 375, "Label7", "积灰荷载:", 120, 2244, 1860, 255}},
    // The longest caption takes two lines beside its field.
    {"Text18", "施工荷载", FieldRole::load, "construction_load", &InputValues::kshigongload, "1.0", fields::above(0), fields::kPositive, 12,
     {"Frame1", 2040, 2760, 975, 375, "Label8", "  施工荷载: (作用在跨中)", 60, 2700, 1920, 510}},
    // clang-format on
});

inline constexpr std::size_t kFieldCount = kInputFields.size();

// The place in kInputFields of the one field with a role of its own. A group role, or a role no
// field or more than one field has, is refused (in a constant expression: it does not compile).
constexpr std::size_t fieldIndex(FieldRole role) {
    std::size_t found = kFieldCount;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (kInputFields[i].role != role) continue;
        if (found != kFieldCount) throw std::logic_error("more than one field has this role");
        found = i;
    }
    if (isGroupRole(role) || found == kFieldCount) throw std::logic_error("no field has this role of its own");
    return found;
}

// The places of the section's fields h, b, a and t (kSectionRoles) in kInputFields.
inline constexpr std::array<std::size_t, 4> kSectionFields{fieldIndex(FieldRole::h), fieldIndex(FieldRole::b),
                                                           fieldIndex(FieldRole::a), fieldIndex(FieldRole::t)};

// The place of `field` (a row of kInputFields) in the table.
inline std::size_t indexOf(const InputField& field) { return static_cast<std::size_t>(&field - kInputFields.data()); }

// The field that keeps this record member (how messages name a value by its field's label).
template <class T>
constexpr const InputField& fieldOf(T InputValues::*member) {
    for (const InputField& f : kInputFields)
        if (RecordMember(member).text == f.member.text && RecordMember(member).bits32 == f.member.bits32 &&
            RecordMember(member).bits64 == f.member.bits64)
            return f;
    throw std::logic_error("no field keeps this member");
}

// The field with this control name ("text1" ... "Text18"), or null.
const InputField* findInputField(std::string_view control);

// The field at this place of the design file (0 ... kInputFields.size() - 1).
const InputField& fieldAtFilePosition(int position);

// ---- what the window holds: the snapshot a run or a save starts from ----

// The texts of the input fields, the chosen positions of the three lists (-1 = no choice), the
// chosen design code and Check1.
struct FormInputs {
    std::array<std::string, kFieldCount> texts;  // each field's text, at its place in kInputFields
    int Combo1 = -1;  // steel grade: 0 "Q235", 1 "Q345"
    int Combo2 = -1;  // deflection limit: 0 "1/150", 1 "1/240", 2 "1/360"
    int Combo3 = -1;  // sag rods: 0 "0", 1 "1", 2 "2"
    DesignCode code = DesignCode::cecs102;  // the option chosen in Frame5 (kDesignCodes)
    bool Check1 = false;   // "屋面板能阻止檩条侧向失稳"

    std::string& text(const InputField& field) { return texts[indexOf(field)]; }
    const std::string& text(const InputField& field) const { return texts[indexOf(field)]; }
    // The field of a role of its own (see fieldIndex).
    std::string& text(FieldRole role) { return texts[fieldIndex(role)]; }
    const std::string& text(FieldRole role) const { return texts[fieldIndex(role)]; }

    // What the main window opens with: the fields' initial texts (`now` in the design time), lists
    // without a choice, the first code (CECS102:98) chosen, Check1 cleared.
    static FormInputs defaults(std::string now);
};

// ---- the lists, the code options and the check box ----

// The steel list: what the window shows, what the design file writes, and the design strengths
// (MPa) the two older codes judge by; GB/T 50018-2025 takes its own from the grade.
struct SteelGrade {
    const char* shown;
    const char* fileText;
    std::int16_t f;
    float fv;
};
inline constexpr std::array<SteelGrade, 2> kSteelGrades{{{"Q235", "A3", 215, 125}, {"Q345", "16Mn", 315, 185}}};

// The deflection-limit list: the limit L/denominator, written as shown.
struct DeflectionLimit {
    const char* shown;
    int denominator;
};
inline constexpr std::array<DeflectionLimit, 3> kDeflectionLimits{{{"1/150", 150}, {"1/240", 240}, {"1/360", 360}}};

// The sag-rod list: the number of rods is the entry's place; written as shown.
inline constexpr std::array<const char*, 3> kSagRods{"0", "1", "2"};

// A list of the window, one row each in the window's order: its control and caption, where it
// stands, the message when nothing is chosen, its key among the JSON inputs, its place among the
// codes of the design file's third line, and the window's choice in the snapshot.
struct ListField {
    const char* control;
    FieldPlace place;  // in the window's twips; the caption at the list's height
    const char* missing;
    const char* jsonKey;
    int codePosition;
    int FormInputs::*choice;
    std::size_t count;  // entries
    // The entry's text as the list shows it and as the design file writes it.
    const char* shown(int k) const;
    const char* fileText(int k) const;
};

// The design code's options and the check box among the design file's codes and the JSON inputs.
inline constexpr int kCodeCodePosition = 3;
inline constexpr const char* kCodeJsonKey = "code";
struct CheckField {
    const char* control;
    const char* caption;
    int x, y, width, height;  // in the window, twips
    const char* jsonKey;
    int codePosition;
    const char* checkedText;    // in the design file
    const char* uncheckedText;
};
inline constexpr CheckField kRoofRestraint{"Check1", "屋面板能阻止檩条侧向失稳", 8040, 1320, 2895, 255,
                                           "roof_restrains_purlin", 4, "屋面板能阻止檩条的侧向失稳",
                                           "屋面板不能阻止檩条的侧向失稳"};

inline constexpr std::array<ListField, 3> kListFields{{
    // clang-format off
    {"Combo1", {"Frame4", 2040, 345, 975, 360, "Label16", "钢材型号:", 120, 397, 1860, 255}, "请输入钢材型号!", "steel", 0,
     &FormInputs::Combo1, kSteelGrades.size()},
    {"Combo2", {"Frame4", 2040, 840, 975, 360, "Label17", "挠度限值:", 120, 892, 1860, 255}, "请输入挠度限值!", "deflection_limit", 1,
     &FormInputs::Combo2, kDeflectionLimits.size()},
    {"Combo3", {"Frame4", 2040, 1320, 975, 360, "Label22", "拉条数量", 120, 1372, 1860, 255}, "请输入拉条数量!", "sag_rods", 2,
     &FormInputs::Combo3, kSagRods.size()},
    // clang-format on
}};
inline constexpr const ListField& kSteelList = kListFields[0];
inline constexpr const ListField& kDeflectionList = kListFields[1];
inline constexpr const ListField& kSagRodList = kListFields[2];

// The list's choice in the snapshot, or -1 when there is none it offers.
inline int chosen(const ListField& list, const FormInputs& form) {
    const int k = form.*list.choice;
    return k >= 0 && k < static_cast<int>(list.count) ? k : -1;
}

// The section's texts h, b, a and t, as the drawings read them.
std::array<std::string, 4> sectionTexts(const FormInputs& form);

// Copies the field's text from the snapshot into the record: a text as typed, a number by the
// leading-number rule in the field's width. A number the width cannot hold is stored as 0 and
// makes the result false.
bool copyField(const InputField& field, const FormInputs& form, InputValues& record);

// ---- the Enter check of a numeric field ----

struct EnterVerdict {
    bool accepted = false;
    std::string message;  // the field's message on rejection, empty on acceptance
};

// Title of every Enter-check message box (OK button, no icon).
inline constexpr const char* kEnterCheckTitle = "输入数据检查";

// Accepts the text when it is a number as a whole whose leading number is that same value (a
// run reads the field by its leading number, so "1,500", which leads with 1, is refused), lying
// in the field's range both as typed and as the field's width keeps it.
EnterVerdict enterCheck(const InputField& field, std::string_view text);

}  // namespace morvane
