#include "site/halvek/halvek_window.h"

#include "common/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace halvek::ui {

using common::ui::makeControl;

namespace {

QLineEdit* labelledField(QWidget* frame, const char* labelName, const char* caption, const char* fieldName,
                         int left, int top, int labelWidth, int fieldWidth) {
    auto* label = makeControl<QLabel>(frame, labelName, left, top + 30, labelWidth, 285, QString::fromUtf8(caption));
    auto* field = makeControl<QLineEdit>(frame, fieldName, left + labelWidth + 30, top, fieldWidth, 330);
    label->setBuddy(field);
    return field;
}

}  // namespace

HalvekWindow::HalvekWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Halvek"));
    setWindowTitle(QStringLiteral("圆台螺旋筋长度计算"));

    auto* input = makeControl<QGroupBox>(this, "Frame1", 120, 60, 3240, 2040, QStringLiteral("数据输入"));
    TxtDH = labelledField(input, "Label1", "螺旋线高度", "TxtDH", 180, 390, 1110, 1740);
    TxtXH = labelledField(input, "Label2", "螺旋线间距", "TxtXH", 180, 810, 1110, 1740);
    TxtXR = labelledField(input, "Label3", "上顶面直径", "TxtXR", 180, 1230, 1110, 1740);
    TxtDR = labelledField(input, "Label4", "下底面直径", "TxtDR", 180, 1650, 1110, 1740);

    auto* method = makeControl<QGroupBox>(this, "Frame2", 3480, 60, 4020, 1320, QStringLiteral("方法"));
    OptMethod[0] = makeControl<QRadioButton>(method, "OptMethod0", 240, 390, 2820, 330,
                                             QStringLiteral("变步长辛卜生求积法"));
    OptMethod[1] = makeControl<QRadioButton>(method, "OptMethod1", 240, 840, 2820, 330, QStringLiteral("龙贝格求积法"));

    Command1 = makeControl<QPushButton>(this, "Command1", 3720, 1620, 1500, 480, QStringLiteral("计  算"));
    Command2 = makeControl<QPushButton>(this, "Command2", 5760, 1620, 1500, 480, QStringLiteral("完  成"));

    auto* output = makeControl<QGroupBox>(this, "Frame3", 120, 2220, 7380, 1320, QStringLiteral("结果输出"));
    TxtOut1 = labelledField(output, "Label5", "螺旋线长度：", "TxtOut1", 180, 390, 1290, 2100);
    TxtOut2 = labelledField(output, "Label6", "上下圈长度：", "TxtOut2", 3780, 390, 1290, 2100);
    TxtOut3 = labelledField(output, "Label7", "重叠段长度：", "TxtOut3", 180, 840, 1290, 2100);
    TxtOut4 = labelledField(output, "Label8", "螺旋筋总长：", "TxtOut4", 3780, 840, 1290, 2100);
    // Computed boxes; the overlap is the user's.
    TxtOut1->setReadOnly(true);
    TxtOut2->setReadOnly(true);
    TxtOut4->setReadOnly(true);

    bind();

    setTabOrder(TxtDH, TxtXH);
    setTabOrder(TxtXH, TxtXR);
    setTabOrder(TxtXR, TxtDR);
    setTabOrder(TxtDR, OptMethod[0]);
    setTabOrder(OptMethod[0], OptMethod[1]);
    setTabOrder(OptMethod[1], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, TxtOut3);

    common::ui::fixWindowSize(this, 7620, 3660);
    binding_.push();
}

void HalvekWindow::bind() {
    binding_.texts({{TxtDH, &form_.TxtDH},
                    {TxtXH, &form_.TxtXH},
                    {TxtXR, &form_.TxtXR},
                    {TxtDR, &form_.TxtDR},
                    {TxtOut1, &form_.TxtOut1},
                    {TxtOut2, &form_.TxtOut2},
                    {TxtOut3, &form_.TxtOut3},
                    {TxtOut4, &form_.TxtOut4}});
    binding_.checks({{OptMethod[0], &form_.OptMethod[0]}, {OptMethod[1], &form_.OptMethod[1]}});

    connect(Command1, &QPushButton::clicked, this, [this] { binding_.handle([this] { form_.onCommand1(); }); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace halvek::ui
