#include "unit/ui/frmjs.h"
#include "unit/ui/result_field.h"

#include "common/ui/form_binding.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace unit::ui {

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

frmJS::frmJS(const Converter& converter, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(converter) {
    setObjectName("frmJS");
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads; cmdExit only hides
    setWindowTitle(QString::fromStdString(form_.caption));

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

    connect(txtInput, &QLineEdit::textChanged, this, [this] { binding_.handle([this] { form_.txtInput_Change(); }); });
    connect(lstInput, &QListWidget::itemSelectionChanged, this, [this] { binding_.handle([this] { form_.lstInput_Click(); }); });
    connect(lstOutput, &QListWidget::itemSelectionChanged, this,
            [this] { binding_.handle([this] { form_.lstOutput_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::hide);

    binding_.texts({{txtInput, &form_.txtInput}, {txtOutput, &form_.txtOutput}});
    binding_.alsoPull([this] {
        form_.lstInput = position(lstInput);
        form_.lstOutput = position(lstOutput);
    });
    binding_.alsoShow([this] { showCaptionAndLists(); });
    common::ui::fitFixedLayout(this, 5055, 3975, parent);
}

void frmJS::quantityChosen(const QString& caption, std::vector<std::string> texts) {
    refillLists_ = true;
    binding_.handle([&] { form_.quantityChosen(caption.toStdString(), std::move(texts)); });
}

void frmJS::showCaptionAndLists() {
    setWindowTitle(QString::fromStdString(form_.caption));
    for (auto [list, chosen] : {std::pair{lstInput, form_.lstInput}, std::pair{lstOutput, form_.lstOutput}}) {
        if (refillLists_) {
            list->clear();
            for (const std::string& t : form_.units) list->addItem(QString::fromStdString(t));
        }
        if (position(list) != chosen) list->setCurrentRow(chosen);
    }
    refillLists_ = false;
}

void frmJS::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Divider& d : kDividers) {
        p.setPen(palette().color(d.role));
        const int x = common::ui::pixels(d.x);
        p.drawLine(x, common::ui::pixels(kDividerTop), x, common::ui::pixels(kDividerBottom));
    }
}

}  // namespace unit::ui
