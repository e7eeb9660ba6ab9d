// The conversion window: a value typed in one unit, shown in another, converting while typing.
#pragma once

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
    void pull();
    // refillLists: clear both lists and add the record's units again, even the same ones.
    void push(bool refillLists = false);
    template <class Handler>
    void handle(Handler h);

    JsForm form_;
    bool pushing_ = false;
};

}  // namespace unit::ui
