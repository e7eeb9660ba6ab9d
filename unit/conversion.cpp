#include "unit/conversion.h"

#include "common/numtext.h"

#include <cmath>

namespace unit {

std::string recompute(const Converter& converter, std::string_view inputText, int inPos, int outPos,
                      double& baseValue) {
    common::NumberReading reading = common::readLeadingNumber(inputText);
    if (reading.overflow) return common::kOutOfRange;
    double product = reading.value * converter.factorAt(inPos);
    if (!std::isfinite(product)) return common::kOutOfRange;
    baseValue = product;
    return showResult(converter, baseValue, outPos);
}

std::string showResult(const Converter& converter, double baseValue, int outPos) {
    // toText shows a quotient beyond the range as "超出范围"
    return common::toText(baseValue / converter.factorAt(outPos));
}

void JsForm::quantityChosen(std::string_view quantityCaption, std::vector<std::string> texts) {
    units = std::move(texts);
    lstInput = lstOutput = -1;
    caption = "单位换算：";
    caption += quantityCaption;
    if (!txtInput.empty()) {
        txtInput.clear();
        txtInput_Change();
    }
    txtOutput.clear();
}

void JsForm::selectFirstIfNone(int& position, void (JsForm::*click)()) {
    // Lists that hold nothing yet (no quantity chosen) have no first position.
    if (position >= 0 || units.empty()) return;
    position = 0;
    (this->*click)();
}

void JsForm::txtInput_Change() {
    selectFirstIfNone(lstOutput, &JsForm::lstOutput_Click);
    selectFirstIfNone(lstInput, &JsForm::lstInput_Click);
    recompute();
}

void JsForm::lstInput_Click() {
    if (lstInput < 0) return;  // cleared, not clicked
    selectFirstIfNone(lstOutput, &JsForm::lstOutput_Click);
    recompute();
}

void JsForm::lstOutput_Click() {
    if (lstOutput < 0) return;
    showResult();
}

void JsForm::recompute() {
    if (lstInput < 0 || lstOutput < 0) return;  // empty lists: no quantity chosen yet
    txtOutput = unit::recompute(*converter_, txtInput, lstInput, lstOutput, baseValue);
}

void JsForm::showResult() {
    if (lstOutput < 0) return;
    txtOutput = unit::showResult(*converter_, baseValue, lstOutput);
}

}  // namespace unit
