// The dimensioned section drawing: the main window's section at a larger scale, with the
// window's own centroid and shear-centre distances and seven lines of section information.
// It is loaded once (hidden until shown) and unloaded when it closes; Windows keeps track of it.
#pragma once

#include "morvane/diagrams/section_drawing.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvane::ui {

class SectionPicture;

class frmpicshow : public QWidget {
    Q_OBJECT
public:
    // Reads the main window's section texts at the moment a drawing needs them.
    using SectionTexts = std::function<std::array<QString, 4>()>;

    // Loads the window, unshown; its load makes the drawing at once. It closes back to
    // `mainWindow`.
    frmpicshow(QWidget* mainWindow, SectionTexts mainTexts);

    // The legend's click: shows the window (beside the main window the first time), then copies
    // the main window's four section texts into Text1..Text4.
    void showBeside();

    // Command1 ("显示图例"): DrawDimensionedSection, always from the main window's fields.
    void Command1_Click();
    // Command2 ("返回(&P)"): back to the main window; this window unloads.
    void Command2_Click();

    SectionPicture* picture() const { return Picture1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<std::string, 4> mainSectionTexts() const;
    // The form record into the controls.
    void showForm();

    QWidget* mainWindow_;
    SectionTexts mainTexts_;
    diagrams::DimensionedForm form_;

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QPushButton *Command1, *Command2;
    QGroupBox* Frame1;
    QLabel* Label5;
    SectionPicture* Picture1;
};

}  // namespace morvane::ui
