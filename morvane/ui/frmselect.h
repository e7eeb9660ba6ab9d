// The section-selection dialog of the main window: the design run once per size of the section
// tables, lightest first, with each size's dimensions, masses and the utilisation of every family
// of checks, the governing one marked; the lightest passing size is marked and chosen to start
// with. The note above names the design code, each table with its range of sizes, the sizes a
// table lists twice, and, when no size passes, what the design's own section tells. The tables are the shipped ones or any CSV opened from the dialog. Choosing a row whose
// run gave a report hands its size back; the main window enters it as if typed.
#pragma once

#include "morvane/core/input_fields.h"
#include "morvane/selection/selection.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace common::ui {
class Boxes;
}

namespace morvane::ui {

class Dialogs;

class frmselect : public QDialog {
    Q_OBJECT
public:
    // The runs take `form` (the main window's inputs) and answer the web's prompts from
    // `webRatios`, the last again when a run asks more often. `shippedTables` are offered in the
    // table list; a refused table is shown through `boxes`, another CSV opened through `dialogs`.
    frmselect(FormInputs form, std::vector<std::string> webRatios, std::vector<std::string> shippedTables,
              common::ui::Boxes& boxes, Dialogs& dialogs, QWidget* parent);

    // Runs the selection over these tables and shows it; a table that cannot be read is named in a
    // box and what is shown stays. False then.
    bool useTables(const std::vector<std::string>& paths);

    const Selection& selection() const { return selection_; }
    const std::vector<std::string>& tables() const { return tables_; }
    // The row of the selection a row of the table shows (the table may be sorted otherwise).
    int selectionRow(int tableRow) const;
    int tableRow(int selectionRow) const;
    // The run a selection row stands for: one past the table's rows is the design's own section,
    // shown when the selection explains itself by it (Selection::own); null for no row.
    const SelectionRow* rowOf(int selectionRow) const;

    // The table's columns.
    enum Column {
        colDesignation, colH, colB, colA, colT, colKg, colListedKg,
        colStrength, colStability, colSlenderness, colDeflection,
        colVerdict, colGoverning, colTable, columnCount
    };
    static constexpr int familyColumn(std::size_t family) { return colStrength + static_cast<int>(family); }

    QLabel *Labnote, *Labtables, *Labtable;
    QComboBox* Combotables;  // all shipped tables, each of them, those opened, and "open another"
    QTableWidget* tableSections;
    QPushButton *cmdapply, *cmdcancel;

signals:
    void sizeChosen(const morvane::SectionSize& size);

private:
    void fillTable();
    void updateApply();
    void tableChosen(int index);
    void apply();
    bool currentRowRan() const;

    const FormInputs form_;
    const std::vector<std::string> webRatios_;
    const std::vector<std::string> shipped_;
    common::ui::Boxes& boxes_;
    Dialogs& dialogs_;
    Selection selection_;
    std::vector<std::string> tables_;
    int shownChoice_ = 0;  // the list entry of the tables shown
    bool applied_ = false;
};

}  // namespace morvane::ui
