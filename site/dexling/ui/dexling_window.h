// The window of the foundation-pit earthwork calculator.
#pragma once

#include "common/ui/form_binding.h"
#include "site/dexling/dexling_form.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace dexling::ui {

class DexlingWindow : public QWidget {
    Q_OBJECT
public:
    explicit DexlingWindow(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();

    DexlingForm form_;
    common::ui::FormBinding binding_;
    std::array<QLineEdit*, 12> Text{};  // Text[i] is the control Texti, 1..11
    std::array<QComboBox*, 3> Combo{};  // Combo[i] is the control Comboi, 1..2
    QRadioButton *Option1, *Option2;
};

}  // namespace dexling::ui
