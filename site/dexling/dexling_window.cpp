#include "site/dexling/dexling_window.h"

#include "common/ui/form_binding.h"
#include "common/ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <string>

namespace dexling::ui {

using common::ui::makeControl;

namespace {

std::string name(const char* stem, int i) { return stem + std::to_string(i); }

QLabel* label(QWidget* parent, int i, const char* caption, int left, int top, QWidget* buddy) {
    auto* l = makeControl<QLabel>(parent, name("Label", i).c_str(), left, top + 30, 960, 285, QString::fromUtf8(caption));
    l->setBuddy(buddy);
    return l;
}

}  // namespace

DexlingWindow::DexlingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dexling"));
    setWindowTitle(QStringLiteral("Dexling"));

    auto* frame1 = makeControl<QGroupBox>(this, "Frame1", 120, 60, 6360, 750, QStringLiteral("放坡系数的确定"));
    Option1 = makeControl<QRadioButton>(frame1, "Option1", 240, 330, 2700, 315, QStringLiteral("按预算定额规定"));
    Option2 = makeControl<QRadioButton>(frame1, "Option2", 3360, 330, 2700, 315, QStringLiteral("按施工组织设计"));

    auto* frame2 = makeControl<QGroupBox>(this, "Frame2", 120, 900, 6360, 2940, QStringLiteral("数据"));
    const char* captions[] = {"", "挖土深度", "湿土深度", "坑底长度", "坑底宽度"};
    for (int i = 1; i <= 4; ++i) {
        int top = 330 + (i - 1) * 420;
        Text[i] = makeControl<QLineEdit>(frame2, name("Text", i).c_str(), 1230, top, 1500, 330);
        label(frame2, i, captions[i], 180, top, Text[i]);
    }
    Combo1 = makeControl<QComboBox>(frame2, "Combo1", 1230, 2010, 1500, 345);
    Combo2 = makeControl<QComboBox>(frame2, "Combo2", 1230, 2430, 1500, 345);
    label(frame2, 5, "土壤类别", 180, 2010, Combo1);
    label(frame2, 6, "施工方法", 180, 2430, Combo2);

    // The small plan of the pit: k1, k2 left and right of it (the sides along the length),
    // k3, k4 above and below (the sides along the width).
    auto* plan = makeControl<QFrame>(frame2, "Shape1", 3960, 810, 1140, 1410);
    plan->setFrameShape(QFrame::Box);
    Text[5] = makeControl<QLineEdit>(frame2, "Text5", 2880, 1350, 1020, 330);
    Text[7] = makeControl<QLineEdit>(frame2, "Text7", 5160, 1350, 1020, 330);
    Text[6] = makeControl<QLineEdit>(frame2, "Text6", 4020, 390, 1020, 330);
    Text[8] = makeControl<QLineEdit>(frame2, "Text8", 4020, 2310, 1020, 330);
    for (int i = 5; i <= 8; ++i) Text[i]->setAlignment(Qt::AlignCenter);

    auto* frame3 = makeControl<QGroupBox>(this, "Frame3", 120, 3930, 6360, 1500, QStringLiteral("计算结果"));
    const char* results[] = {"土方体积", "湿土体积", "干土体积"};
    for (int i = 9; i <= 11; ++i) {
        int top = 330 + (i - 9) * 390;
        Text[i] = makeControl<QLineEdit>(frame3, name("Text", i).c_str(), 1230, top, 2100, 330);
        Text[i]->setReadOnly(true);
        label(frame3, i - 2, results[i - 9], 180, top, Text[i]);
    }

    bind();

    setTabOrder(Option1, Option2);
    QWidget* order[] = {Option2, Text[1], Text[2], Text[3], Text[4], Combo1, Combo2,
                        Text[6], Text[5], Text[7], Text[8], Text[9], Text[10], Text[11]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Always on top, at the screen's top-left corner, at its own size.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    common::ui::fixWindowSize(this, 6600, 5520);
    QScreen* screen = QGuiApplication::primaryScreen();
    move(screen ? screen->geometry().topLeft() : QPoint(0, 0));

    form_.onLoad();
    binding_.push();
}

void DexlingWindow::bind() {
    for (int i = 1; i <= 11; ++i) {
        binding_.text(Text[i], &form_.text[i]);
        connect(Text[i], &QLineEdit::textChanged, this, [this, i] { binding_.handle([this, i] { form_.onTextChanged(i); }); });
        Text[i]->installEventFilter(this);
    }
    binding_.check(Option1, &form_.Option1);
    binding_.check(Option2, &form_.Option2);
    binding_.list(Combo1, &form_.Combo1Items, &form_.Combo1);
    binding_.list(Combo2, &form_.Combo2Items, &form_.Combo2);
    binding_.alsoShow([this] {
        for (int i = 5; i <= 8; ++i) Text[i]->setReadOnly(form_.coefficientsReadOnly);
        Combo1->setEnabled(form_.listsEnabled);
        Combo2->setEnabled(form_.listsEnabled);
    });

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { binding_.handle([this] { form_.onCombo1Click(); }); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { binding_.handle([this] { form_.onCombo2Click(); }); });
    // An option runs its handler only when it becomes the selected one.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) binding_.handle([this] { form_.onOption1Click(); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) binding_.handle([this] { form_.onOption2Click(); });
    });
}

bool DexlingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 1; i <= 11; ++i) {
            if (watched == Text[i] && form_.selectsAllOnFocus(i)) {
                // After the click that gave the focus has placed the cursor.
                QLineEdit* edit = Text[i];
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dexling::ui
