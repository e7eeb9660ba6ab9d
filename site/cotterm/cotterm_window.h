// The window of the pipe painting and insulation calculator.
#pragma once

#include "site/cotterm/cotterm_form.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace cotterm {

class CottermWindow : public QWidget {
    Q_OBJECT
public:
    explicit CottermWindow(QWidget* parent = nullptr);

private:
    void pull();
    void push();
    void command1Click();
    void command2Click();

    CottermForm form_;
    std::array<QLineEdit*, 7> text_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace cotterm
