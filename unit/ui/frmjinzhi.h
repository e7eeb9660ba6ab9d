// The number-base window: a whole number between decimal, octal, hexadecimal and binary text.
#pragma once

#include "unit/jinzhi.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class LengthCap;

class FrmJinzhi : public QWidget, public unit::JinzhiView {
    Q_OBJECT
public:
    explicit FrmJinzhi(QWidget* parent = nullptr);

    const unit::JinzhiState& state() const { return state_; }

    QLineEdit* txtInput;
    QLineEdit* txtOutput;
    std::array<QRadioButton*, 4> optInput;
    std::array<QRadioButton*, 4> optOutput;
    QPushButton* cmdClose;

    // unit::JinzhiView
    std::string inputText() const override;
    void setInputText(const std::string& text) override;
    void setOutputText(const std::string& text) override;
    void setInputMaxLength(int length) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    unit::JinzhiState state_;
    LengthCap* cap_;
    bool centred_ = false;
};
