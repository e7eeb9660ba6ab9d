#include "site/cotterm/ui/cotterm_window.h"

#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cotterm::ui {

using common::ui::makeControl;

CottermWindow::CottermWindow(common::ui::Boxes& boxes, QWidget* parent) : QWidget(parent), boxes_(boxes) {
    setObjectName(QStringLiteral("Cotterm"));
    setWindowTitle(QStringLiteral("刷油面积与保温量"));

    auto* frame = makeControl<QGroupBox>(this, "Frame1", 120, 60, 7920, 1680, QStringLiteral("刷油面积与保温量"));
    // Inputs on the left, results on the right, one row per quantity.
    int inputs = 0, results = 0;
    for (const site::Field& f : kFields) {
        const bool input = f.role == site::Role::input;
        const int top = 390 + 420 * (input ? inputs++ : results++);
        const int labelLeft = input ? 180 : 3570;
        const int labelWidth = input ? 1680 : 2040;
        const int fieldLeft = labelLeft + labelWidth + 30;
        const int fieldWidth = input ? 1500 : 2100;
        auto* label = makeControl<QLabel>(frame, ("Label" + std::to_string(f.box)).c_str(), labelLeft, top + 30,
                                          labelWidth, 285, QString::fromUtf8(f.label));
        Text[f.box] = makeControl<QLineEdit>(frame, f.control, fieldLeft, top, fieldWidth, 330);
        label->setBuddy(Text[f.box]);
        Text[f.box]->setReadOnly(!input);
    }
    Command1 = makeControl<QPushButton>(this, "Command1", 2400, 1920, 1215, 435, QStringLiteral("计算"));
    Command2 = makeControl<QPushButton>(this, "Command2", 4545, 1920, 1215, 435, QStringLiteral("清除"));
    bind();

    setTabOrder(Text[1], Text[2]);
    setTabOrder(Text[2], Text[3]);
    setTabOrder(Text[3], Command1);
    setTabOrder(Command1, Command2);
    common::ui::fitFixedLayout(this, 8160, 2520);
    common::ui::centreOnScreen(this);
    binding_.push();
}

void CottermWindow::bind() {
    for (const site::Field& f : kFields) binding_.text(Text[f.box], &form_.text[f.box]);
    connect(Command1, &QPushButton::clicked, this, [this] {
        binding_.handle([this] {
            for (const Message& m : form_.onCommand1())
                boxes_.message(this, QString::fromStdString(m.text), QString::fromStdString(m.title),
                               common::ui::BoxIcon::none);
        });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { binding_.handle([this] { form_.onCommand2(); }); });
}

}  // namespace cotterm::ui
