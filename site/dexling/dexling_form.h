// Excavation of a rectangular foundation pit with sloped sides: total, wet-soil and dry-soil
// volumes, recomputed on every change of an input.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace dexling {

// Volume of the pit of depth H over a bottom a x b whose sides slope by k1, k2 (along the
// length) and k3, k4 (along the width).
double VJK(double H, double a, double b, double k1, double k2, double k3, double k4);

// One row of the budget-quota slope table: up to the start depth no slope is needed.
struct SlopeRow {
    const char* soilClass;
    double startDepth;
    float coefficient[3];  // by construction method
};
extern const std::array<SlopeRow, 4> kSlopeTable;
extern const std::array<const char*, 3> kMethods;

inline constexpr const char* kCoefficientPlaceholder = "放坡系数";

// The captions of the labels beside Text1..Text4 and Text9..Text11 ("" for the coefficient
// boxes, which have none), and beside the two lists.
inline constexpr std::array<const char*, 12> kLabels = {
    "", "挖土深度", "湿土深度", "坑底长度", "坑底宽度", "", "", "", "", "土方体积", "湿土体积", "干土体积",
};
inline constexpr const char* kCombo1Label = "土壤类别";
inline constexpr const char* kCombo2Label = "施工方法";

// The window's texts, list choices and option states. text[i] is the text of Texti (1..11).
struct DexlingForm {
    std::array<std::string, 12> text{};
    bool Option1 = false;
    bool Option2 = false;
    std::vector<std::string> Combo1Items, Combo2Items;
    int Combo1 = -1;  // chosen position, -1 for none
    int Combo2 = -1;
    bool listsEnabled = true;
    bool coefficientsReadOnly = false;

    DexlingForm();

    // Start-up: Option1 selected, the lists filled and their first entries chosen.
    void onLoad();
    // Texti changed (by the user or by the program), i = 1..11.
    void onTextChanged(int i);
    void onCombo1Click();
    void onCombo2Click();
    void onOption1Click();
    void onOption2Click();
    // Whether Texti selects its whole text when it gets the focus.
    bool selectsAllOnFocus(int i) const;

    void slopeLookup();
    void recalculate();
};

}  // namespace dexling
