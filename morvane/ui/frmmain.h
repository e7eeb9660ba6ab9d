// The main window of Morvane: the design inputs, the Enter check of the numeric fields, the
// design run through the engine, the design file commands and the way to the result window.
// A run starts from a snapshot of the controls; the window implements the engine's Host, so the
// run shows its boxes, prompt and progress here. Every calculation stays in the engine.
#pragma once

#include "common/ui/form_binding.h"
#include "morvane/core/design_input.h"
#include "morvane/core/host.h"
#include "morvane/core/input_fields.h"

#include <QDateTime>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QMenu;
class QRadioButton;

namespace common::ui {
class Boxes;
}
namespace morvane {
struct SectionSize;
}

namespace morvane::ui {

class Dialogs;
class SectionPicture;
class Windows;

// A text field as this program's windows use it: Enter reaches the window's check (and goes
// no further), and focus-gained and focus-lost actions run after the field's own handling.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter;      // when set, Enter is consumed and runs this
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class frmmain : public QWidget, public morvane::Host {
    Q_OBJECT
public:
    // `windows` owns this window and the two it opens.
    explicit frmmain(Windows& windows);

    // The window's load: the default inputs, with `now` as the design time in text3, and the
    // legend drawn. The hidden dimensioned drawing those inputs load, and the legend on the
    // clipboard as the last picture drawn, follow just after the window's first paint.
    void load(const QDateTime& now);

    // What the controls hold now: the snapshot a run or a save starts from.
    FormInputs controls();

    // ---- Host: what a design run shows while it runs ----
    void message(const std::string& text, const std::string& title, bool exclamation) override;
    PromptReply prompt(const std::string& text, const std::string& title) override;
    void setLabout(const std::string& text) override;

    // ---- commands ----
    void cmdshow_Click();
    void cmdopen_Click();
    // Opens the design file `path` into the controls; a file that cannot be read is refused with
    // a message (naming it when `nameIt`: one not chosen in a dialog just now) and changes nothing.
    // A design read or written goes on top of the recent designs. True when it was read.
    bool openDesign(const QString& path, bool nameIt);
    // The recent designs' menu, made afresh from what is kept (as each time it drops down).
    void fillRecentMenu();
    void cmdsave_Click();
    void cmdhelp_Click();
    void cmdexit_Click();
    void cmdquickshow_Click() {}
    void cmdtu_Click();
    // Runs the design for every size of the shipped section table and shows them in the
    // selection dialog (opened, not waited for); a chosen size is entered into the section's
    // fields as if typed and confirmed with Enter.
    void selectSection_Click();
    void enterSection(const SectionSize& size);

    // The Enter check of a numeric field; other fields ignore Enter.
    void enterPressed(TextBox* field);

    // The section's texts h, b, a and t, as the drawings read them.
    std::array<QString, 4> sectionTexts() const;

    // The date-time form of text3: two-digit year, month, day, 24-hour time.
    static QString timeText(const QDateTime& now);

    // ---- controls, each named by its control name ----
    // The input fields and their captions, at their places in kInputFields.
    std::array<TextBox*, kFieldCount> fields{};
    std::array<QLabel*, kFieldCount> captions{};
    // The field of a role of its own (see fieldIndex).
    TextBox* field(FieldRole role) const { return fields[fieldIndex(role)]; }
    QPushButton *cmdopen, *cmdsave, *cmdhelp, *cmdshow, *cmdexit, *cmdquickshow;
    QCheckBox* Check1;
    QPushButton* cmdtu;
    SectionPicture* Picture1;  // the stress-point legend
    QGroupBox* Frame2;
    QGroupBox* Frame5;
    // The design codes, one option each in kDesignCodes' order.
    QRadioButton *Optcode1, *Optcode2, *Optcode3;
    std::array<QRadioButton*, kDesignCodes.size()> codeOptions() const { return {Optcode1, Optcode2, Optcode3}; }
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QLabel *Label16, *Label17, *Label22;
    QComboBox *Combo1, *Combo2, *Combo3;
    QGroupBox* Frame1;
    QGroupBox* Frame6;
    QLabel* Labout;
    // The section picture's context menu and the window's shortcuts: the dimensioned drawing
    // and the selection.
    QAction* actdrawing;
    QAction* actselect;
    // The designs opened or saved last, each a command that opens it again.
    QPushButton* cmdrecent;
    QMenu* menurecent;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The input fields and their captions, where the field table places them: those directly
    // on the window, or those inside the frames (which must exist by then).
    void createFields(bool inFrames);
    void connectHandlers();
    // A change of a section field.
    void sectionTextChanged();
    // The code options are one Tab stop, the chosen one, however it was chosen.
    void tabStopAtChosenCode();
    // What the load leaves until the window has been painted.
    void finishLoad();
    // The control that takes the focus after an accepted Enter in `field`.
    QWidget* nextAfter(const InputField& field) const;
    TextBox* fieldBox(const InputField& field) const { return fields[indexOf(field)]; }
    void bindControls();
    void setControls(const FormInputs& form);
    // What the window asks a person through: those its owner was given.
    common::ui::Boxes& boxes() const;
    Dialogs& dialogs() const;

    Windows& windows_;
    DesignRecord record_;
    // What the controls hold, read and shown through the binding.
    FormInputs form_;
    common::ui::FormBinding binding_;
    bool loading_ = false;
};

}  // namespace morvane::ui
