// What a design run needs from the main window, and nothing more: the state of the input
// controls and options at run time, message boxes, the input prompt and the quick-result
// label. The window implements it over its widgets; tests and the command-line tool implement
// it over plain values.
#pragma once

#include "morvane/engine/design_input.h"

#include <optional>
#include <string>

namespace morvane {

class Host {
public:
    virtual ~Host() = default;

    // The input controls as they stand now (texts and list choices).
    virtual FormInputs controls() const = 0;
    // Optcode1 ("规程CECS102:98") selected; false means Optcode2 ("规范GBJ18-87").
    virtual bool optcode1() const = 0;
    // Check1 ("屋面板能阻止檩条侧向失稳") checked.
    virtual bool check1() const = 0;
    // The chosen position of Combo2 (deflection limit) when it is read, -1 for none.
    virtual int combo2() const { return controls().Combo2; }
    // The text of text3 at this moment (the report's closing banner carries it).
    virtual std::string text3() const { return controls().text3; }

    // A message box with an OK button; `exclamation` chooses the exclamation icon, else none.
    virtual void message(const std::string& text, const std::string& title, bool exclamation) = 0;
    // The input prompt (empty default text); nullopt when cancelled.
    virtual std::optional<std::string> prompt(const std::string& text, const std::string& title) = 0;
    // Replaces the caption of the quick-result label Labout.
    virtual void setLabout(const std::string& text) = 0;
};

}  // namespace morvane
