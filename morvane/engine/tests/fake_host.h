// A Host over plain values for engine tests: the form starts as the main window's defaults,
// every box and prompt is recorded, prompts are answered from a script.
#pragma once

#include "morvane/engine/host.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace morvane::testing {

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

    FormInputs form = FormInputs::defaults("02-07-30 20:08:07");
    bool code1 = true;       // Optcode1 selected
    bool restrained = false; // Check1
    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    std::deque<std::optional<std::string>> answers;  // none left: cancelled
    std::string labout;
    int laboutSets = 0;

    // The defaults with a choice in every list ("Q235", "1/150", "0").
    static FakeHost withChoices(int steel = 0, int limit = 0, int rods = 0) {
        FakeHost h;
        h.form.Combo1 = steel;
        h.form.Combo2 = limit;
        h.form.Combo3 = rods;
        return h;
    }

    FormInputs controls() const override { return form; }
    bool optcode1() const override { return code1; }
    bool check1() const override { return restrained; }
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
