// The main window: the 32 quantity buttons, the standard/scientific mode kept in "Uset.sz",
// help, exit and the number-base window.
#pragma once

#include "common/ui/boxes.h"
#include "common/ui/form_binding.h"
#include "unit/main_form.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QPushButton;
class QRadioButton;

namespace unit::ui {

class frmJS;
class frmJinzhi;

class frmMain : public QWidget {
    Q_OBJECT
public:
    // programDir holds "Uset.sz" and the help file: the program's own folder. `boxes` shows the
    // window's messages; it must outlive the window.
    explicit frmMain(common::ui::Boxes& boxes, const QString& programDir = QString(), QWidget* parent = nullptr);

    // Programs that may show the help file, tried in order until one starts; it gets the file's
    // path as its one argument. One that then ends with an error has not shown it.
    QStringList helpViewers{QStringLiteral("xdg-open"), QStringLiteral("sensible-browser"),
                            QStringLiteral("x-www-browser")};

    QString settingsPath() const;
    QString helpPath() const;

    QRadioButton* optSta;
    QRadioButton* optSci;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;
    QPushButton* cmdSys;
    std::array<QPushButton*, 32> cmdUnit;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdUnit_Click(int index);
    void cmdSys_Click();
    void cmdHelp_Click();
    void startHelpViewer(int index, const QString& path);
    void cannotShowHelp(const QString& why, const QString& path);

    common::ui::Boxes& boxes_;
    QString programDir_;
    MainForm form_;
    common::ui::FormBinding binding_;
    // frmJS and frmJinzhi: loaded on first use, gone after their close box.
    QPointer<frmJS> frmJS_;
    QPointer<frmJinzhi> frmJinzhi_;
    bool centred_ = false;
};

}  // namespace unit::ui
