// The window of the foundation-pit earthwork calculator.
#pragma once

#include "site/dexling/dexling_form.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace dexling {

class DexlingWindow : public QWidget {
    Q_OBJECT
public:
    explicit DexlingWindow(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pull();
    void push();
    // Runs one handler of the record with the window's texts, then shows what it left.
    template <class Handler>
    void handle(Handler h);

    DexlingForm form_;
    bool pushing_ = false;
    std::array<QLineEdit*, 12> text_{};
    QRadioButton *Option1, *Option2;
    QComboBox *Combo1, *Combo2;
};

}  // namespace dexling
