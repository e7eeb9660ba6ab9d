// Excavation of a rectangular foundation pit with sloped sides: total, wet-soil and dry-soil
// volumes, recomputed on every change of an input.
#pragma once

#include "site/field.h"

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

// The volumes' fixed decimals.
inline constexpr int kResultDecimals = 3;

// The window's controls. A box is Texti, text[i] of the form; a list is Combo1 or Combo2 (box 1
// or 2). The slopes come from the soil class and the method, or are typed: k1 (Text5) and k2
// (Text7) along the length, k3 (Text6) and k4 (Text8) along the width.
inline constexpr std::array<site::Field, 13> kFields = {
    site::input("Text1", "挖土深度", 1), site::input("Text2", "湿土深度", 2).optional(),
    site::input("Text3", "坑底长度", 3), site::input("Text4", "坑底宽度", 4),
    site::choice("Combo1", "土壤类别", 1).in(site::Way::first),
    site::choice("Combo2", "施工方法", 2).in(site::Way::first),
    site::input("Text5", "", 5).in(site::Way::second, kCoefficientPlaceholder),
    site::input("Text6", "", 6).in(site::Way::second, kCoefficientPlaceholder),
    site::input("Text7", "", 7).in(site::Way::second, kCoefficientPlaceholder),
    site::input("Text8", "", 8).in(site::Way::second, kCoefficientPlaceholder),
    site::result("Text9", "土方体积", 9), site::result("Text10", "湿土体积", 10),
    site::result("Text11", "干土体积", 11),
};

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

    // The list a field's box names (1: Combo1, 2: Combo2): its entries, its chosen position, and
    // the handler of a click on it.
    const std::vector<std::string>& listItems(int box) const { return box == 1 ? Combo1Items : Combo2Items; }
    int& listChoice(int box) { return box == 1 ? Combo1 : Combo2; }
    void onListClick(int box) { box == 1 ? onCombo1Click() : onCombo2Click(); }

    void slopeLookup();
    void recalculate();
};

}  // namespace dexling
