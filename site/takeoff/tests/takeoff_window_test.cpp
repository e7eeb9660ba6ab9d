// The command against the windows themselves: every hand-worked row and every row of the example
// tables typed into the real window of its kind gives what the command writes.
#include "site/takeoff/takeoff.h"
#include "site/takeoff/tests/cases.h"

#include "common/ui/application.h"
#include "common/ui/tests/captions.h"
#include "common/ui/tests/recording_boxes.h"
#include "site/cotterm/ui/cotterm_window.h"
#include "site/dexling/ui/dexling_window.h"
#include "site/halvek/ui/halvek_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <fstream>
#include <map>
#include <memory>

using takeoff::Kind;

namespace {

// Names what one row left in a window. A group of options with none checked gets no entry in
// texts, so a lookup by find tells it from a box that is there but empty.
struct Shown {
    std::map<std::string, std::string> texts;  // by control name
    std::vector<std::string> boxes;            // messages the window showed
};

// A column the row lacks and a cell of blanks both come back as an empty text. Spaces around a
// value are cut, so " 12 " is typed as "12".
std::string cellOf(const takeoff::Cells& cells, const char* control) {
    auto it = cells.find(control);
    return it == cells.end() ? std::string() : QString::fromStdString(it->second).trimmed().toStdString();
}

// QVERIFY2 returns only from this helper: a missing box is recorded as a failure under its name,
// and typeIntoWindow carries on with the next field.
void setText(QWidget* w, const QString& name, const std::string& text) {
    auto* edit = w->findChild<QLineEdit*>(name);
    QVERIFY2(edit, qPrintable(name));
    edit->setText(QString::fromStdString(text));
}

// A missing box gives a text such as "(no Text4)", so the comparison that follows fails with the
// name in its output instead of reading through a null pointer.
std::string textOf(QWidget* w, const QString& name) {
    auto* edit = w->findChild<QLineEdit*>(name);
    return edit ? edit->text().toStdString() : "(no " + name.toStdString() + ")";
}

// The texts of a choice: a list's entries, or the captions of a group of options named by the
// choice's control and their number.
QAbstractButton* option(QWidget* w, const site::Field& f, int i) {
    // For a control "OptMethod" and i = 1 this looks for "OptMethod1". It gives null when there is
    // no such button, which callers use to end their count and to tell a group of options from
    // other controls.
    return w->findChild<QAbstractButton*>(QString::fromUtf8(f.control) + QString::number(i));
}

// Types a row into the window as a person would and reads every box back.
Shown typeIntoWindow(Kind kind, const takeoff::Cells& cells) {
    Shown s;
    // Declared before w so that it outlives the pipe window, which is handed it: locals are
    // destroyed in reverse order.
    common::ui::RecordingBoxes boxes;
    std::unique_ptr<QWidget> w;
    switch (kind) {
    case Kind::pit: w = std::make_unique<dexling::ui::DexlingWindow>(); break;
    case Kind::helix: w = std::make_unique<halvek::ui::HalvekWindow>(); break;
    case Kind::pipe: w = std::make_unique<cotterm::ui::CottermWindow>(boxes); break;
    }
    const site::Fields fields = takeoff::kindInfo(kind).fields;
    bool typed = false;  // of two ways, the second: the pit's slopes typed after choosing Option2
    // One filled cell in a second-way column switches the whole row to typed slopes; a blank cell
    // does not, since cellOf trims it to nothing.
    for (const site::Field& f : fields)
        typed = typed || (f.way == site::Way::second && !cellOf(cells, f.control).empty());
    if (typed) w->findChild<QRadioButton*>("Option2")->click();
    for (const site::Field& f : fields) {
        // Once the second way is chosen all its boxes are set, so a blank cell is typed as an
        // empty box.
        if (f.way == site::Way::second && typed) setText(w.get(), f.control, cellOf(cells, f.control));
        if (f.way == site::Way::first && !typed) {
            auto* combo = w->findChild<QComboBox*>(f.control);
            // findText wants the entry's exact text, case included. For anything else it gives -1,
            // which leaves the list with no entry selected.
            combo->setCurrentIndex(combo->findText(QString::fromStdString(cellOf(cells, f.control))));
        }
    }
    // A required box is always set, even to nothing. An optional one is touched only when the
    // table has its column; otherwise it keeps the text the window opened with.
    for (const site::Field& f : fields)
        if (f.role == site::Role::input && f.way == site::Way::only && (f.required || cells.count(f.control)))
            setText(w.get(), f.control, cellOf(cells, f.control));
    for (const site::Field& f : fields)
        if (f.role == site::Role::choice && f.way == site::Way::only) {
            // Any cell but the second method caption, a missing one included, selects option 0.
            const int at = cellOf(cells, f.control) == halvek::kMethodCaptions[1] ? 1 : 0;
            option(w.get(), f, at)->click();
        }
    // A window without a Command1 button is read as it stands after the typing.
    if (auto* compute = w->findChild<QPushButton*>("Command1")) compute->click();

    for (const site::Field& f : fields) {
        if (f.role != site::Role::choice) {
            s.texts[f.control] = textOf(w.get(), f.control);
        } else if (auto* combo = w->findChild<QComboBox*>(f.control)) {
            // With typed slopes the list plays no part in the row, so its text is recorded as
            // empty whatever entry it still shows.
            s.texts[f.control] = typed ? "" : combo->currentText().toStdString();
        } else {
            // Stops at the first number without a button, so the options of a group must be
            // numbered from 0 without gaps.
            for (int i = 0; QAbstractButton* o = option(w.get(), f, i); ++i)
                if (o->isChecked()) s.texts[f.control] = o->text().toStdString();
        }
    }
    for (const auto& b : boxes.shown) s.boxes.push_back(b.text.toStdString());
    return s;
}

// A computed row: every box of the window shows what the command wrote for it.
void compareComputed(const takeoff::RowOutcome& row, const Shown& window) {
    // Driven by the command's texts: a box the command has no text for is not compared. A failed
    // check leaves only this helper, so a caller looping over rows still goes on to the next one.
    for (const auto& [control, text] : row.shown) {
        auto it = window.texts.find(control);
        QVERIFY2(it != window.texts.end(), control.c_str());
        QCOMPARE(QString::fromStdString(it->second), QString::fromStdString(text));
    }
    QCOMPARE(window.boxes.size(), size_t(0));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after.
class TakeoffWindowTest : public QObject {
    Q_OBJECT

private slots:
    void handWorkedRowsShowTheSameInTheWindow_data() {
        QTest::addColumn<int>("index");
        const auto& cases = takeoff::testing::handWorkedCases();
        // Only the case's position goes into the data table; the test fetches the case itself
        // again by that index.
        for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << static_cast<int>(i);
    }
    void handWorkedRowsShowTheSameInTheWindow() {
        QFETCH(int, index);
        const takeoff::testing::Case& c = takeoff::testing::handWorkedCases()[index];
        takeoff::RowOutcome row = takeoff::testing::computedRow(c.kind, c.cells);
        Shown window = typeIntoWindow(c.kind, c.cells);
        if (c.message.empty()) {
            compareComputed(row, window);
            // compareComputed ties the window to the command; this ties the window to the figures
            // worked by hand, so the two cannot agree on a wrong result unnoticed.
            for (const auto& [control, text] : c.shows)
                QVERIFY2(takeoff::testing::matches(text, window.texts[control]), control.c_str());
        } else if (c.kind == Kind::pipe) {
            // the window's own message, and no results
            QCOMPARE(window.boxes, row.messages);
            for (const char* r : {"Text4", "Text5", "Text6"}) QCOMPARE(window.texts[r], std::string());
        } else if (c.kind == Kind::pit) {
            // the window shows no message and leaves the results empty
            QCOMPARE(window.boxes.size(), size_t(0));
            for (const char* r : {"Text9", "Text10", "Text11"}) QCOMPARE(window.texts[r], std::string());
        } else {
            // the window reads "2O" by its leading number 2: not the pitch the table says
            QVERIFY(!window.texts["TxtOut1"].empty());
            QVERIFY(row.text("TxtOut1").empty());
        }
    }

    void exampleTablesShowTheSameInTheWindow_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("pit") << static_cast<int>(Kind::pit);
        QTest::newRow("helix") << static_cast<int>(Kind::helix);
        QTest::newRow("pipe") << static_cast<int>(Kind::pipe);
    }
    void exampleTablesShowTheSameInTheWindow() {
        QFETCH(int, kind);
        const takeoff::KindInfo& info = takeoff::kindInfo(static_cast<Kind>(kind));
        // Binary mode hands the reader the file's bytes unchanged, line ends included, on every
        // platform.
        std::ifstream in(std::string(EXAMPLES_DIR) + "/" + info.name + ".csv", std::ios::binary);
        QVERIFY(in);
        takeoff::Takeoff t = takeoff::takeOff(info.kind, in);
        QCOMPARE(QString::fromStdString(t.error), QString());
        // Without a lower bound, a table that yielded no rows would pass, as the loop below would
        // compare nothing.
        QVERIFY(t.rows.size() >= 3);
        QCOMPARE(t.leftOut, 0);
        for (const takeoff::TableRow& row : t.rows) {
            QVERIFY(!row.outcome.outOfRange());
            // Each row gets a new window, so no text or choice carries over from the row before.
            compareComputed(row.outcome, typeIntoWindow(info.kind, row.given));
        }
    }

    // The names a table may give its columns are the windows' own captions and list entries.
    void columnsAreNamedAsTheWindowsLabelThem() {
        dexling::ui::DexlingWindow pit;
        halvek::ui::HalvekWindow helix;
        common::ui::RecordingBoxes boxes;
        cotterm::ui::CottermWindow pipe(boxes);
        std::pair<Kind, QWidget*> windows[] = {{Kind::pit, &pit}, {Kind::helix, &helix}, {Kind::pipe, &pipe}};
        for (auto [kind, w] : windows) {
            for (const site::Field& f : takeoff::kindInfo(kind).fields) {
                // An empty label means there is no caption to compare. The pointer itself is read
                // here and must not be null.
                if (!*f.label) continue;
                if (QAbstractButton* first = option(w, f, 0)) {
                    // a group of options is named by its frame
                    auto* frame = qobject_cast<QGroupBox*>(first->parentWidget());
                    // The cast gives null unless the button's direct parent is a group box, so
                    // options may not sit in a plain widget inside the frame.
                    QVERIFY2(frame, f.control);
                    QCOMPARE(frame->title(), QString::fromUtf8(f.label));
                    continue;
                }
                QLabel* label = common::ui::captionOf(w, f.control);
                QVERIFY2(label, f.control);
                QCOMPARE(label->text(), QString::fromUtf8(f.label));
            }
        }
        auto items = [](QComboBox* box) {
            std::vector<std::string> out;
            for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
            return out;
        };
        dexling::DexlingForm loaded;
        loaded.onLoad();
        // Compared as whole vectors, so the order and number of entries must agree too, not just
        // their texts.
        QCOMPARE(items(pit.findChild<QComboBox*>("Combo1")), loaded.Combo1Items);
        QCOMPARE(items(pit.findChild<QComboBox*>("Combo2")), loaded.Combo2Items);
        // typeIntoWindow picks the option by comparing the cell with these captions, so they have
        // to match what the buttons show.
        QCOMPARE(helix.findChild<QRadioButton*>("OptMethod0")->text(), QString::fromUtf8(halvek::kMethodCaptions[0]));
        QCOMPARE(helix.findChild<QRadioButton*>("OptMethod1")->text(), QString::fromUtf8(halvek::kMethodCaptions[1]));
    }
};

// Written out because setUpApplication has to run between creating the QApplication, which must
// exist before any widget, and starting the tests.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    TakeoffWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "takeoff_window_test.moc"
