// The window of the pipe painting and insulation calculator.
#pragma once

#include "common/ui/boxes.h"
#include "common/ui/form_binding.h"
#include "site/cotterm/cotterm_form.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace cotterm::ui {

class CottermWindow : public QWidget {
    Q_OBJECT
public:
    // `boxes` shows the window's messages; it must outlive the window.
    explicit CottermWindow(common::ui::Boxes& boxes, QWidget* parent = nullptr);

private:
    void bind();

    common::ui::Boxes& boxes_;
    CottermForm form_;
    common::ui::FormBinding binding_;
    std::array<QLineEdit*, 7> Text{};  // Text[i] is the control Texti, 1..6
    QPushButton *Command1, *Command2;
};

}  // namespace cotterm::ui
