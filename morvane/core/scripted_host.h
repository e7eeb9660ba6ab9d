// The design run without the window: tests, the fuzz harness, the benchmarks, the selection and
// the command-line tool all give the run this Host. It answers the prompts from a queue and
// records every box, prompt and label text the run shows, in order.
#pragma once

#include "morvane/core/host.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class ScriptedHost : public Host {
public:
    struct Box {
        std::string text;
        std::string title;
        bool exclamation = false;
    };
    struct Prompt {
        std::string text;
        std::string title;
        bool answered = false;  // a text was given (not a cancel, not left without an answer)
    };

    // What a prompt gets once the queue is empty.
    enum class WhenEmpty {
        cancel,      // as a person who cancels: the run reads no answer and goes on
        noAnswer,    // nobody is there to answer: the run stops (StopReason::promptUnanswered)
        repeatLast,  // the last answer again (a cancel when there was none)
    };

    ScriptedHost() = default;
    explicit ScriptedHost(const std::vector<std::string>& answers, WhenEmpty whenEmpty = WhenEmpty::cancel);

    std::deque<std::optional<std::string>> answers;  // in order; nullopt is a cancel
    WhenEmpty whenEmpty = WhenEmpty::cancel;

    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    std::string labout;  // the label's text as the run left it
    int laboutSets = 0;

    void message(const std::string& text, const std::string& title, bool exclamation) override;
    PromptReply prompt(const std::string& text, const std::string& title) override;
    void setLabout(const std::string& text) override;

private:
    std::optional<std::optional<std::string>> last_;  // the last answer taken from the queue
};

}  // namespace morvane
