// A test's stand-in for the modal boxes: every message and prompt a window shows is recorded,
// prompts are answered from a script, and nothing waits for a person.
#pragma once

#include "common/ui/boxes.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace common::ui {

class RecordingBoxes : public Boxes {
public:
    struct Shown {
        QString text;
        QString title;
        BoxIcon icon;
    };
    std::vector<Shown> shown;                    // messages and prompts, in order
    std::deque<std::optional<QString>> answers;  // answers to prompts; none left reads as cancel

    void message(QWidget*, const QString& text, const QString& title, BoxIcon icon) override {
        shown.push_back({text, title, icon});
    }
    std::optional<QString> prompt(QWidget*, const QString& text, const QString& title, const QString&) override {
        shown.push_back({text, title, BoxIcon::question});
        std::optional<QString> a;
        if (!answers.empty()) {
            a.swap(answers.front());
            answers.pop_front();
        }
        return a;
    }
    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown) out << s.text;
        return out;
    }
};

}  // namespace common::ui
