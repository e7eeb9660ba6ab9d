// The seam through which windows show modal boxes. The programs show real QMessageBox and
// QInputDialog; a test installs a RecordingBoxes that records every box and answers prompts
// from a script, so that no test ever waits on a modal window.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

namespace common::ui {

enum class BoxIcon { none, information, exclamation, critical, question };

class Boxes {
public:
    virtual ~Boxes() = default;
    // A message with an OK button.
    virtual void message(QWidget* parent, const QString& text, const QString& title, BoxIcon icon) = 0;
    // An input prompt; empty when cancelled.
    virtual std::optional<QString> prompt(QWidget* parent, const QString& text, const QString& title,
                                          const QString& defaultText) = 0;
};

// The boxes every window uses; real dialogs unless a test has installed others.
Boxes& boxes();
// Installs `b` (not owned) in place of the real dialogs; nullptr restores them.
void setBoxes(Boxes* b);

class DialogBoxes : public Boxes {
public:
    void message(QWidget* parent, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> prompt(QWidget* parent, const QString& text, const QString& title,
                                  const QString& defaultText) override;
};

class RecordingBoxes : public Boxes {
public:
    struct Shown {
        QString text;
        QString title;
        BoxIcon icon;
    };
    std::vector<Shown> shown;                      // messages and prompts, in order
    std::deque<std::optional<QString>> answers;    // answers to prompts; none left reads as cancel

    RecordingBoxes() { setBoxes(this); }
    ~RecordingBoxes() override { setBoxes(nullptr); }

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
