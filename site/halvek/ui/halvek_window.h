// The window of the helical bar calculator.
#pragma once

#include "common/ui/form_binding.h"
#include "site/halvek/halvek_form.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace halvek::ui {

class HalvekWindow : public QWidget {
    Q_OBJECT
public:
    explicit HalvekWindow(QWidget* parent = nullptr);

private:
    void bind();

    HalvekForm form_;
    common::ui::FormBinding binding_;
    std::array<QLineEdit*, 8> Box{};  // Box[i] is the control of box i of the form
    QRadioButton* OptMethod[2];
    QPushButton *Command1, *Command2;
};

}  // namespace halvek::ui
