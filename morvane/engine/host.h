// What a design run needs from the main window while it runs, and nothing more: message boxes,
// the input prompt and the quick-result label. What the window holds when the run starts
// reaches the engine once, as a snapshot (FormInputs). The window implements this over its
// widgets; tests and the command-line tool implement it over plain values.
#pragma once

#include <optional>
#include <string>

namespace morvane {

class Host {
public:
    virtual ~Host() = default;

    // A message box with an OK button; `exclamation` chooses the exclamation icon, else none.
    virtual void message(const std::string& text, const std::string& title, bool exclamation) = 0;
    // The input prompt (empty default text); nullopt when cancelled.
    virtual std::optional<std::string> prompt(const std::string& text, const std::string& title) = 0;
    // Replaces the caption of the quick-result label Labout.
    virtual void setLabout(const std::string& text) = 0;
};

}  // namespace morvane
