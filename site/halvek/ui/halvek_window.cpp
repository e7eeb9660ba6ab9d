#include "site/halvek/ui/halvek_window.h"

#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace halvek::ui {

using common::ui::makeControl;

namespace {

QLineEdit* labelledField(QWidget* frame, int labelNumber, const site::Field& f, int left, int top, int labelWidth,
                         int fieldWidth) {
    auto* label = makeControl<QLabel>(frame, ("Label" + std::to_string(labelNumber)).c_str(), left, top + 30,
                                      labelWidth, 285, QString::fromUtf8(f.label));
    auto* field = makeControl<QLineEdit>(frame, f.control, left + labelWidth + 30, top, fieldWidth, 330);
    label->setBuddy(field);
    return field;
}

}  // namespace

HalvekWindow::HalvekWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Halvek"));
    setWindowTitle(QStringLiteral("圆台螺旋筋长度计算"));

    // The table's order: the data down the input frame, the method's options in a frame of their
    // own with the commands below it, then the results (the overlap among them) two to a row.
    auto* input = makeControl<QGroupBox>(this, "Frame1", 120, 60, 3240, 2040, QStringLiteral("数据输入"));
    QGroupBox* output = nullptr;
    int labels = 0, outputs = 0;
    for (const site::Field& f : kFields) {
        if (f.role == site::Role::choice) {
            auto* method = makeControl<QGroupBox>(this, "Frame2", 3480, 60, 4020, 1320, QString::fromUtf8(f.label));
            for (int i = 0; i < 2; ++i)
                OptMethod[i] = makeControl<QRadioButton>(method, (f.control + std::to_string(i)).c_str(), 240,
                                                         390 + i * 450, 2820, 330,
                                                         QString::fromUtf8(kMethodCaptions[i]));
            Command1 = makeControl<QPushButton>(this, "Command1", 3720, 1620, 1500, 480, QStringLiteral("计  算"));
            Command2 = makeControl<QPushButton>(this, "Command2", 5760, 1620, 1500, 480, QStringLiteral("完  成"));
            output = makeControl<QGroupBox>(this, "Frame3", 120, 2220, 7380, 1320, QStringLiteral("结果输出"));
        } else if (!output) {
            Box[f.box] = labelledField(input, ++labels, f, 180, 390 + f.box * 420, 1110, 1740);
        } else {
            const int column = outputs % 2, row = outputs / 2;
            ++outputs;
            Box[f.box] = labelledField(output, ++labels, f, 180 + column * 3600, 390 + row * 450, 1290, 2100);
            // Computed boxes; the overlap is the user's.
            Box[f.box]->setReadOnly(f.role == site::Role::result);
        }
    }

    bind();

    QWidget* order[] = {Box[0], Box[1], Box[2], Box[3], OptMethod[0], OptMethod[1], Command1, Command2, Box[6]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    common::ui::fitFixedLayout(this, 7620, 3660);
    common::ui::centreOnScreen(this);
    binding_.push();
}

void HalvekWindow::bind() {
    for (const site::Field& f : kFields)
        if (f.role != site::Role::choice) binding_.text(Box[f.box], &form_.box(f.box));
    binding_.checks({{OptMethod[0], &form_.OptMethod[0]}, {OptMethod[1], &form_.OptMethod[1]}});

    connect(Command1, &QPushButton::clicked, this, [this] { binding_.handle([this] { form_.onCommand1(); }); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace halvek::ui
