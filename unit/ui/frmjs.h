// The conversion window: a value typed in one unit, shown in another, converting while typing.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

class FrmJS : public QWidget {
    Q_OBJECT
public:
    explicit FrmJS(QWidget* parent = nullptr);

    // Both unit lists, cleared and refilled with the same texts; nothing selected afterwards.
    void fillLists(const std::vector<std::string>& texts);

    double baseValue() const { return baseValue_; }

    QLineEdit* txtInput;
    QLineEdit* txtOutput;
    QListWidget* lstInput;
    QListWidget* lstOutput;
    QPushButton* cmdExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void txtInput_Change();
    void lstInput_Click();
    void lstOutput_Click();
    void recompute();
    void showResult();

    double baseValue_ = 0;
    bool centred_ = false;
};
