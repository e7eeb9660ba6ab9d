// The main window's input fields, one row each: the control, how messages name it, its text in
// the window snapshot, the record member that keeps it (whose type is the field's width), the
// text the window opens with, the range and message of its Enter check, its place in the design
// file and its place in the window with its caption. Creating, reading, writing, checking and
// showing a field all loop over this table, so a field is described here and nowhere else.
#pragma once

#include "morvane/engine/design_input.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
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

struct InputField {
    const char* control;               // the window control ("text4")
    const char* label;                 // how a message names the field ("截面高h")
    std::string FormInputs::*formText;  // the field's text in the window snapshot
    RecordMember member;               // where the record keeps it
    const char* initial;               // the text the window opens with; none: the time of opening
    EnterRange range;                  // what the Enter check accepts (numeric fields)
    const char* message;               // the Enter check's message on rejection (numeric fields)
    int filePosition;                  // 0-based position among the items of the design file
    FieldPlace place;                  // where the main window shows it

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
inline constexpr std::array<InputField, 18> kInputFields{{
    // clang-format off
    {"text1", "工程名称", &FormInputs::text1, &InputValues::projectname, "****工程墙(屋)面檁条计算", {}, nullptr, 0,
     {nullptr, 2160, 240, 5535, 375, "Label1", "工程名称：", 600, 360, 1095, 255}},
    {"text2", "工程编号", &FormInputs::text2, &InputValues::projectcode, "20022308", {}, nullptr, 1,
     {nullptr, 2160, 720, 5535, 375, "Label2", "工程编号：", 600, 840, 1095, 255}},
    {"text3", "设计时间", &FormInputs::text3, &InputValues::projecttime, nullptr, {}, nullptr, 2,
     {nullptr, 2160, 1200, 5535, 375, "Label3", "设计时间：", 600, 1320, 1095, 255}},
    {"text4", "截面高h", &FormInputs::text4, &InputValues::h, "250", fields::above(120, 400),
     "输入有误(非数字或者输入值>400或<＝120)，请核对后输入!", 3,
     {"Frame2", 2040, 360, 975, 375, "Label12", "截面高h:", 120, 420, 1860, 255}},
    {"text5", "翼缘宽b", &FormInputs::text5, &InputValues::b, "75", fields::from(40, 150),
     "输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!", 4,
     {"Frame2", 2040, 960, 975, 375, "Label13", "翼缘宽b:", 120, 1020, 1860, 255}},
    {"text6", "自由翼缘a", &FormInputs::text6, &InputValues::a, "20", fields::above(0, 100),
     "输入有误(非数字或者输入值>100或<=0)，请核对后输入!", 5,
     {"Frame2", 2040, 1560, 975, 375, "Label14", "自由翼缘a:", 120, 1620, 1860, 255}},
    {"text7", "檩条板厚t", &FormInputs::text7, &InputValues::t, "2.5", fields::above(0), fields::kPositive, 6,
     {"Frame2", 2040, 2160, 975, 375, "Label15", "檩条板厚t:", 120, 2220, 1860, 255}},
    {"text8", "基本风压值", &FormInputs::text8, &InputValues::kwindload, "0.75", fields::from(0), fields::kNotNegative, 13,
     {"Frame3", 2280, 360, 975, 375, "Label9", "基本风压值:", 120, 420, 2100, 255}},
    {"text9", "风压高度变化系数", &FormInputs::text9, &InputValues::windhigh, "1.0", fields::above(0), fields::kPositive, 14,
     {"Frame3", 2280, 960, 975, 375, "Label10", "风压高度变化系数:", 120, 1020, 2100, 255}},
    {"text10", "风载体型系数", &FormInputs::text10, &InputValues::windstyle, "-1.4", fields::kAnyNumber,
     "输入有误(非数字输入)，请核对后输入!", 15,
     {"Frame3", 2280, 1440, 975, 375, "Label11", "风载体型系数:", 120, 1500, 2100, 255}},
    {"text11", "檩条跨度", &FormInputs::text11, &InputValues::Morvanelength, "7.20", fields::above(0), fields::kPositive, 16,
     {"Frame4", 2040, 1795, 975, 390, "Label18", "檩条跨度:", 120, 1862, 1860, 255}},
    {"text12", "檩条间距", &FormInputs::text12, &InputValues::Morvanebay, "1.50", fields::above(0), fields::kPositive, 17,
     {"Frame4", 2040, 2336, 975, 390, "Label19", "檩条间距:", 120, 2403, 1860, 255}},
    {"text13", "屋面坡度i", &FormInputs::text13, &InputValues::degree, "0.06", fields::above(0), fields::kPositive, 7,
     {"Frame4", 2040, 2880, 975, 390, "Label20", "屋面坡度i:", 120, 2947, 1860, 255}},
    {"Text14", "屋面恒载", &FormInputs::Text14, &InputValues::kdeadload, "0.12", fields::above(0), fields::kPositive, 8,
     {"Frame1", 2040, 360, 975, 375, "Label4", "屋面恒载:", 120, 420, 1860, 255}},
    {"Text15", "屋面活载", &FormInputs::Text15, &InputValues::kliveload, "0.30", fields::above(0), fields::kPositive, 9,
     {"Frame1", 2040, 1038, 975, 375, "Label5", "屋面活载:", 120, 1098, 1860, 255}},
    {"Text16", "雪荷载", &FormInputs::Text16, &InputValues::ksnowload, "0", fields::from(0), fields::kNotNegative, 10,
     {"Frame1", 2040, 1611, 975, 375, "Label6", "雪 荷 载:", 120, 1671, 1860, 255}},
    {"Text17", "积灰荷载", &FormInputs::Text17, &InputValues::kdurtload, "0", fields::from(0), fields::kNotNegative, 11,
     {"Frame1", 2040, 2184, 975, 375, "Label7", "积灰荷载:", 120, 2244, 1860, 255}},
    // The longest caption takes two lines beside its field.
    {"Text18", "施工荷载", &FormInputs::Text18, &InputValues::kshigongload, "1.0", fields::above(0), fields::kPositive, 12,
     {"Frame1", 2040, 2760, 975, 375, "Label8", "  施工荷载: (作用在跨中)", 60, 2700, 1920, 510}},
    // clang-format on
}};

// The field with this control name ("text1" ... "Text18"), or null.
const InputField* findInputField(std::string_view control);

// The field at this place of the design file (0 ... kInputFields.size() - 1).
const InputField& fieldAtFilePosition(int position);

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
