#include "morvane/engine/engine.h"

#include <cfloat>

namespace morvane {
namespace {

// What the user calls each numeric field, for the message of a run that cannot read it.
const char* fieldLabel(NumericField f) {
    switch (f) {
        case NumericField::text4: return "截面高h";
        case NumericField::text5: return "翼缘宽b";
        case NumericField::text6: return "自由翼缘a";
        case NumericField::text7: return "檩条板厚t";
        case NumericField::text8: return "基本风压值";
        case NumericField::text9: return "风压高度变化系数";
        case NumericField::text10: return "风载体型系数";
        case NumericField::text11: return "檩条跨度";
        case NumericField::text12: return "檩条间距";
        case NumericField::text13: return "屋面坡度i";
        case NumericField::Text14: return "屋面恒载";
        case NumericField::Text15: return "屋面活载";
        case NumericField::Text16: return "雪荷载";
        case NumericField::Text17: return "积灰荷载";
        case NumericField::Text18: return "施工荷载";
    }
    return "";
}

struct Range {
    bool is32;           // the field is 32-bit
    bool hasLow;
    double low;
    bool lowIncluded;
    bool hasHigh;
    double high;         // always included
    const char* message;
};

const char* const kPositive = "输入有误(非数字输入或者输入值<=0)，请核对后输入!";
const char* const kNotNegative = "输入有误(非数字输入或者输入值<0)，请核对后输入!";

Range rangeOf(NumericField f) {
    switch (f) {
        case NumericField::text4:
            return {true, true, 120, false, true, 400,
                    "输入有误(非数字或者输入值>400或<＝120)，请核对后输入!"};
        case NumericField::text5:
            return {true, true, 40, true, true, 150,
                    "输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!"};
        case NumericField::text6:
            return {true, true, 0, false, true, 100, "输入有误(非数字或者输入值>100或<=0)，请核对后输入!"};
        case NumericField::text7: return {true, true, 0, false, false, 0, kPositive};
        case NumericField::text8: return {false, true, 0, true, false, 0, kNotNegative};
        case NumericField::text9: return {true, true, 0, false, false, 0, kPositive};
        case NumericField::text10: return {false, false, 0, false, false, 0, "输入有误(非数字输入)，请核对后输入!"};
        case NumericField::text11: return {true, true, 0, false, false, 0, kPositive};
        case NumericField::text12: return {false, true, 0, false, false, 0, kPositive};
        case NumericField::text13: return {true, true, 0, false, false, 0, kPositive};
        case NumericField::Text14: return {false, true, 0, false, false, 0, kPositive};
        case NumericField::Text15: return {false, true, 0, false, false, 0, kPositive};
        case NumericField::Text16: return {false, true, 0, true, false, 0, kNotNegative};
        case NumericField::Text17: return {false, true, 0, true, false, 0, kNotNegative};
        case NumericField::Text18: return {false, true, 0, false, false, 0, kPositive};
    }
    return {};
}

bool inRange(const Range& r, double v) {
    if (r.hasLow && (r.lowIncluded ? v < r.low : v <= r.low)) return false;
    if (r.hasHigh && v > r.high) return false;
    return true;
}

constexpr const char* kNames[] = {"text4",  "text5",  "text6",  "text7",  "text8",
                                  "text9",  "text10", "text11", "text12", "text13",
                                  "Text14", "Text15", "Text16", "Text17", "Text18"};

bool fitsFloat(double v) { return v >= -double(FLT_MAX) && v <= double(FLT_MAX); }

}  // namespace

FormInputs FormInputs::defaults(std::string now) {
    return FormInputs{.text1 = "****工程墙(屋)面檁条计算",
                      .text2 = "20022308",
                      .text3 = std::move(now),
                      .text4 = "250",
                      .text5 = "75",
                      .text6 = "20",
                      .text7 = "2.5",
                      .text8 = "0.75",
                      .text9 = "1.0",
                      .text10 = "-1.4",
                      .text11 = "7.20",
                      .text12 = "1.50",
                      .text13 = "0.06",
                      .Text14 = "0.12",
                      .Text15 = "0.30",
                      .Text16 = "0",
                      .Text17 = "0",
                      .Text18 = "1.0"};
}

std::optional<NumericField> numericFieldByName(std::string_view name) {
    for (int i = 0; i < 15; ++i)
        if (name == kNames[i]) return static_cast<NumericField>(i);
    return std::nullopt;
}

const char* controlName(NumericField field) { return kNames[static_cast<int>(field)]; }

std::optional<double> numberAsWhole(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;
    common::NumberReading r = common::readLeadingNumber(t);
    if (!r.found || r.overflow || r.end != t.size()) return std::nullopt;
    return r.value;
}

EnterVerdict enterCheck(NumericField field, std::string_view text) {
    Range r = rangeOf(field);
    std::optional<double> v = numberAsWhole(text);
    bool ok = v && inRange(r, *v);
    // A 32-bit field must hold the number too: no overflow to infinity, and the value it
    // keeps must still lie in the range (1e-50 is above 0, its 32-bit form is not).
    if (ok && r.is32) ok = fitsFloat(*v) && inRange(r, static_cast<float>(*v));
    if (ok) return {true, {}};
    return {false, r.message};
}

void DesignEngine::digitalinput() {
    const FormInputs f = host.controls();
    unreadable_.clear();
    auto note = [&](NumericField field) {
        if (!unreadable_.empty()) unreadable_ += "、";
        unreadable_ += fieldLabel(field);
    };
    // The leading number of a text; an overflowing one reads as 0 and is noted, so that the
    // run can stop instead of computing with a value nobody typed.
    auto read64 = [&](const std::string& text, NumericField field) -> double {
        common::NumberReading r = common::readLeadingNumber(text);
        if (r.overflow) note(field);
        return r.overflow ? 0.0 : r.value;
    };
    auto read32 = [&](const std::string& text, NumericField field) -> float {
        double v = read64(text, field);
        if (!fitsFloat(v)) {
            note(field);
            return 0.0f;
        }
        return static_cast<float>(v);
    };

    in.projectname = f.text1;
    in.projectcode = f.text2;
    in.projecttime = f.text3;
    in.h = read32(f.text4, NumericField::text4);
    in.b = read32(f.text5, NumericField::text5);
    in.a = read32(f.text6, NumericField::text6);
    in.t = read32(f.text7, NumericField::text7);
    in.kwindload = read64(f.text8, NumericField::text8);
    in.windhigh = read32(f.text9, NumericField::text9);
    in.windstyle = read64(f.text10, NumericField::text10);
    in.Morvanelength = read32(f.text11, NumericField::text11);
    in.Morvanebay = read64(f.text12, NumericField::text12);
    in.degree = read32(f.text13, NumericField::text13);
    in.kdeadload = read64(f.Text14, NumericField::Text14);
    in.kliveload = read64(f.Text15, NumericField::Text15);
    in.ksnowload = read64(f.Text16, NumericField::Text16);
    in.kdurtload = read64(f.Text17, NumericField::Text17);
    in.kshigongload = read64(f.Text18, NumericField::Text18);

    if (f.Combo1 == 0) {
        in.steelfy = 215;
        in.steelfv = 125;
    } else if (f.Combo1 == 1) {
        in.steelfy = 315;
        in.steelfv = 185;
    } else {
        in.errstr = "请输入钢材型号!";
    }
    if (f.Combo2 < 0 || f.Combo2 > 2) in.errstr = "请输入挠度限值!";
    if (f.Combo3 >= 0 && f.Combo3 <= 2) {
        in.latiaonum = static_cast<std::int16_t>(f.Combo3);
    } else {
        in.errstr = "请输入拉条数量!";
    }
}

void DesignEngine::setLabout(const std::string& text) {
    labout_ = text;
    host.setLabout(labout_);
}

void DesignEngine::appendLabout(const std::string& text) {
    labout_ += text;
    host.setLabout(labout_);
}

}  // namespace morvane
