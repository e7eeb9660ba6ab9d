#include "unit/ui/frmjs.h"
#include "unit/ui/result_field.h"

#include "common/ui/twips.h"
#include "unit/conversion.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

using common::ui::makeControl;

namespace {

// The selected list position, -1 when none. A list that merely has a focus row (Qt gives one on
// keyboard focus) has no selection yet.
int position(const QListWidget* list) {
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A divider line as a one-pixel control of its colour.
QWidget* makeLine(QWidget* parent, const char* name, int x, int top, int bottom, QPalette::ColorRole role) {
    auto* line = makeControl<QWidget>(parent, name, x, top, common::ui::kTwipsPerPixel, bottom - top);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, parent->palette().color(role));
    line->setPalette(p);
    line->setAutoFillBackground(true);
    return line;
}

struct Divider {
    int x;
    QPalette::ColorRole role;
};
constexpr Divider kDividers[] = {{2520, QPalette::Dark}, {2535, QPalette::Base}};
constexpr int kDividerTop = 360, kDividerBottom = 3360;

}  // namespace

FrmJS::FrmJS(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmJS");
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads; cmdExit only hides
    setWindowTitle(QStringLiteral("单位换算："));
    common::ui::fixWindowSize(this, 5055, 3975);

    auto* label10 = makeControl<QLabel>(this, "Label10", 240, 360, 1335, 255, QStringLiteral("请输入数值："));
    txtInput = makeControl<QLineEdit>(this, "txtInput", 120, 720, 2175, 270);
    auto* label2 = makeControl<QLabel>(this, "Label2", 2880, 360, 1335, 255, QStringLiteral("换算的结果："));
    txtOutput = makeControl<QLineEdit>(this, "txtOutput", 2760, 720, 2175, 270);
    showAsResultField(txtOutput);
    auto* label11 = makeControl<QLabel>(this, "Label11", 240, 1320, 1935, 255, QStringLiteral("请选择输入值单位："));
    lstInput = makeControl<QListWidget>(this, "lstInput", 120, 1680, 2175, 1680);
    auto* label12 = makeControl<QLabel>(this, "Label12", 2880, 1320, 1815, 255, QStringLiteral("请选择输出值单位："));
    lstOutput = makeControl<QListWidget>(this, "lstOutput", 2760, 1680, 2175, 1680);
    makeLine(this, "Line1", kDividers[0].x, kDividerTop, kDividerBottom, kDividers[0].role);
    makeLine(this, "Line2", kDividers[1].x, kDividerTop, kDividerBottom, kDividers[1].role);
    cmdExit = makeControl<QPushButton>(this, "cmdExit", 3480, 3480, 1335, 375, QStringLiteral("退出(&X)"));

    label10->setBuddy(txtInput);
    label2->setBuddy(txtOutput);
    label11->setBuddy(lstInput);
    label12->setBuddy(lstOutput);
    for (QListWidget* list : {lstInput, lstOutput}) list->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(txtInput, &QLineEdit::textChanged, this, &FrmJS::txtInput_Change);
    connect(lstInput, &QListWidget::itemSelectionChanged, this, &FrmJS::lstInput_Click);
    connect(lstOutput, &QListWidget::itemSelectionChanged, this, &FrmJS::lstOutput_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::hide);
}

void FrmJS::fillLists(const std::vector<std::string>& texts) {
    for (QListWidget* list : {lstInput, lstOutput}) {
        const QSignalBlocker quiet(list);
        const QSignalBlocker quietSelection(list->selectionModel());
        list->clear();
        for (const std::string& t : texts) list->addItem(QString::fromStdString(t));
        list->setCurrentRow(-1);
    }
}

void FrmJS::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Divider& d : kDividers) {
        p.setPen(palette().color(d.role));
        const int x = common::ui::pixels(d.x);
        p.drawLine(x, common::ui::pixels(kDividerTop), x, common::ui::pixels(kDividerBottom));
    }
}

void FrmJS::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        common::ui::centreOnScreen(this);
        centred_ = true;
    }
}

// Selecting a position from here counts as a click on that list: its handler runs at once.
void FrmJS::txtInput_Change() {
    if (position(lstOutput) < 0) lstOutput->setCurrentRow(0);
    if (position(lstInput) < 0) lstInput->setCurrentRow(0);
    recompute();
}

void FrmJS::lstInput_Click() {
    if (position(lstInput) < 0) return;  // cleared, not clicked
    if (position(lstOutput) < 0) lstOutput->setCurrentRow(0);
    recompute();
}

void FrmJS::lstOutput_Click() {
    if (position(lstOutput) < 0) return;
    showResult();
}

void FrmJS::recompute() {
    const int in = position(lstInput), out = position(lstOutput);
    if (in < 0 || out < 0) return;  // empty lists: no quantity chosen yet
    txtOutput->setText(QString::fromStdString(unit::recompute(txtInput->text().toStdString(), in, out, baseValue_)));
}

void FrmJS::showResult() {
    const int out = position(lstOutput);
    if (out < 0) return;
    txtOutput->setText(QString::fromStdString(unit::showResult(baseValue_, out)));
}
