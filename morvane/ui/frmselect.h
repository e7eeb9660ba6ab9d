// The section-selection dialog of the main window: the design run once per size of the section
// table, lightest first, with the lightest passing size marked and chosen to start with.
// Choosing a row hands its size back; the main window enters it as if typed.
#pragma once

#include "morvane/selection/selection.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace morvane::ui {

class frmselect : public QDialog {
    Q_OBJECT
public:
    // `note` says what the runs assumed (the table's file, a web ratio), shown above the table.
    frmselect(Selection selection, const QString& note, QWidget* parent);

    const Selection& selection() const { return selection_; }

    QLabel *Labnote, *Labtable;
    QTableWidget* tableSections;
    QPushButton *cmdapply, *cmdcancel;

signals:
    void sizeChosen(const morvane::SectionSize& size);

private:
    void apply();

    Selection selection_;
    bool applied_ = false;
};

}  // namespace morvane::ui
