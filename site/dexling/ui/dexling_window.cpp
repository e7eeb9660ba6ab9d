#include "site/dexling/ui/dexling_window.h"

#include "common/ui/form_binding.h"
#include "common/ui/screen_fit.h"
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

// Where a coefficient box stands on the small plan of the pit: k1 (Text5) and k2 (Text7) left
// and right of it, the sides along the length; k3 (Text6) and k4 (Text8) above and below it.
QPoint slopeBoxAt(int box) {
    switch (box) {
    case 5: return {2880, 1350};
    case 7: return {5160, 1350};
    case 6: return {4020, 390};
    default: return {4020, 2310};
    }
}

}  // namespace

DexlingWindow::DexlingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dexling"));
    setWindowTitle(QStringLiteral("Dexling"));

    auto* frame1 = makeControl<QGroupBox>(this, "Frame1", 120, 60, 6360, 750, QStringLiteral("放坡系数的确定"));
    Option1 = makeControl<QRadioButton>(frame1, "Option1", 240, 330, 2700, 315, QStringLiteral("按预算定额规定"));
    Option2 = makeControl<QRadioButton>(frame1, "Option2", 3360, 330, 2700, 315, QStringLiteral("按施工组织设计"));

    auto* frame2 = makeControl<QGroupBox>(this, "Frame2", 120, 900, 6360, 2940, QStringLiteral("数据"));
    auto* plan = makeControl<QFrame>(frame2, "Shape1", 3960, 810, 1140, 1410);
    plan->setFrameShape(QFrame::Box);
    auto* frame3 = makeControl<QGroupBox>(this, "Frame3", 120, 3930, 6360, 1500, QStringLiteral("计算结果"));

    // The data and the lists one row each down the data frame, the results down theirs; every
    // caption a label beside its field.
    int dataRow = 0, resultRow = 0, labels = 0;
    for (const site::Field& f : kFields) {
        QWidget* field = nullptr;
        QWidget* parent = frame2;
        int top = 0;
        if (f.role == site::Role::choice) {
            top = 330 + dataRow++ * 420;
            field = Combo[f.box] = makeControl<QComboBox>(frame2, f.control, 1230, top, 1500, 345);
        } else if (f.way == site::Way::second) {
            const QPoint at = slopeBoxAt(f.box);
            field = Text[f.box] = makeControl<QLineEdit>(frame2, f.control, at.x(), at.y(), 1020, 330);
            Text[f.box]->setAlignment(Qt::AlignCenter);
        } else if (f.role == site::Role::input) {
            top = 330 + dataRow++ * 420;
            field = Text[f.box] = makeControl<QLineEdit>(frame2, f.control, 1230, top, 1500, 330);
        } else {
            parent = frame3;
            top = 330 + resultRow++ * 390;
            field = Text[f.box] = makeControl<QLineEdit>(frame3, f.control, 1230, top, 2100, 330);
            Text[f.box]->setReadOnly(true);
        }
        if (*f.label) {
            auto* l = makeControl<QLabel>(parent, name("Label", ++labels).c_str(), 180, top + 30, 960, 285,
                                          QString::fromUtf8(f.label));
            l->setBuddy(field);
        }
    }

    bind();

    setTabOrder(Option1, Option2);
    QWidget* order[] = {Option2, Text[1], Text[2], Text[3], Text[4], Combo[1], Combo[2],
                        Text[6], Text[5], Text[7], Text[8], Text[9], Text[10], Text[11]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Always on top, at the screen's top-left corner, at its own size.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    common::ui::fitFixedLayout(this, 6600, 5520);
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
    for (int box : {1, 2}) binding_.list(Combo[box], &form_.listItems(box), &form_.listChoice(box));
    binding_.alsoShow([this] {
        for (int i = 5; i <= 8; ++i) Text[i]->setReadOnly(form_.coefficientsReadOnly);
        for (int box : {1, 2}) Combo[box]->setEnabled(form_.listsEnabled);
    });

    for (int box : {1, 2})
        connect(Combo[box], &QComboBox::currentIndexChanged, this,
                [this, box] { binding_.handle([this, box] { form_.onListClick(box); }); });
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
