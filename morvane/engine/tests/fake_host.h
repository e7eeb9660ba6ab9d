// What engine tests give a run: a window snapshot that starts as the main window's defaults,
// and a Host over plain values that records every box and prompt and answers prompts from a
// script.
#pragma once

#include "morvane/engine/design_input.h"
#include "morvane/engine/host.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace morvane::testing {

// The main window as it opens on the design default's date (no list choice, Optcode1 selected,
// Check1 cleared).
inline FormInputs defaultForm() { return FormInputs::defaults("02-07-30 20:08:07"); }

// The defaults with a choice in every list (by default "Q235", "1/150", "0").
inline FormInputs formWithChoices(int steel = 0, int limit = 0, int rods = 0) {
    FormInputs f = defaultForm();
    f.Combo1 = steel;
    f.Combo2 = limit;
    f.Combo3 = rods;
    return f;
}

struct FakeHost : Host {
    struct Box {
        std::string text;
        std::string title;
        bool exclamation = false;
    };
    struct Prompt {
        std::string text;
        std::string title;
    };

    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    std::deque<std::optional<std::string>> answers;  // none left: cancelled
    std::string labout;
    int laboutSets = 0;

    void message(const std::string& text, const std::string& title, bool exclamation) override {
        boxes.push_back({text, title, exclamation});
    }
    std::optional<std::string> prompt(const std::string& text, const std::string& title) override {
        prompts.push_back({text, title});
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void setLabout(const std::string& text) override {
        labout = text;
        ++laboutSets;
    }
};

}  // namespace morvane::testing
