#include "morvane/ui/frmselect.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvane::ui {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* named(W* w, const char* objectName) {
    w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

}  // namespace

frmselect::frmselect(Selection selection, const QString& note, QWidget* parent)
    : QDialog(parent), selection_(std::move(selection)) {
    setObjectName(QStringLiteral("frmselect"));
    setWindowTitle(QStringLiteral("选择最轻截面"));

    Labnote = named(new QLabel(note, this), "Labnote");
    Labnote->setWordWrap(true);

    const QStringList headings{QStringLiteral("截面"), QStringLiteral("kg/m"), QStringLiteral("利用率"),
                               QStringLiteral("结果"), QStringLiteral("控制验算")};
    tableSections = named(new QTableWidget(static_cast<int>(selection_.rows.size()), headings.size(), this),
                          "tableSections");
    // The table is announced by the caption above it, which also takes the focus to it (Alt+T).
    Labtable = named(new QLabel(QStringLiteral("各截面的计算结果(&T):"), this), "Labtable");
    Labtable->setBuddy(tableSections);
    tableSections->setAccessibleName(QStringLiteral("各截面的计算结果"));
    tableSections->setHorizontalHeaderLabels(headings);
    tableSections->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableSections->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableSections->setSelectionMode(QAbstractItemView::SingleSelection);
    tableSections->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    tableSections->verticalHeader()->setVisible(false);
    for (int r = 0; r < static_cast<int>(selection_.rows.size()); ++r) {
        const SelectionRow& row = selection_.rows[static_cast<std::size_t>(r)];
        const bool lightest = r == selection_.lightest;
        const SelectionCells text = selectionCells(row);
        QString verdict = q(text.verdict);
        if (lightest) verdict += QStringLiteral(" (最轻)");
        const QString cells[] = {q(row.size.designation), q(text.kgPerMetre), q(text.utilisation), verdict,
                                 q(text.governing)};
        for (int c = 0; c < headings.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (lightest) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            tableSections->setItem(r, c, item);
        }
    }
    tableSections->resizeColumnsToContents();
    tableSections->horizontalHeader()->setStretchLastSection(true);
    if (!selection_.rows.empty()) tableSections->selectRow(selection_.lightest >= 0 ? selection_.lightest : 0);

    cmdapply = named(new QPushButton(QStringLiteral("采用(&A)"), this), "cmdapply");
    cmdcancel = named(new QPushButton(QStringLiteral("取消"), this), "cmdcancel");
    cmdapply->setDefault(true);
    cmdapply->setEnabled(!selection_.rows.empty());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdapply);
    buttons->addWidget(cmdcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Labnote);
    layout->addWidget(Labtable);
    layout->addWidget(tableSections);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(cmdapply, &QPushButton::clicked, this, &frmselect::apply);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter or a double click on a row takes it; Enter also presses the default button, hence
    // the guard in apply.
    connect(tableSections, &QTableWidget::activated, this, [this] { apply(); });
    setTabOrder(tableSections, cmdapply);
    setTabOrder(cmdapply, cmdcancel);
    tableSections->setFocus();
}

void frmselect::apply() {
    if (applied_) return;
    const int r = tableSections->currentRow();
    if (r < 0 || r >= static_cast<int>(selection_.rows.size())) return;
    applied_ = true;
    const SectionSize size = selection_.rows[static_cast<std::size_t>(r)].size;
    accept();
    emit sizeChosen(size);
}

}  // namespace morvane::ui
