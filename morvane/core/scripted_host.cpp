#include "morvane/core/scripted_host.h"

namespace morvane {

ScriptedHost::ScriptedHost(const std::vector<std::string>& given, WhenEmpty when)
    : answers(given.begin(), given.end()), whenEmpty(when) {}

void ScriptedHost::message(const std::string& text, const std::string& title, bool exclamation) {
    boxes.push_back({text, title, exclamation});
}

PromptReply ScriptedHost::prompt(const std::string& text, const std::string& title) {
    std::optional<std::string> answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
        last_ = answer;
    } else if (whenEmpty == WhenEmpty::noAnswer) {
        prompts.push_back({text, title, false});
        return {PromptReply::Kind::none, {}};
    } else if (whenEmpty == WhenEmpty::repeatLast && last_) {
        answer = *last_;
    }
    prompts.push_back({text, title, answer.has_value()});
    return answer ? PromptReply::typed(*answer) : PromptReply{};
}

void ScriptedHost::setLabout(const std::string& text) {
    labout = text;
    ++laboutSets;
}

}  // namespace morvane
