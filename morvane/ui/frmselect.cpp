#include "morvane/ui/frmselect.h"

#include "common/numtext.h"
#include "common/ui/boxes.h"
#include "common/ui/screen_fit.h"
#include "morvane/ui/dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace morvane::ui {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* named(W* w, const char* objectName) {
    w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

constexpr int kSortKey = Qt::UserRole;       // what a column sorts by, where it is not its text
constexpr int kRowOf = Qt::UserRole + 1;     // the selection row a table row shows (first column)
constexpr const char* kTitle = "选择最轻截面";
const QString kCsvFilter = QStringLiteral("CSV截面表|*.csv|所有文件|*");
// The mark of the family that holds the governing check.
const QString kGoverningMark = QStringLiteral("▶");

// A cell that sorts by its key (a number: "-" last) and shows its text as the selection words it.
class Cell : public QTableWidgetItem {
public:
    explicit Cell(const QString& text) : QTableWidgetItem(text) {}
    Cell(const QString& text, double key) : QTableWidgetItem(text) { setData(kSortKey, key); }
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(kSortKey), b = other.data(kSortKey);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        return QTableWidgetItem::operator<(other);
    }
};

double keyOf(const std::optional<double>& v) {
    return v && std::isfinite(*v) ? *v : std::numeric_limits<double>::infinity();
}

}  // namespace

frmselect::frmselect(FormInputs form, std::vector<std::string> webRatios, std::vector<std::string> shippedTables,
                     common::ui::Boxes& boxes, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), webRatios_(std::move(webRatios)), shipped_(std::move(shippedTables)),
      boxes_(boxes), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmselect"));
    setWindowTitle(QString::fromUtf8(kTitle));

    Labnote = named(new QLabel(this), "Labnote");
    Labnote->setWordWrap(true);
    // A long path in the note is no reason for a dialog wider than the screen; it is cut instead.
    Labnote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Labnote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The tables to choose from: all shipped ones at once, each alone, and any CSV file.
    Combotables = named(new QComboBox(this), "Combotables");
    // Nor the path of a table opened: the list shows what room it has.
    Combotables->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combotables->setMinimumContentsLength(20);
    Labtables = named(new QLabel(QStringLiteral("截面表(&S):"), this), "Labtables");
    Labtables->setBuddy(Combotables);
    QStringList all;
    for (const std::string& path : shipped_) all << q(path);
    if (shipped_.size() > 1) Combotables->addItem(QStringLiteral("随程序提供的全部截面表"), all);
    for (const std::string& path : shipped_)
        Combotables->addItem(QStringLiteral("随程序提供: ") + QFileInfo(q(path)).fileName(), QStringList{q(path)});
    Combotables->addItem(QStringLiteral("打开其他CSV截面表..."), QVariant());

    const QStringList headings{QStringLiteral("截面"),   QStringLiteral("h"),      QStringLiteral("b"),
                               QStringLiteral("a"),      QStringLiteral("t"),      QStringLiteral("kg/m"),
                               QStringLiteral("表列kg/m"), QStringLiteral("强度"),  QStringLiteral("稳定"),
                               QStringLiteral("长细比"),  QStringLiteral("挠度"),   QStringLiteral("结果"),
                               QStringLiteral("控制验算"), QStringLiteral("截面表")};
    tableSections = named(new QTableWidget(0, columnCount, this), "tableSections");
    // The table is announced by the caption above it, which also takes the focus to it (Alt+T).
    Labtable = named(new QLabel(QStringLiteral("各截面的计算结果(&T)，点击表头排序，") + kGoverningMark +
                                    QStringLiteral("标出控制验算所在的一类:"),
                                this),
                     "Labtable");
    Labtable->setBuddy(tableSections);
    tableSections->setAccessibleName(QStringLiteral("各截面的计算结果"));
    tableSections->setHorizontalHeaderLabels(headings);
    const char* familyTips[] = {"强度验算的最大利用率", "稳定验算的最大利用率", "长细比与容许值之比的最大值",
                                "挠度验算的最大利用率(容许值与L/f之比)"};
    for (std::size_t f = 0; f < kCheckFamilyCount; ++f)
        tableSections->horizontalHeaderItem(familyColumn(f))->setToolTip(QString::fromUtf8(familyTips[f]));
    tableSections->horizontalHeaderItem(colKg)->setToolTip(QStringLiteral("毛截面面积×7850kg/m³"));
    tableSections->horizontalHeaderItem(colListedKg)->setToolTip(QStringLiteral("截面表所列的每米质量"));
    tableSections->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableSections->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableSections->setSelectionMode(QAbstractItemView::SingleSelection);
    tableSections->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    tableSections->verticalHeader()->setVisible(false);
    tableSections->horizontalHeader()->setSortIndicatorShown(true);

    cmdapply = named(new QPushButton(QStringLiteral("采用(&A)"), this), "cmdapply");
    cmdcancel = named(new QPushButton(QStringLiteral("取消"), this), "cmdcancel");
    cmdapply->setDefault(true);
    cmdapply->setEnabled(false);

    auto* tablesRow = new QHBoxLayout;
    tablesRow->addWidget(Labtables);
    tablesRow->addWidget(Combotables, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdapply);
    buttons->addWidget(cmdcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tablesRow);
    layout->addWidget(Labnote);
    layout->addWidget(Labtable);
    layout->addWidget(tableSections);
    layout->addLayout(buttons);
    common::ui::fitLaidOut(this, QSize(1080, 480), parent, false);

    connect(cmdapply, &QPushButton::clicked, this, &frmselect::apply);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter or a double click on a row takes it; Enter also presses the default button, hence
    // the guard in apply.
    connect(tableSections, &QTableWidget::activated, this, [this] { apply(); });
    connect(tableSections, &QTableWidget::currentCellChanged, this, [this] { updateApply(); });
    connect(Combotables, &QComboBox::activated, this, &frmselect::tableChosen);
    setTabOrder(Combotables, tableSections);
    setTabOrder(tableSections, cmdapply);
    setTabOrder(cmdapply, cmdcancel);
    tableSections->setFocus();
}

bool frmselect::useTables(const std::vector<std::string>& paths) {
    const SectionTableOutcome read = readSectionTables(paths);
    if (!read.sizes) {
        boxes_.message(this, q(read.message), QString::fromUtf8(kTitle), common::ui::BoxIcon::exclamation);
        return false;
    }
    // As the window does with the one answer it asks for: every further prompt takes it again.
    selection_ = selectSection(form_, *read.sizes, webRatios_, true);
    tables_ = paths;

    // What the rows are judged by and drawn from, and what a table's author should look at.
    QString note = QStringLiteral("设计规范: ") + q(codeLine(form_));
    std::size_t from = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        note += QStringLiteral("\n截面表: ") + q(paths[i]) + QStringLiteral(": ") +
                q(rangeText(sizeRange(read.sizes->data() + from, read.counts[i])));
        from += read.counts[i];
    }
    // A table of many repeats would push the rows off the screen: the first few, and all in the tip.
    constexpr std::size_t kWarningsShown = 3;
    QString warnings;
    for (std::size_t i = 0; i < read.warnings.size(); ++i) {
        const QString line = QStringLiteral("\n警告: ") + q(read.warnings[i]);
        warnings += line;
        if (i < kWarningsShown) note += line;
    }
    if (read.warnings.size() > kWarningsShown)
        note += QStringLiteral("\n警告: 另有%1处重复 (见提示)").arg(read.warnings.size() - kWarningsShown);
    Labnote->setToolTip(warnings.mid(1));
    if (!webRatios_.empty()) {
        note += QStringLiteral("\n腹板有效宽厚比: 每个截面都按 %1 回答").arg(q(webRatios_.back()));
        int asked = 0;
        for (const SelectionRow& r : selection_.rows) asked = std::max(asked, r.prompts);
        if (asked > 1) note += QStringLiteral("(每个截面的计算提问%1次)").arg(asked);
    }
    if (selection_.own) note += QStringLiteral("\n") + q(selection_.ownNote);
    Labnote->setText(note);
    fillTable();
    return true;
}

void frmselect::fillTable() {
    tableSections->setSortingEnabled(false);
    tableSections->clearContents();
    const int rows = static_cast<int>(selection_.rows.size()) + (selection_.own ? 1 : 0);
    tableSections->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const SelectionRow& row = *rowOf(r);
        const bool own = r == static_cast<int>(selection_.rows.size());
        const bool lightest = r == selection_.lightest;
        const SelectionCells text = selectionCells(row);
        QString verdict = q(text.verdict);
        if (lightest) verdict += QStringLiteral(" (最轻)");

        QTableWidgetItem* cells[columnCount] = {};
        cells[colDesignation] = new Cell(q(row.size.designation));
        cells[colDesignation]->setData(kRowOf, r);
        for (int d = 0; d < 4; ++d)
            cells[colH + d] = new Cell(q(row.size.dims[static_cast<std::size_t>(d)]),
                                       common::readFieldNumber(row.size.dims[static_cast<std::size_t>(d)]).value);
        cells[colKg] = new Cell(q(text.kgPerMetre), keyOf(row.kgPerMetre));
        cells[colListedKg] = new Cell(q(text.listedKgPerMetre), keyOf(row.size.listedKgPerMetre));
        const DesignCheck* governing = row.ran() && row.governing ? &*row.governing : nullptr;
        for (std::size_t f = 0; f < kCheckFamilyCount; ++f) {
            const DesignCheck* g = row.governingOf(kCheckFamilies[f]);
            const bool governs = g && governing && g->family == governing->family;
            auto* cell = new Cell((governs ? kGoverningMark : QString()) + q(text.familyUtilisation[f]),
                                  keyOf(g ? std::optional<double>(g->utilisation) : std::nullopt));
            if (g) cell->setToolTip(q(g->id + " " + checkTitle(*g)));
            if (governs) {
                QFont font = cell->font();
                font.setBold(true);
                cell->setFont(font);
            }
            cells[familyColumn(f)] = cell;
        }
        cells[colVerdict] = new Cell(verdict);
        cells[colGoverning] = new Cell(q(text.governing));
        // The design's own section is of no table; it shows what the tables lack.
        cells[colTable] = new Cell(own ? QStringLiteral("设计本身的截面") : q(row.size.table));
        for (int c = 0; c < columnCount; ++c) {
            if (lightest) {
                QFont f = cells[c]->font();
                f.setBold(true);
                cells[c]->setFont(f);
            }
            // A size whose run gave no report is shown, greyed, and cannot be taken.
            if (!row.ran()) cells[c]->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            tableSections->setItem(r, c, cells[c]);
        }
    }
    tableSections->resizeColumnsToContents();
    // Room for the sort arrow beside each heading.
    for (int c = 0; c < columnCount; ++c) tableSections->setColumnWidth(c, tableSections->columnWidth(c) + 12);
    tableSections->horizontalHeader()->setStretchLastSection(true);
    // Lightest first, as the selection ranks them (a stable sort keeps its order among equals).
    tableSections->horizontalHeader()->setSortIndicator(colKg, Qt::AscendingOrder);
    tableSections->setSortingEnabled(true);
    if (!selection_.rows.empty()) tableSections->selectRow(tableRow(selection_.lightest >= 0 ? selection_.lightest : 0));
    updateApply();
}

int frmselect::selectionRow(int tableRow) const {
    const QTableWidgetItem* item = tableRow >= 0 ? tableSections->item(tableRow, colDesignation) : nullptr;
    return item ? item->data(kRowOf).toInt() : -1;
}

int frmselect::tableRow(int selectionRow) const {
    for (int r = 0; r < tableSections->rowCount(); ++r)
        if (this->selectionRow(r) == selectionRow) return r;
    return -1;
}

const SelectionRow* frmselect::rowOf(int selectionRow) const {
    if (selectionRow < 0) return nullptr;
    const auto r = static_cast<std::size_t>(selectionRow);
    if (r < selection_.rows.size()) return &selection_.rows[r];
    return r == selection_.rows.size() && selection_.own ? &*selection_.own : nullptr;
}

bool frmselect::currentRowRan() const {
    const SelectionRow* row = rowOf(selectionRow(tableSections->currentRow()));
    return row && row->ran();
}

void frmselect::updateApply() { cmdapply->setEnabled(currentRowRan()); }

void frmselect::tableChosen(int index) {
    const QVariant paths = Combotables->itemData(index);
    std::vector<std::string> chosen;
    std::optional<QString> opened;
    if (paths.isValid()) {
        for (const QString& p : paths.toStringList()) chosen.push_back(p.toStdString());
    } else {
        opened = dialogs_.openFile(this, kCsvFilter, QStringLiteral("csv"));
        if (opened) chosen.push_back(opened->toStdString());
    }
    if (chosen.empty() || !useTables(chosen)) {
        Combotables->setCurrentIndex(shownChoice_);
        return;
    }
    if (opened) {
        // The file opened stays in the list, just before "open another".
        int at = Combotables->findData(QStringList{*opened});
        if (at < 0) {
            at = Combotables->count() - 1;
            Combotables->insertItem(at, *opened, QStringList{*opened});
        }
        Combotables->setCurrentIndex(at);
        index = at;
    }
    shownChoice_ = index;
    tableSections->setFocus();
}

void frmselect::apply() {
    if (applied_ || !currentRowRan()) return;
    applied_ = true;
    const SectionSize size = rowOf(selectionRow(tableSections->currentRow()))->size;
    accept();
    emit sizeChosen(size);
}

}  // namespace morvane::ui
