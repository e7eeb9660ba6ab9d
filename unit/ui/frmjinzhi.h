// The number-base window: a whole number between decimal, octal, hexadecimal and binary text.
#pragma once

#include "common/ui/form_binding.h"
#include "unit/jinzhi.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace unit::ui {

class LengthCap;

class frmJinzhi : public QWidget {
    Q_OBJECT
public:
    explicit frmJinzhi(QWidget* parent = nullptr);

    const JinzhiState& state() const { return form_.state; }

    QLineEdit* txtInput;
    QLineEdit* txtOutput;
    std::array<QRadioButton*, 4> optInput;
    std::array<QRadioButton*, 4> optOutput;
    QPushButton* cmdClose;

private:
    JinzhiForm form_;
    common::ui::FormBinding binding_;
    LengthCap* cap_;
};

}  // namespace unit::ui
