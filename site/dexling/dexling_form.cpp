#include "site/dexling/dexling_form.h"

#include "common/numtext.h"

#include <cmath>

namespace dexling {

const std::array<SlopeRow, 4> kSlopeTable = {{
    {"一类土", 1.2, {0.5f, 0.75f, 0.33f}},
    {"二类土", 1.2, {0.5f, 0.75f, 0.33f}},
    {"三类土", 1.5, {0.33f, 0.67f, 0.25f}},
    {"四类土", 2.0, {0.25f, 0.33f, 0.1f}},
}};

const std::array<const char*, 3> kMethods = {"人工施工", "机施坑上", "机施坑内"};

double VJK(double H, double a, double b, double k1, double k2, double k3, double k4) {
    return (a + (k1 + k2) * H / 2) * (b + (k3 + k4) * H / 2) * H + (k1 + k2) * (k3 + k4) * std::pow(H, 3) / 12;
}

namespace {
bool numeric(const std::string& t) { return common::isWholeNumber(t); }
double number(const std::string& t) { return common::readWholeNumber(t).value; }
}  // namespace

DexlingForm::DexlingForm() {
    for (int i = 5; i <= 8; ++i) text[i] = kCoefficientPlaceholder;
}

void DexlingForm::onLoad() {
    Option1 = true;
    Option2 = false;
    onOption1Click();
    Combo1Items.clear();
    Combo2Items.clear();
    for (const SlopeRow& row : kSlopeTable) Combo1Items.push_back(row.soilClass);
    for (const char* m : kMethods) Combo2Items.push_back(m);
    Combo1 = 0;
    onCombo1Click();
    Combo2 = 0;
    onCombo2Click();
}

void DexlingForm::onTextChanged(int i) {
    if (i == 1) {
        if (Option1) slopeLookup();
        recalculate();
    } else if (i >= 2 && i <= 8) {
        recalculate();
    }
}

void DexlingForm::onCombo1Click() {
    slopeLookup();
    recalculate();
}

void DexlingForm::onCombo2Click() {
    slopeLookup();
    recalculate();
}

void DexlingForm::onOption1Click() {
    listsEnabled = true;
    coefficientsReadOnly = true;
    slopeLookup();
}

void DexlingForm::onOption2Click() {
    listsEnabled = false;
    coefficientsReadOnly = false;
    for (int i = 5; i <= 8; ++i) {
        text[i] = kCoefficientPlaceholder;
        onTextChanged(i);
    }
}

bool DexlingForm::selectsAllOnFocus(int i) const {
    if (i >= 1 && i <= 4) return true;
    if (i >= 5 && i <= 8) return Option2;
    return false;
}

void DexlingForm::slopeLookup() {
    if (!numeric(text[1])) return;
    double H = number(text[1]);
    if (Combo1 < 0 || Combo1 >= static_cast<int>(kSlopeTable.size())) return;
    if (Combo2 < 0 || Combo2 >= static_cast<int>(kMethods.size())) return;
    const SlopeRow& row = kSlopeTable[Combo1];
    float c = H <= row.startDepth ? 0.0f : row.coefficient[Combo2];
    // Each coefficient box is a changed text of its own, and every change recalculates.
    for (int i = 5; i <= 8; ++i) {
        text[i] = common::fixedText(c, 2);
        onTextChanged(i);
    }
}

void DexlingForm::recalculate() {
    text[9].clear();
    text[10].clear();
    text[11].clear();
    for (int i = 3; i <= 8; ++i)
        if (!numeric(text[i])) return;
    double a = number(text[3]), b = number(text[4]);
    double k1 = number(text[5]), k2 = number(text[7]), k3 = number(text[6]), k4 = number(text[8]);
    double V = 0, Vw = 0;
    bool total = numeric(text[1]), wet = numeric(text[2]);
    if (total) {
        V = VJK(number(text[1]), a, b, k1, k2, k3, k4);
        text[9] = common::fixedText(V, kResultDecimals);
    }
    if (wet) {
        Vw = VJK(number(text[2]), a, b, k1, k2, k3, k4);
        text[10] = common::fixedText(Vw, kResultDecimals);
    }
    if (total) text[11] = common::fixedText(wet ? V - Vw : V, kResultDecimals);
}

}  // namespace dexling
