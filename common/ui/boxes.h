// The modal boxes a window shows: messages and input prompts. A window is given the Boxes it
// shows them through by whoever builds it: the programs give real QMessageBox and QInputDialog
// (DialogBoxes), a test gives a stand-in that records every box and answers prompts from a
// script (common/ui/tests/recording_boxes.h), so that no test ever waits on a modal window.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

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

class DialogBoxes : public Boxes {
public:
    void message(QWidget* parent, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> prompt(QWidget* parent, const QString& text, const QString& title,
                                  const QString& defaultText) override;
};

}  // namespace common::ui
