#include "site/cotterm/cotterm_window.h"

#include "common/ui/boxes.h"
#include "common/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cotterm {

using common::ui::makeControl;

CottermWindow::CottermWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Cotterm"));
    setWindowTitle(QStringLiteral("刷油面积与保温量"));

    auto* frame = makeControl<QGroupBox>(this, "Frame1", 120, 60, 7920, 1680, QStringLiteral("刷油面积与保温量"));
    // Inputs on the left, results on the right, one row per quantity.
    const int rows[] = {0, 390, 810, 1230};
    for (int i = 1; i <= 6; ++i) {
        bool input = i <= 3;
        int top = rows[input ? i : i - 3];
        int labelLeft = input ? 180 : 3570;
        int labelWidth = input ? 1680 : 2040;
        int fieldLeft = labelLeft + labelWidth + 30;
        int fieldWidth = input ? 1500 : 2100;
        auto* label = makeControl<QLabel>(frame, ("Label" + std::to_string(i)).c_str(), labelLeft, top + 30,
                                          labelWidth, 285, QString::fromUtf8(kLabels[i]));
        text_[i] = makeControl<QLineEdit>(frame, ("Text" + std::to_string(i)).c_str(), fieldLeft, top, fieldWidth, 330);
        label->setBuddy(text_[i]);
        text_[i]->setReadOnly(!input);
    }
    command1_ = makeControl<QPushButton>(this, "Command1", 2400, 1920, 1215, 435, QStringLiteral("计算"));
    command2_ = makeControl<QPushButton>(this, "Command2", 4545, 1920, 1215, 435, QStringLiteral("清除"));
    connect(command1_, &QPushButton::clicked, this, &CottermWindow::command1Click);
    connect(command2_, &QPushButton::clicked, this, &CottermWindow::command2Click);

    setTabOrder(text_[1], text_[2]);
    setTabOrder(text_[2], text_[3]);
    setTabOrder(text_[3], command1_);
    setTabOrder(command1_, command2_);
    common::ui::fixWindowSize(this, 8160, 2520);
    push();
}

void CottermWindow::pull() {
    for (int i = 1; i <= 6; ++i) form_.text[i] = text_[i]->text().toStdString();
}

void CottermWindow::push() {
    for (int i = 1; i <= 6; ++i) {
        QString t = QString::fromStdString(form_.text[i]);
        if (text_[i]->text() != t) text_[i]->setText(t);
    }
}

void CottermWindow::command1Click() {
    pull();
    std::vector<Message> messages = form_.onCommand1();
    for (const Message& m : messages)
        common::ui::boxes().message(this, QString::fromStdString(m.text), QString::fromStdString(m.title),
                                    common::ui::BoxIcon::none);
    push();
}

void CottermWindow::command2Click() {
    pull();
    form_.onCommand2();
    push();
}

}  // namespace cotterm
