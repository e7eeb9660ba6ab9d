// The conversion window: the typed value into the reference unit, then into the output unit, in
// two 64-bit steps with the product kept in between; and the window's record with its handlers.
#pragma once

#include "unit/modmain.h"

#include <string>
#include <string_view>
#include <vector>

namespace unit {

// The typed value into the reference unit and on into the output unit:
// baseValue = number(inputText) × factor(inPos); returns the text of baseValue ÷ factor(outPos). A number or product beyond the 64-bit range leaves baseValue as
// it was and returns "超出范围".
std::string recompute(const Converter& converter, std::string_view inputText, int inPos, int outPos,
                      double& baseValue);

// Another output unit for the value already converted: the text of baseValue ÷ factor(outPos);
// the input is not read again.
std::string showResult(const Converter& converter, double baseValue, int outPos);

// The conversion window's texts, unit lists and baseValue. It converts with the factors of the
// converter it is given, which outlives it (the window is unloaded and loaded again while the
// factor table stays).
struct JsForm {
    explicit JsForm(const Converter& converter) : converter_(&converter) {}

    std::string caption = "单位换算：";
    std::string txtInput, txtOutput;
    std::vector<std::string> units;  // what both lists hold
    int lstInput = -1, lstOutput = -1;  // selected positions, -1 for none
    double baseValue = 0;

    // A quantity button of the main window: both lists hold its units with nothing selected,
    // the caption names it, both texts are emptied (emptying a typed input is a change of it).
    void quantityChosen(std::string_view quantityCaption, std::vector<std::string> texts);

    // The input text changed (by typing or by the program).
    void txtInput_Change();
    void lstInput_Click();
    void lstOutput_Click();

private:
    // A position chosen here counts as a click on that list: its handler runs at once.
    void selectFirstIfNone(int& position, void (JsForm::*click)());
    void recompute();
    void showResult();

    const Converter* converter_;
};

}  // namespace unit
