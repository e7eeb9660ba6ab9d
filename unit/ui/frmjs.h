// The conversion window: a value typed in one unit, shown in another, converting while typing.
#pragma once

#include "common/ui/form_binding.h"
#include "unit/conversion.h"

#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace unit::ui {

class frmJS : public QWidget {
    Q_OBJECT
public:
    // Converts with the factors of `converter`, which the main window owns and keeps.
    explicit frmJS(const Converter& converter, QWidget* parent = nullptr);

    // A quantity button of the main window: both lists refilled with its unit texts and nothing
    // selected, the caption naming the quantity, both texts emptied.
    void quantityChosen(const QString& caption, std::vector<std::string> texts);

    double baseValue() const { return form_.baseValue; }

    QLineEdit* txtInput;
    QLineEdit* txtOutput;
    QListWidget* lstInput;
    QListWidget* lstOutput;
    QPushButton* cmdExit;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // After a quantity was chosen both lists are cleared and filled again, even with the same
    // units, so that nothing stays selected.
    void showCaptionAndLists();

    JsForm form_;
    common::ui::FormBinding binding_;
    bool refillLists_ = false;
};

}  // namespace unit::ui
