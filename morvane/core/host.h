// What a design run needs from the main window while it runs, and nothing more: message boxes,
// the input prompt and the quick-result label. What the window holds when the run starts
// reaches the engine once, as a snapshot (FormInputs); how the run ended comes back as data
// (RunOutcome), for the caller to show. The window implements this over its widgets; everything
// else runs the design through ScriptedHost (scripted_host.h).
#pragma once

#include <optional>
#include <string>

namespace morvane {

// What became of a prompt.
struct PromptReply {
    enum class Kind {
        typed,      // `text` was entered and confirmed
        cancelled,  // a person cancelled the prompt: the run reads no answer
        none,       // nobody is there to answer (a script out of answers): the run stops
    };
    Kind kind = Kind::cancelled;
    std::string text;

    static PromptReply typed(std::string text) { return {Kind::typed, std::move(text)}; }
    // The typed text, or nothing for a prompt without an answer.
    std::optional<std::string> answer() const {
        return kind == Kind::typed ? std::optional<std::string>(text) : std::nullopt;
    }
};

class Host {
public:
    virtual ~Host() = default;

    // A message box with an OK button; `exclamation` chooses the exclamation icon, else none.
    virtual void message(const std::string& text, const std::string& title, bool exclamation) = 0;
    // The input prompt (empty default text).
    virtual PromptReply prompt(const std::string& text, const std::string& title) = 0;
    // Replaces the caption of the quick-result label Labout.
    virtual void setLabout(const std::string& text) = 0;
};

}  // namespace morvane
