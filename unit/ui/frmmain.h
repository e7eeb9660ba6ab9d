// The main window: the 32 quantity buttons, the standard/scientific mode kept in "Uset.sz",
// help, exit and the number-base window.
#pragma once

#include "unit/settings.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class FrmJS;
class FrmJinzhi;

class FrmMain : public QWidget {
    Q_OBJECT
public:
    // programDir holds "Uset.sz" and the help file: the program's own folder.
    explicit FrmMain(const QString& programDir = QString(), QWidget* parent = nullptr);

    // Programs that may show the help file, tried in order until one starts.
    QStringList helpViewers{QStringLiteral("xdg-open"), QStringLiteral("sensible-browser"),
                            QStringLiteral("x-www-browser")};

    QString settingsPath() const;
    QString helpPath() const;
    // Loaded on first use, gone after their close box.
    FrmJS* frmJS() const;
    FrmJinzhi* frmJinzhi() const;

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
    void selectMode(unit::Mode mode);
    void cmdUnit_Click(int index);
    void cmdSys_Click();
    void cmdHelp_Click();

    QString programDir_;
    QPointer<FrmJS> frmJS_;
    QPointer<FrmJinzhi> frmJinzhi_;
    bool centred_ = false;
};
