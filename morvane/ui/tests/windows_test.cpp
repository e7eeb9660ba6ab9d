// The windows of Morvane, driven offscreen through their real controls.
#include "common/gbk.h"
#include "common/tests/required_tool.h"
#include "common/tests/small_disk.h"
#include "common/ui/application.h"
#include "common/ui/tests/program_icon.h"
#include "common/ui/tests/recording_boxes.h"
#include "common/ui/tests/screen_fit_check.h"
#include "morvane/ui/tests/recording_dialogs.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmpicshow.h"
#include "morvane/ui/frmselect.h"
#include "morvane/ui/remembered.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <QPointer>

#include <limits>
#include <memory>
#include <optional>

using common::ui::BoxIcon;
using common::ui::RecordingBoxes;
using morvane::ui::frmmain;
using morvane::ui::frmout;
using morvane::ui::frmselect;
using morvane::ui::RecordingDialogs;
using morvane::ui::SaveChoice;
using morvane::ui::TextBox;
using morvane::ui::Windows;

namespace {

// The project name the main window starts with in text1. The four leading asterisks are a
// placeholder: taking the focus selects just them, and a proposed file name leaves them out, so
// "****仓库,二期" is offered as "仓库,二期".
const QString kProject = QStringLiteral("****工程墙(屋)面檁条计算");
// The result window's caption once it names a document: this prefix, then "untitled2", the project
// or a file path. Mind the first character: the caption before any document is named is spelt with
// 檁, while this prefix and the caption after the last Close use 檩. The comparisons depend on that
// difference.
const QString kPrefix = QStringLiteral("檩条计算结果显示----");
// The order of the types matters: the second value of a SaveChoice is an index into it, so 0 is
// RTF, 1 is text and 2 is PDF throughout these tests.
const QString kSaveFilter = QStringLiteral("RTF格式文档|*.rtf|文本文档|*.txt|PDF文件|*.pdf");

// Counts Return keys that got past a field to its parent.
class ReturnSpy : public QObject {
public:
    // One key may be counted more than once when the spy watches both a frame and the window
    // around it, so the tests compare this with 0 and not with an exact number of keys.
    int passed = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            // The cast is valid because Qt sends KeyPress as a QKeyEvent. The main Return key and
            // the keypad's Enter have different key codes, so both are looked for.
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ++passed;
        }
        // Returning false lets the event go on to the watched widget; the spy counts without
        // changing what the window does.
        return false;
    }
};

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing with
// contents that are not empty therefore also proves that the file is there.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The text of a PDF, or a null string when pdftotext fails.
QString pdfText(const QString& pdf) {
    QProcess p;
    // The last argument, "-", makes pdftotext write to standard output instead of to a file beside
    // the PDF. "-layout" keeps the text in the lines it has on the page, so a phrase can be looked
    // for as printed.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False both when the program could not be started and when it takes more than 60 seconds;
    // either way the caller gets the null string.
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text extraction spaces glyphs by their positions; the characters are what is checked.
QString withoutBlanks(QString s) { return s.remove(QLatin1Char(' ')); }

// Walks every block and every run of equal format. Neighbouring images with the same format share
// one fragment, so the fragment's length is added: two equal images side by side count as 2, not
// 1.
int imageCount(const QTextDocument& doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) n += it.fragment().length();
    return n;
}

QImage filledImage(int w, int h, QColor c) {
    // The constructor leaves the pixels uninitialised, so the fill is needed before the image is
    // used.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, and for each row of a
// data-driven one, so no window, recorded box or settings file passes from one test to the next.
// Tests act on the controls found by name and then read what the recorders and the files hold.
// Helpers outside the slots section are not run as tests.
class WindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingBoxes> boxes;
    // Holds the scripted answers of the file and print dialogs. A test has to queue an answer
    // before the click that asks for it; with nothing queued the click sees a cancel.
    std::unique_ptr<RecordingDialogs> dialogs;
    // Shows boxes on the screen and waits for an answer, so it is used just where a timer is there
    // to give one. Unlike the members around it, it lasts for the whole run.
    common::ui::DialogBoxes realBoxes;
    std::unique_ptr<Windows> windows;
    // Borrowed from `windows` and valid only as long as that object; it is set to null before the
    // windows are replaced or released.
    frmmain* main = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    // Searches the whole tree below `in`, or below the main window when `in` is null. The result
    // is null when the name is missing and also when the control is of another type than W. Names
    // are compared with their case: it is "text13" but "Text14".
    template <class W = QWidget>
    W* control(const char* name, QWidget* in = nullptr) {
        return (in ? in : main)->findChild<W*>(QString::fromLatin1(name));
    }
    // An input field of the main window, by its control name.
    TextBox* box(const char* name) { return control<TextBox>(name); }

    // The arguments are list positions, not values: chooseLists(1, 1, 2) picks Q345, 1/240 and 2
    // rods. A position of -1 clears the list's choice, which is also how the lists stand when the
    // window opens.
    void chooseLists(int steel, int limit, int rods) {
        main->Combo1->setCurrentIndex(steel);
        main->Combo2->setCurrentIndex(limit);
        main->Combo3->setCurrentIndex(rods);
    }

    // A result window over the main window, as the first run loads it.
    frmout* loadResultWindow() {
        // No calculation runs here, so the lists may stay unchosen. A test that needs a report
        // puts one in with setReport.
        frmout* out = &windows->loadResult();
        out->show();
        return out;
    }

    // Names are given in UTF-8 because many are Chinese. Nothing is created: the same call gives
    // the path of a file to be written, one that exists and one that must not exist.
    QString path(const char* name) { return dir->filePath(QString::fromUtf8(name)); }

    // How many documents the result window holds, found as a user finds it: the Closes it takes
    // (each closes the latest) until no document is shown. Leaves none open.
    int closeEveryDocument(frmout* out) {
        // A text view counts as visible only while its window is shown too, so the result window
        // has to be on the screen before the documents are counted.
        auto anyShown = [&] {
            for (const char* name : {"RichTextBox1", "RichTextBox2", "RichTextBox3", "RichTextBox4"})
                if (control<QTextEdit>(name, out)->isVisible()) return true;
            return false;
        };
        int closes = 0;
        // At most five clicks: with four slots a working Close needs no more than four, and one
        // that closes nothing ends the loop with 5, which no caller expects, instead of running
        // for ever.
        for (; anyShown() && closes <= 4; ++closes) control<QPushButton>("cmdclose", out)->click();
        return closes;
    }

    // The recent designs' menu as it drops down: each entry's text.
    QStringList recentEntries() {
        // The menu is filled again on each call, because an entry's text depends on whether its
        // file exists at that moment.
        main->fillRecentMenu();
        QStringList texts;
        for (QAction* a : main->menurecent->actions()) texts << a->text();
        return texts;
    }

    // The folder a file dialog starts in next time, as kept between starts.
    QString keptFolder(const char* dialog) {
        // Reads the settings file itself rather than asking the program. NativeFormat on Unix is a
        // text file in INI form, so IniFormat can read it. A dialog with no folder kept gives an
        // empty string, which the tests take as "not remembered".
        return QSettings(dir->filePath(QStringLiteral("config/engineering-calculators/morvane.conf")), QSettings::IniFormat)
            .value(QStringLiteral("folders/") + QLatin1String(dialog))
            .toString();
    }

    // The PDF's Title, from its document properties.
    static QString pdfTitle(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        if (!p.waitForFinished(60000)) return {};
        // pdfinfo prints one property to a line. "Title:" is six characters, so mid(6) starts just
        // after the colon and trimmed() drops the padding before the value. Without such a line
        // the result is a null string.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
        return {};
    }

private slots:
    // The recorders and the settings folder come before the windows, which are handed the
    // recorders and may read their settings as they are made.
    void init() {
        boxes = std::make_unique<RecordingBoxes>();
        dialogs = std::make_unique<RecordingDialogs>();
        dir = std::make_unique<QTemporaryDir>();
        // What the program keeps between starts goes into this test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath(QStringLiteral("config")));
        // The clipboard belongs to the application and outlives a test, so a picture put there by
        // an earlier one would still be found.
        QGuiApplication::clipboard()->clear();
        openWindows(*boxes);
    }

    // The windows as the program opens them, showing their boxes through `shownThrough`.
    void openWindows(common::ui::Boxes& shownThrough) {
        // The old windows are destroyed before the new ones are made. A plain assignment would
        // build the second set while the first still lived, and a restart in the same settings
        // folder would then not be a restart.
        main = nullptr;
        windows.reset();
        // The fixed moment makes the texts predictable: 2002-07-30 20:08:07 appears in text3 as
        // "02-07-30 20:08:07" and again at the end of the report.
        windows = std::make_unique<Windows>(shownThrough, *dialogs, QDateTime(QDate(2002, 7, 30), QTime(20, 8, 7)));
        main = &windows->main();
        main->show();
        main->activateWindow();
        // Focus and shortcuts work only in an active window, so no test begins to type before this
        // holds.
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

    // The windows go first because they were handed the recorders. Left to the assignments in
    // init, the old recorders would be destroyed while the old windows still existed. The folder
    // goes last and takes the settings and files of the test with it.
    void cleanup() {
        main = nullptr;
        windows.reset();
        dialogs.reset();
        boxes.reset();
        dir.reset();
    }

    // The result window shows the same icon as the main window.
    void showsTheProgramsIcon() {
        common::ui::verifyProgramIcon(*main, QStringLiteral("morvane"));
        // Equal cache keys mean that both windows share one icon; two icons loaded separately from
        // the same picture would have different keys.
        QCOMPARE(loadResultWindow()->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    }

    // On every screen ctest gives it (suite_screen_tests): each of the four windows whole on the
    // screen, every control in reach of the keyboard and scrolled into view as it takes the focus.
    void everyWindowFitsTheScreen() {
        // The filled-in design is needed further down: the run must reach a result window and the
        // selection dialog must have rows to show.
        typeWarehouseDesign();
        common::ui::checkFitsTheScreen(main);
        // A failed check inside a helper returns from the helper only. Without this test the
        // function would go on to the next window after a failure.
        if (QTest::currentTestFailed()) return;
        QWidget* drawing = &windows->showDrawing();
        common::ui::checkFitsTheScreen(drawing);
        if (QTest::currentTestFailed()) return;
        main->cmdshow->click();
        QVERIFY(windows->result());
        common::ui::checkFitsTheScreen(windows->result());
        if (QTest::currentTestFailed()) return;
        // The result window was shown last, so the main window is made active again before its
        // dialog is opened and its focus order checked.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->actselect->trigger();
        frmselect* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog && dialog->isVisible());
        common::ui::checkFitsTheScreen(dialog);
        if (QTest::currentTestFailed()) return;
        // Apply and Cancel are asked about together, after the focus has been through the dialog:
        // both must be in view at once.
        QVERIFY(common::ui::inView(dialog->cmdapply));
        QVERIFY(common::ui::inView(dialog->cmdcancel));
    }

    // ---- the lightest section from the table ----

    // The warehouse design: its lightest passing table size is C220×75×20×2.5.
    void typeWarehouseDesign() {
        // setText puts the values in without a Return key, so the fields' Enter checks do not run
        // and the focus stays where it is. The section typed, 140×50×20×2, differs from the
        // lightest one in h, b and t, so taking a row from the table shows in the fields.
        const std::pair<const char*, const char*> texts[] = {
            {"text4", "140"}, {"text5", "50"},  {"text6", "20"},   {"text7", "2"},    {"text8", "0.45"},
            {"text9", "1"},   {"text10", "-1.3"}, {"text11", "6"},  {"text12", "1.5"}, {"text13", "0.1"},
            {"Text14", "0.3"}, {"Text15", "0.5"}, {"Text16", "0.35"}, {"Text17", "0"}, {"Text18", "1"}};
        for (const auto& [name, text] : texts) control<TextBox>(name)->setText(QString::fromUtf8(text));
        // Q235, deflection limit 1/150 and one rod.
        chooseLists(0, 0, 1);
    }

    void sectionSelectionHangsOnThePicture() {
        // With this policy Qt builds the context menu from the widget's own actions, so being in
        // that list is what puts the selection on the menu.
        QCOMPARE(main->Picture1->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(main->Picture1->actions().contains(main->actselect));
        QCOMPARE(main->actselect->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(main->Picture1->toolTip().contains(QStringLiteral("Ctrl+L")));
        QVERIFY(!main->Picture1->accessibleName().isEmpty());
    }

    // The dimensioned drawing without a mouse: a shortcut the legend's tooltip names, and the
    // legend itself taking the focus, Enter opening the drawing.
    void drawingByKeyboard() {
        QCOMPARE(main->actdrawing->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(main->Picture1->toolTip().contains(QStringLiteral("Ctrl+D")));
        QVERIFY(main->Picture1->actions().contains(main->actdrawing));
        // The drawing is made from the event loop after the window has painted, so the check is
        // repeated for a while instead of made once.
        QTRY_VERIFY(windows->drawing());  // loaded, unshown, after the first paint
        QVERIFY(!windows->drawing()->isVisible());
        box("text2")->setFocus();
        QTest::keyClick(box("text2"), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(windows->drawing() && windows->drawing()->isVisible());
        // The key was sent to a text field that had the focus; the unchanged text shows that the
        // shortcut was taken as a command and did not edit the field.
        QCOMPARE(box("text2")->text(), QStringLiteral("20022308"));
        windows->drawing()->close();
        // Carries out pending deleteLater calls at once; otherwise they would wait for the event
        // loop. The next check accepts a drawing that was deleted as well as one merely hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!windows->drawing() || !windows->drawing()->isVisible());

        // The drawing was the active window, so the main window has to be active again before Tab
        // can move the focus in it.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->cmdtu->setFocus();
        QTest::keyClick(main->cmdtu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->Picture1);
        QTest::keyClick(main->Picture1, Qt::Key_Return);
        QVERIFY(windows->drawing() && windows->drawing()->isVisible());
    }

    void sectionSelectionByKeyboardEntersTheChosenRow() {
        typeWarehouseDesign();
        // A count taken beforehand, so that later the test can tell that the legend was redrawn
        // without looking at its pixels.
        const int drawingsBefore = main->Picture1->drawings();
        QTest::keyClick(box("text1"), Qt::Key_L, Qt::ControlModifier);
        // Taking a row may delete the dialog. The QPointer becomes null then, and the last check
        // of this test can ask about the dialog either way.
        QPointer<morvane::ui::frmselect> dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QTableWidget* table = dialog->tableSections;
        // One table row for each size and none besides: the design's own section gets a row of its
        // own only in the case sectionSelectionExplainsItself covers.
        QCOMPARE(table->rowCount(), static_cast<int>(dialog->selection().rows.size()));
        QVERIFY(table->rowCount() >= 10);
        for (QWidget* w : std::initializer_list<QWidget*>{table, dialog->cmdapply, dialog->cmdcancel, dialog->Labnote})
            QVERIFY(!w->objectName().isEmpty());
        // The table is announced by its caption; the buttons by their own texts.
        QCOMPARE(dialog->Labtable->buddy(), table);
        QVERIFY(!table->accessibleName().isEmpty());
        QCOMPARE(dialog->focusWidget(), table);
        // The lightest passing size is marked and chosen to start with.
        const int lightest = dialog->selection().lightest;
        // The index is -1 when no size passes, so this has to hold before it is used as a row.
        QVERIFY(lightest >= 0);
        QCOMPARE(table->currentRow(), lightest);
        QCOMPARE(dialog->selectionRow(lightest), lightest);  // shown in the selection's order
        QCOMPARE(table->item(lightest, frmselect::colDesignation)->text(), QStringLiteral("C220×75×20×2.5"));
        QVERIFY(table->item(lightest, frmselect::colVerdict)->text().contains(QStringLiteral("最轻")));
        QVERIFY(boxes->shown.empty());

        // The next row up (the lightest is the last of the shipped table), taken with Enter.
        QVERIFY(lightest > 0);
        QTest::keyClick(table, Qt::Key_Up);
        // Copied before the Return key, since the dialog and its selection may be gone once the
        // row has been taken.
        const morvane::SectionSize next = dialog->selection().rows[static_cast<std::size_t>(lightest - 1)].size;
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(box("text4")->text(), QString::fromStdString(next.dims[0]));
        QCOMPARE(box("text5")->text(), QString::fromStdString(next.dims[1]));
        QCOMPARE(box("text6")->text(), QString::fromStdString(next.dims[2]));
        QCOMPARE(box("text7")->text(), QString::fromStdString(next.dims[3]));
        // As if each was confirmed with Enter: the legend redrawn, the focus moved on past text7.
        QVERIFY(main->Picture1->drawings() > drawingsBefore);
        // Asks the main window for its own focus widget, which it keeps even while another window
        // is active, so the check does not depend on how fast activation comes back from the
        // dialog.
        QCOMPARE(main->focusWidget(), box("text8"));
        QVERIFY(boxes->shown.empty());
        QVERIFY(dialog.isNull() || !dialog->isVisible());
    }

    // Every size with its dimensions, both masses and each family's utilisation; the family of
    // the governing check marked; any column sorts, and the row taken is the one shown.
    void sectionSelectionShowsEveryFamilyAndSortsByAnyColumn() {
        typeWarehouseDesign();
        main->actselect->trigger();
        frmselect* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QTableWidget* table = dialog->tableSections;
        QCOMPARE(table->columnCount(), int(frmselect::columnCount));
        QCOMPARE(table->horizontalHeaderItem(frmselect::familyColumn(1))->text(), QStringLiteral("稳定"));
        QVERIFY(dialog->Labnote->text().contains(QStringLiteral("lipped-channels.csv")));
        for (int r = 0; r < table->rowCount(); ++r) {
            // Table rows and selection rows are numbered apart, since sorting moves the first and
            // not the second. selectionRow translates, and each comparison here goes through it.
            const morvane::SelectionRow& row = dialog->selection().rows[std::size_t(dialog->selectionRow(r))];
            const morvane::SelectionCells cells = morvane::selectionCells(row);
            // A row that stopped has no governing check, so this has to hold before `governing` is
            // followed below.
            QVERIFY(row.ran());
            for (int d = 0; d < 4; ++d)
                QCOMPARE(table->item(r, frmselect::colH + d)->text(), QString::fromStdString(row.size.dims[std::size_t(d)]));
            QCOMPARE(table->item(r, frmselect::colKg)->text(), QString::fromStdString(cells.kgPerMetre));
            QCOMPARE(table->item(r, frmselect::colListedKg)->text(), QString::fromStdString(cells.listedKgPerMetre));
            QCOMPARE(table->item(r, frmselect::colTable)->text(), QStringLiteral("lipped-channels.csv"));
            // Counts the marked families of one row. `governs` adds 1 when true, and the total
            // must be 1: a row without a mark fails as well as one with two.
            int marked = 0;
            for (std::size_t f = 0; f < morvane::kCheckFamilyCount; ++f) {
                const QTableWidgetItem* cell = table->item(r, frmselect::familyColumn(f));
                // Compared at the end of the text because the governing family's cell has a ▶ in
                // front of its number.
                QVERIFY(cell->text().endsWith(QString::fromStdString(cells.familyUtilisation[f])));
                QVERIFY(cells.familyUtilisation[f] != "-");
                const bool governs = morvane::kCheckFamilies[f] == row.governing->family;
                QCOMPARE(cell->text().startsWith(QStringLiteral("▶")), governs);
                // Bold has two causes: the governing cell of any row, and every family cell of the
                // lightest row.
                QCOMPARE(cell->font().bold(), governs || dialog->selectionRow(r) == dialog->selection().lightest);
                marked += governs;
            }
            QCOMPARE(marked, 1);
        }
        // By the deflection's utilisation, highest first: the rows follow the numbers, not the text.
        table->sortByColumn(frmselect::familyColumn(3), Qt::DescendingOrder);
        // Infinity lets the first row pass, whatever its utilisation is.
        double before = std::numeric_limits<double>::infinity();
        for (int r = 0; r < table->rowCount(); ++r) {
            // The value is read from the selection and not from the cell. Sorted as text in
            // descending order, "9.5" would stand above "10.2"; the numbers must run the other
            // way.
            const double u =
                dialog->selection().rows[std::size_t(dialog->selectionRow(r))].governingOf(morvane::CheckFamily::deflection)->utilisation;
            QVERIFY(u <= before);
            before = u;
        }
        // And by h: the taken row is the one the table shows there.
        table->sortByColumn(frmselect::colH, Qt::AscendingOrder);
        QCOMPARE(table->item(0, frmselect::colH)->text(), QStringLiteral("140"));
        // After the ascending sort the last row has the greatest h, 220. Its position need not be
        // that of the same size in the selection, so a dialog that took the row by its table
        // number could fill in another size.
        table->setCurrentCell(table->rowCount() - 1, frmselect::colDesignation);
        const morvane::SectionSize last = dialog->selection().rows[std::size_t(dialog->selectionRow(table->rowCount() - 1))].size;
        QCOMPARE(last.dims[0], std::string("220"));
        QTest::mouseClick(dialog->cmdapply, Qt::LeftButton);
        QCOMPARE(box("text4")->text(), QString::fromStdString(last.dims[0]));
        QCOMPARE(box("text7")->text(), QString::fromStdString(last.dims[3]));
    }

    // A size whose run stops (here: no list chosen yet, so every run stops) is shown with its
    // message and cannot be taken, by button, Enter or double click.
    void sectionSelectionCannotTakeAStoppedRow() {
        // No list has been chosen since init, which is what makes every size stop here.
        main->actselect->trigger();
        frmselect* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QTableWidget* table = dialog->tableSections;
        QVERIFY(table->rowCount() > 0);
        for (const auto& row : dialog->selection().rows) QVERIFY(!row.ran());
        QVERIFY(!table->item(0, frmselect::colGoverning)->text().isEmpty());
        // A dash stands where a family has no utilisation because the run did not get that far.
        QCOMPARE(table->item(0, frmselect::colStrength)->text(), QStringLiteral("-"));
        QVERIFY(!dialog->cmdapply->isEnabled());
        // Remembered so that the field can be compared after both attempts; the dialog must also
        // still be open then.
        const QString h = box("text4")->text();
        QTest::keyClick(table, Qt::Key_Return);
        // A table gets its mouse events through its viewport, and visualItemRect gives viewport
        // coordinates. Sent to the table itself, the same point would be shifted by the headers.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                           table->visualItemRect(table->item(0, frmselect::colDesignation)).center());
        QCOMPARE(box("text4")->text(), h);
        QVERIFY(dialog->isVisible());
    }

    // The table is shown and can be changed: any CSV (here GBK with quotes) opened through the
    // window's file dialog, a refused one named in a box with the shown table kept, and back to
    // the shipped one.
    void sectionSelectionOpensAnotherTable() {
        typeWarehouseDesign();
        main->actselect->trigger();
        frmselect* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        const int shippedRows = dialog->tableSections->rowCount();
        QCOMPARE(dialog->Labtables->buddy(), dialog->Combotables);
        const QString own = path("供应商.csv");
        {
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The quotes keep the commas inside the designation: "C250,75,20,2.5" is one field and
            // not four. The second size leaves its listed mass empty, which the table must show as
            // a dash.
            f.write(QByteArray::fromStdString(*common::utf8ToGbk(
                "designation,h,b,a,t,listed_kg_per_m\r\n\"C250,75,20,2.5\",250,75,20,2.5,8.20\r\n"
                "\"C300,100\",300,100,25,3,\r\n")));
        }
        const QString bad = path("bad.csv");
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("designation,h,b,a,t\nC,160,60,80,2\n");
        }
        // The last entry of the list is the command that opens another file; the ones before it
        // are tables.
        const int openAnother = dialog->Combotables->count() - 1;
        // Used up in this order: the first attempt is cancelled, the second gets the bad file and
        // the third, after the loop, gets the good one.
        dialogs->openAnswers = {std::nullopt, bad, own};
        for (int attempt = 0; attempt < 2; ++attempt) {  // cancelled, then refused: nothing changes
            dialog->Combotables->setCurrentIndex(openAnother);
            // Qt emits activated() for a choice made by the user and not for setCurrentIndex, so
            // the test emits it by hand after moving the index.
            emit dialog->Combotables->activated(openAnother);
            QCOMPARE(dialog->tableSections->rowCount(), shippedRows);
            // The list has to go back to the table that is shown; otherwise its text would name a
            // file that was not taken.
            QCOMPARE(dialog->Combotables->currentIndex(), 0);
        }
        // One box for two attempts: the cancel says nothing and the refusal speaks once.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QVERIFY(boxes->shown[0].text.contains(QStringLiteral("截面表第2行")));
        QCOMPARE(dialogs->requests.back().kind, QStringLiteral("open"));
        QVERIFY(dialogs->requests.back().filter.contains(QStringLiteral("*.csv")));

        dialog->Combotables->setCurrentIndex(openAnother);
        emit dialog->Combotables->activated(openAnother);
        QCOMPARE(dialog->tableSections->rowCount(), 2);
        QVERIFY(dialog->Labnote->text().contains(own));
        QCOMPARE(dialog->Combotables->currentText(), own);
        QCOMPARE(dialog->tableSections->item(0, frmselect::colDesignation)->text(), QStringLiteral("C250,75,20,2.5"));
        QCOMPARE(dialog->tableSections->item(0, frmselect::colListedKg)->text(), QStringLiteral("8.20"));
        QCOMPARE(dialog->tableSections->item(1, frmselect::colListedKg)->text(), QStringLiteral("-"));
        QCOMPARE(dialog->tableSections->item(1, frmselect::colTable)->text(), QStringLiteral("供应商.csv"));

        // Back to the shipped table. The box count below is still the one from the refusal, so
        // neither change of table showed a message.
        dialog->Combotables->setCurrentIndex(0);
        emit dialog->Combotables->activated(0);
        QCOMPARE(dialog->tableSections->rowCount(), shippedRows);
        QCOMPARE(boxes->shown.size(), std::size_t(1));
    }

    // The note names the code and the table with its range; where no size passes, the design's own
    // section is a row of its own and the note says why; a table's repeated sizes are warned of.
    void sectionSelectionExplainsItself() {
        chooseLists(0, 0, 0);  // the default design: C250×75×20×2.5, beyond the shipped table's h
        main->actselect->trigger();
        frmselect* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        const QString note = dialog->Labnote->text();
        QVERIFY2(note.startsWith(QStringLiteral("设计规范: 门式钢架轻型房屋钢结构技术规程CECS102:98\n截面表: ")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("lipped-channels.csv: 17个截面, h 140~220, b 50~75, a 20, t 2.0~3.0 mm")), qPrintable(note));
        // -1 stands for no passing size, and the design's own section is present in just this kind
        // of result.
        QCOMPARE(dialog->selection().lightest, -1);
        QVERIFY(dialog->selection().own);
        QVERIFY2(note.contains(QStringLiteral("设计本身的截面C250×75×20×2.5在截面表的尺寸范围之外: h=250 (表中140~220)")), qPrintable(note));
        QTableWidget* table = dialog->tableSections;
        // The extra row is the design's own section, which is not among the selection's rows.
        QCOMPARE(table->rowCount(), static_cast<int>(dialog->selection().rows.size()) + 1);
        int own = -1;
        // The row is found by its text in the table column, so the test does not depend on where
        // the dialog puts it.
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, frmselect::colTable)->text() == QStringLiteral("设计本身的截面")) own = r;
        QVERIFY(own >= 0);
        QCOMPARE(table->item(own, frmselect::colDesignation)->text(), QStringLiteral("C250×75×20×2.5"));
        // Compares addresses: the table row must lead to the very object held in the selection,
        // not to an equal copy.
        QCOMPARE(dialog->rowOf(dialog->selectionRow(own)), &*dialog->selection().own);
        QVERIFY(table->item(own, frmselect::colStability)->text().endsWith(
            QString::fromStdString(morvane::selectionCells(*dialog->selection().own).familyUtilisation[1])));

        const QString twice = path("twice.csv");
        {
            QFile f(twice);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("designation,h,b,a,t\nA,220,75,20,2.5\nB,220,75,20,2.50\n");
        }
        dialogs->openAnswers = {twice};
        const int openAnother = dialog->Combotables->count() - 1;
        dialog->Combotables->setCurrentIndex(openAnother);
        emit dialog->Combotables->activated(openAnother);
        QVERIFY2(dialog->Labnote->text().contains(QStringLiteral("警告: 截面表第3行 B: 与第2行的尺寸相同")),
                 qPrintable(dialog->Labnote->text()));
        // Both rows are kept (and fail), and the design's own section, still beyond them, with them.
        QCOMPARE(table->rowCount(), 3);
        QVERIFY(dialog->selection().own);
    }

    void sectionSelectionCancelledChangesNothing() {
        typeWarehouseDesign();
        main->actselect->trigger();
        auto* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QTest::mouseClick(dialog->cmdcancel, Qt::LeftButton);
        // These are the typed values. Had the marked row been taken, the fields would read 220 and
        // 2.5.
        QCOMPARE(box("text4")->text(), QStringLiteral("140"));
        QCOMPARE(box("text7")->text(), QStringLiteral("2"));
    }

    void sectionSelectionUnderGbjAsksOnceForTheWebRatio() {
        typeWarehouseDesign();
        main->Optcode2->setChecked(true);
        // No answer has been queued, so the prompt reads as cancelled, and one box is recorded.
        main->actselect->trigger();  // cancelled: nothing shown
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].title, QStringLiteral("有效宽厚比输入"));
        QVERIFY(!control<frmselect>("frmselect"));

        // The answer must be in the queue before the action is triggered, since the prompt comes
        // up while the action runs.
        boxes->answers.push_back(QStringLiteral("150"));
        main->actselect->trigger();
        QCOMPARE(boxes->shown.size(), std::size_t(2));  // one prompt for every size
        auto* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QVERIFY(dialog->Labnote->text().contains(QStringLiteral("150")));
        // Each size must have run with the one answer. If a size stopped, its own message is
        // printed with the failure.
        for (const auto& row : dialog->selection().rows) QVERIFY2(row.ran(), row.stop.c_str());
    }

    void sectionSelectionUnderGbtAsksNothing() {
        typeWarehouseDesign();
        main->Optcode3->setChecked(true);
        main->actselect->trigger();
        // Comparing the list of texts with an empty one, instead of its size with 0, prints an
        // unexpected box in full when the test fails.
        QCOMPARE(boxes->texts(), QStringList());
        auto* dialog = control<frmselect>("frmselect");
        QVERIFY(dialog);
        QVERIFY(!dialog->Labnote->text().contains(QStringLiteral("腹板")));
        for (const auto& row : dialog->selection().rows) {
            QVERIFY2(row.ran(), row.stop.c_str());
            // The mass is a value that may be absent, so its presence is checked for every size
            // that ran.
            QVERIFY(row.kgPerMetre);
        }
        const int lightest = dialog->selection().lightest;
        QVERIFY(lightest >= 0);
        QCOMPARE(dialog->tableSections->currentRow(), lightest);
    }

    void mainWindowLayout_data() {
        // Each row gives a control, the control it must stand in and its rectangle there.
        // "frmmain" in the parent column stands for the window's client area and is not looked up
        // as a widget.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("pixels");
        // twips / 15, rounded: 2160,240;5535x375 -> 144,16;369x25 and so on
        QTest::newRow("text1") << "text1" << "frmmain" << QRect(144, 16, 369, 25);
        QTest::newRow("cmdshow") << "cmdshow" << "frmmain" << QRect(616, 56, 73, 25);
        QTest::newRow("cmdquickshow") << "cmdquickshow" << "frmmain" << QRect(696, 56, 73, 25);
        QTest::newRow("Check1") << "Check1" << "frmmain" << QRect(536, 88, 193, 17);
        QTest::newRow("cmdtu") << "cmdtu" << "frmmain" << QRect(8, 112, 65, 25);
        QTest::newRow("Picture1") << "Picture1" << "frmmain" << QRect(16, 128, 241, 177);
        QTest::newRow("Frame2") << "Frame2" << "frmmain" << QRect(272, 120, 241, 185);
        QTest::newRow("text4") << "text4" << "Frame2" << QRect(136, 24, 65, 25);
        QTest::newRow("text7") << "text7" << "Frame2" << QRect(136, 144, 65, 25);
        QTest::newRow("Frame5") << "Frame5" << "frmmain" << QRect(528, 120, 409, 49);
        QTest::newRow("Optcode2") << "Optcode2" << "Frame5" << QRect(128, 24, 105, 17);
        QTest::newRow("Optcode3") << "Optcode3" << "Frame5" << QRect(240, 24, 161, 17);
        QTest::newRow("text10") << "text10" << "Frame3" << QRect(152, 96, 65, 25);
        QTest::newRow("text12") << "text12" << "Frame4" << QRect(136, 156, 65, 26);
        QTest::newRow("Text18") << "Text18" << "Frame1" << QRect(136, 184, 65, 25);
        QTest::newRow("Frame6") << "Frame6" << "frmmain" << QRect(528, 320, 241, 225);
        QTest::newRow("Labout") << "Labout" << "Frame6" << QRect(8, 24, 225, 193);
    }

    void mainWindowLayout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, pixels);
        QWidget* w = main->findChild<QWidget*>(name);
        QVERIFY(w);
        // The window's own controls stand in its client area, which scrolls on a small screen.
        const QWidget* in = parent == QStringLiteral("frmmain") ? common::ui::fitClient(main) : main->findChild<QWidget*>(parent);
        QVERIFY(in);
        // Geometry is measured from the parent's corner, so the parent is checked first: the same
        // rectangle in another frame would be another place on the screen.
        QCOMPARE(w->parentWidget(), in);
        QCOMPARE(w->geometry(), pixels);
    }

    void mainWindowDefaults() {
        QCOMPARE(main->windowTitle(), QStringLiteral("Morvane"));
        // 14250 x 8355 twips: the code frame reaches out for the third code. The window is no larger
        // than the screen leaves it (the test screen is 800 x 600); its client area scrolls.
        QCOMPARE(common::ui::fitClient(main)->size(), QSize(950, 557));
        // What the title bar and borders add to the window. size() leaves them out and the
        // screen's area does not, so they are subtracted there. With no frame and nothing reserved
        // on an 800 x 600 screen, 950 x 557 is bounded to 800 x 557.
        const QSize frame = main->frameGeometry().size() - main->size();
        QCOMPARE(main->size(), QSize(950, 557).boundedTo(main->screen()->availableGeometry().size() - frame));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(!(main->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(main->font().pointSizeF(), 10.5);
        QCOMPARE(main->font().family(), QStringLiteral("宋体"));
        // Checks that the font really has this character. A font that merely goes by the right
        // name could lack it and the captions would show a box.
        QVERIFY(QFontMetrics(box("text1")->font()).inFontUcs4(U'檁'));

        const QStringList expected = {kProject, "20022308", "02-07-30 20:08:07", "250", "75", "20", "2.5", "0.75",
                                      "1.0", "-1.4", "7.20", "1.50", "0.06", "0.12", "0.30", "0", "0", "1.0"};
        const char* names[] = {"text1",  "text2",  "text3",  "text4",  "text5",  "text6",
                               "text7",  "text8",  "text9",  "text10", "text11", "text12",
                               "text13", "Text14", "Text15", "Text16", "Text17", "Text18"};
        // The two lists run side by side, so their order must stay the same; a name moved in one
        // without the other compares the wrong field.
        for (int i = 0; i < 18; ++i) QCOMPARE(control<QLineEdit>(names[i])->text(), expected[i]);

        const QStringList lists[] = {{"Q235", "Q345"}, {"1/150", "1/240", "1/360"}, {"0", "1", "2"}};
        QComboBox* combos[] = {main->Combo1, main->Combo2, main->Combo3};
        for (int i = 0; i < 3; ++i) {
            // No entry is chosen at the start, which is why a run or a save asks for the lists
            // before it does anything.
            QCOMPARE(combos[i]->currentIndex(), -1);
            QVERIFY(!combos[i]->isEditable());
            QStringList items;
            for (int k = 0; k < combos[i]->count(); ++k) items << combos[i]->itemText(k);
            QCOMPARE(items, lists[i]);
        }
        QVERIFY(main->Optcode1->isChecked());
        QVERIFY(!main->Optcode2->isChecked());
        // Clicking one option must clear the other, which Qt does for radio buttons that share a
        // parent.
        main->Optcode2->click();
        QVERIFY(!main->Optcode1->isChecked());
        QVERIFY(!main->Check1->isChecked());
        QCOMPARE(box("text13")->toolTip(), QStringLiteral("坡度i取值为斜面高度除以斜面水平长"));
        QCOMPARE(control<QLabel>("Label12")->text(), QStringLiteral("截面高h:"));
        // The buddy is the field that a label's shortcut leads to and whose name the label gives
        // to assistive tools.
        QCOMPARE(control<QLabel>("Label12")->buddy(), box("text4"));
        QCOMPARE(control<QLabel>("Label8")->buddy(), box("Text18"));
        QCOMPARE(main->cmdshow->text(), QStringLiteral("显示(&C)"));
        QCOMPARE(main->Frame1->title(), QStringLiteral("屋面荷载标准值(单位：KN/m2,KN)"));
        // One-digit months, days and hours keep their leading zero and the year has two digits: 5
        // January 2026 at 8:03:09 gives "26-01-05 08:03:09".
        QCOMPARE(frmmain::timeText(QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9))), QStringLiteral("26-01-05 08:03:09"));
    }

    // The rows sit on both sides of each limit: h may be above 120 and up to 400, so 120 is
    // refused and 120.01 taken; b may be 40 to 150 with both ends included; a is above 0 and up to
    // 100. `next` names the control that gets the focus, and `legendPresses` is 1 for the accepted
    // section dimensions.
    void enterCheck_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("legendPresses");
        const QString h = QStringLiteral("输入有误(非数字或者输入值>400或<＝120)，请核对后输入!");
        const QString b = QStringLiteral("输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!");
        const QString a = QStringLiteral("输入有误(非数字或者输入值>100或<=0)，请核对后输入!");
        const QString positive = QStringLiteral("输入有误(非数字输入或者输入值<=0)，请核对后输入!");
        const QString notNegative = QStringLiteral("输入有误(非数字输入或者输入值<0)，请核对后输入!");
        const QString number = QStringLiteral("输入有误(非数字输入)，请核对后输入!");
        // In these messages the accepted end of a range is the one without an equals sign: "<＝120"
        // refuses 120 itself, while ">400" lets 400 through.
        QTest::newRow("h 120") << "text4" << "120" << false << h << "" << 0;
        QTest::newRow("h 120.01") << "text4" << "120.01" << true << "" << "text5" << 1;
        QTest::newRow("h 400") << "text4" << "400" << true << "" << "text5" << 1;
        QTest::newRow("h 400.01") << "text4" << "400.01" << false << h << "" << 0;
        QTest::newRow("b 40") << "text5" << "40" << true << "" << "text6" << 1;
        QTest::newRow("b 150") << "text5" << "150" << true << "" << "text6" << 1;
        QTest::newRow("b 39.9") << "text5" << "39.9" << false << b << "" << 0;
        QTest::newRow("b 150.1") << "text5" << "150.1" << false << b << "" << 0;
        QTest::newRow("a 0") << "text6" << "0" << false << a << "" << 0;
        QTest::newRow("a 100") << "text6" << "100" << true << "" << "text7" << 1;
        QTest::newRow("t 0") << "text7" << "0" << false << positive << "" << 0;
        QTest::newRow("t 2.5") << "text7" << "2.5" << true << "" << "text8" << 1;
        QTest::newRow("qW 0") << "text8" << "0" << true << "" << "text9" << 0;
        QTest::newRow("qW -0.1") << "text8" << "-0.1" << false << notNegative << "" << 0;
        QTest::newRow("mu_s -1.4") << "text10" << "-1.4" << true << "" << "text11" << 0;
        QTest::newRow("mu_s letters") << "text10" << "abc" << false << number << "" << 0;
        // A number followed by letters is refused as a whole, not read up to the first letter. In
        // the next row blanks around a number are allowed and stay in the field.
        QTest::newRow("L 7.2m") << "text11" << "7.2m" << false << positive << "" << 0;
        QTest::newRow("spacing with blanks") << "text12" << " 1.5 " << true << "" << "text13" << 0;
        QTest::newRow("i 0.06") << "text13" << "0.06" << true << "" << "Text14" << 0;
        QTest::newRow("qD empty") << "Text14" << "" << false << positive << "" << 0;
        QTest::newRow("qS 0") << "Text16" << "0" << true << "" << "Text17" << 0;
        QTest::newRow("Qc 0") << "Text18" << "0" << false << positive << "" << 0;
        QTest::newRow("Qc 1") << "Text18" << "1" << true << "" << "cmdshow" << 0;
    }

    void enterCheck() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFETCH(QString, next);
        QFETCH(int, legendPresses);
        auto* f = main->findChild<TextBox*>(field);
        QVERIFY(f);
        f->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f);
        QCOMPARE(f->selectedText(), f->text());  // so typing replaces it
        // Clears the selected text first. For most rows typing would replace it anyway, but the
        // row with an empty entry types nothing, and the old value would stay.
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, typed);
        QCOMPARE(f->text(), typed);
        ReturnSpy spy;
        // Qt offers a key that a widget does not accept to its parent. Watching the frame and the
        // window shows whether the Return got out of the field, where it could set off something
        // else.
        f->parentWidget()->installEventFilter(&spy);
        main->installEventFilter(&spy);
        // Accepting a section dimension presses the legend's button, and its clicks are what is
        // counted. The signal spy is made after the typing, so it sees the Return key alone.
        QSignalSpy legend(main->cmdtu, &QPushButton::clicked);

        QTest::keyClick(f, Qt::Key_Return);

        QCOMPARE(spy.passed, 0);  // the key is consumed
        QCOMPARE(f->text(), typed);
        QCOMPARE(legend.count(), legendPresses);
        if (accepted) {
            QCOMPARE(boxes->shown.size(), std::size_t(0));
            QWidget* to = QApplication::focusWidget();
            QVERIFY(to);
            QCOMPARE(to->objectName(), next);
            // The next field is entered with its text selected, ready to be typed over. The last
            // field leads to cmdshow, which is not a line edit, and the cast gives null there.
            if (auto* t = qobject_cast<QLineEdit*>(to)) QCOMPARE(t->selectedText(), t->text());
        } else {
            QCOMPARE(boxes->shown.size(), std::size_t(1));
            QCOMPARE(boxes->shown[0].text, message);
            QCOMPARE(boxes->shown[0].title, QStringLiteral("输入数据检查"));
            QCOMPARE(boxes->shown[0].icon, BoxIcon::none);
            // A refused value keeps the focus and is selected, so the user can type the correction
            // straight away.
            QCOMPARE(QApplication::focusWidget(), f);
            QCOMPARE(f->selectedText(), typed);
        }
    }

    void focusSelections() {
        box("text1")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box("text1"));
        // Only the placeholder is selected, so typing replaces the asterisks and keeps the rest of
        // the project's name.
        QCOMPARE(box("text1")->selectedText(), QStringLiteral("****"));
        QTest::keyClick(box("text1"), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), box("text2"));
        QCOMPARE(box("text2")->selectedText(), QStringLiteral("20022308"));

        box("text4")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box("text4"));
        QCOMPARE(box("text4")->selectedText(), QStringLiteral("250"));
        // Moving the cursor drops the selection and leaves it inside the text. When the focus then
        // goes elsewhere, the cursor must be back at 0, so that a long text shows its beginning.
        box("text4")->setCursorPosition(2);
        box("text5")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box("text5"));
        QVERIFY(!box("text4")->hasSelectedText());
        QCOMPARE(box("text4")->cursorPosition(), 0);
        QCOMPARE(box("text5")->selectedText(), QStringLiteral("75"));

        // no character filter
        QTest::keyClicks(box("text5"), "7x,5");
        // Typing takes any character; a wrong one is caught later by the Enter check.
        QCOMPARE(box("text5")->text(), QStringLiteral("7x,5"));
        // text1 to text3 have no check: Enter there shows nothing and the focus stays
        box("text2")->setFocus();
        QTest::keyClick(box("text2"), Qt::Key_Return);
        QCOMPARE(boxes->shown.size(), std::size_t(0));
        QCOMPARE(QApplication::focusWidget(), box("text2"));
    }

    void tabGoesThroughTheFieldsTheListsAndTheCommands() {
        // Of the three code options just Optcode1 is listed, because a group of radio buttons is
        // one stop for Tab, at the checked one.
        const QStringList expected = {
            "text1",  "text2",  "text3",  "text4",  "text5",  "text6",   "text7",   "text8",   "text9",   "text10",
            "Combo1", "Combo2", "Combo3", "text11", "text12", "text13",  "Text14",  "Text15",  "Text16",  "Text17",
            "Text18", "cmdshow", "cmdopen", "cmdrecent", "cmdsave", "cmdhelp", "cmdexit", "cmdquickshow", "Optcode1",
            "Check1", "cmdtu", "Picture1"};
        box("text1")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box("text1"));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The number of steps comes from the expected list, so a focus that gets stuck gives a
        // wrong list instead of an endless loop.
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void missingListsStopTheRun_data() {
        QTest::addColumn<int>("steel");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("rods");
        QTest::addColumn<QString>("message");
        // With all three lists empty the message is about the rods, so that choice is looked at
        // before the deflection limit. The second row leaves only the limit open.
        QTest::newRow("all three empty") << -1 << -1 << -1 << QStringLiteral("请输入拉条数量!");
        QTest::newRow("deflection limit empty") << 0 << -1 << 0 << QStringLiteral("请输入挠度限值!");
    }

    void missingListsStopTheRun() {
        QFETCH(int, steel);
        QFETCH(int, limit);
        QFETCH(int, rods);
        QFETCH(QString, message);
        chooseLists(steel, limit, rods);
        // A text the program would not write itself; finding it again after the run shows that the
        // stopped run did not touch this label.
        main->Labout->setText(QStringLiteral("earlier"));
        main->cmdshow->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].text, message);
        QCOMPARE(boxes->shown[0].title, QStringLiteral("输入数据不完整"));
        QCOMPARE(boxes->shown[0].icon, BoxIcon::exclamation);
        QVERIFY(!windows->result());
        QCOMPARE(main->Labout->text(), QStringLiteral("earlier"));
        // Nothing of the missing choice stays behind: with the lists chosen the next run reports.
        chooseLists(0, 0, 0);
        main->cmdshow->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QVERIFY(windows->result());
    }

    void fullRunPutsTheReportIntoSlotOne() {
        chooseLists(0, 0, 0);
        // The clipboard holds a picture before each of the two runs. The first report must contain
        // one picture and the second none.
        QGuiApplication::clipboard()->setImage(filledImage(40, 30, Qt::darkGreen));
        main->cmdshow->click();
        QCOMPARE(boxes->texts(), QStringList());
        frmout* out = windows->result();
        QVERIFY(out);
        QVERIFY(out->isVisible());
        QVERIFY(out->isWindow());
        QCOMPARE(out->windowModality(), Qt::NonModal);
        QCOMPARE(out->windowTitle(), QStringLiteral("檁条计算结果显示"));

        QTextEdit* slot1 = control<QTextEdit>("RichTextBox1", out);
        QVERIFY(slot1 && slot1->isVisible());
        const QString text = slot1->toPlainText();
        // toPlainText puts the character U+FFFC where a document has an image, so the report's
        // text begins with the picture and then the project's name.
        QVERIFY2(text.startsWith(QChar(0xFFFC) + kProject + "\n工程编号:20022308\n\n一、已知条件:\n"), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("   1.恒载标准值为:qD=0.12KN/m2\n")));
        QVERIFY(text.contains(QStringLiteral("Date：02-07-30 20:08:07〗")));
        QCOMPARE(imageCount(*slot1->document()), 1);
        // The label gets its messages in one line, set apart by runs of spaces, so the numbers of
        // spaces are part of what is checked.
        QVERIFY(main->Labout->text().startsWith(QStringLiteral("数据输入正确!") + QString(18, ' ') +
                                                QStringLiteral("截面特性计算完毕!") + QString(14, ' ') +
                                                QStringLiteral("荷载组合计算完毕!")));
        QVERIFY(main->isVisible());

        // A second run replaces slot 1 and pastes no drawing again; the window stays where the
        // user moved it.
        out->move(out->pos() + QPoint(13, 17));
        // Read back after the move, since a window manager may place the window a little
        // differently from what was asked.
        const QPoint moved = out->pos();
        // Opens the second slot, so the next run must find its way back to slot 1 while another
        // document is shown. The caption checked below stays at "untitled2".
        out->Cmdnew_Click();
        box("text3")->setText(QStringLiteral("03-01-01 00:00:00"));
        QGuiApplication::clipboard()->setImage(filledImage(10, 10, Qt::red));
        main->cmdshow->click();
        // The same window is used again, so the slot pointer taken before is still valid.
        QCOMPARE(windows->result(), out);
        QVERIFY(slot1->toPlainText().contains(QStringLiteral("Date：03-01-01 00:00:00〗")));
        QVERIFY(!slot1->toPlainText().contains(QStringLiteral("02-07-30")));
        QCOMPARE(imageCount(*slot1->document()), 0);
        QCOMPARE(out->windowTitle(), kPrefix + "untitled2");
        QCOMPARE(out->pos(), moved);
        // The report's slot and the one New opened.
        QCOMPARE(closeEveryDocument(out), 2);
    }

    // After each run the report cannot be undone into what the window held before, and the
    // window stands whole on its screen, the documents filling what is left below the buttons.
    void runLeavesNothingToUndoAndFitsTheScreen() {
        chooseLists(0, 0, 0);
        // The first pass makes the result window and the second writes into one that is already
        // there; both must leave nothing to undo.
        for (int run = 0; run < 2; ++run) {
            main->cmdshow->click();
            frmout* out = windows->result();
            QVERIFY(out && out->isVisible());
            QTextEdit* slot1 = out->view(1);
            // Were the report itself an undo step, the first Ctrl+Z would empty the document.
            QVERIFY(!slot1->document()->isUndoAvailable());
            const QString report = slot1->toPlainText();
            QVERIFY(report.contains(QStringLiteral("工程编号:20022308")));
            slot1->setFocus();
            QTest::keyClick(slot1, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(slot1->toPlainText(), report);
            // What the user types afterwards is undone as usual.
            QTest::keyClick(slot1, Qt::Key_X);
            QTest::keyClick(slot1, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(slot1->toPlainText(), report);

            // The area leaves out panels and taskbars, so the window must not reach under them.
            const QRect area = out->screen()->availableGeometry();
            QVERIFY2(area.contains(out->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(out->frameGeometry().x()).arg(out->frameGeometry().y())
                                                                     .arg(out->frameGeometry().width()).arg(out->frameGeometry().height())));
            // 10800 x 9000 twips where there is room, and no larger than the room, frame and all.
            const QSize frame = out->frameGeometry().size() - out->size();
            // 10800 / 15 = 720 and 9000 / 15 = 600, each cut down to what the screen has left once
            // the frame is subtracted.
            QCOMPARE(out->size(), QSize(720, 600).boundedTo(area.size() - frame));
            // The top 33 pixels hold the buttons; the document takes the full width and all the
            // height below them.
            QCOMPARE(slot1->geometry(), QRect(0, 33, out->width(), out->height() - 33));
            // Gives the second run another text, so that an undo leading back to the first report
            // would show as a difference.
            box("text3")->setText(QStringLiteral("03-01-01 00:00:00"));
        }
    }

    void gbjRunAsksThroughTheWindow() {
        chooseLists(0, 0, 0);
        main->Optcode2->click();
        // One answer is used for each prompt. The test checks the first prompt and finds its
        // answer again in the report as htf3=200.
        boxes->answers = {QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("200")};
        main->cmdshow->click();
        QVERIFY(windows->result());
        const QString report = windows->result()->view(1)->toPlainText();
        QVERIFY(report.contains(QStringLiteral("18.计算规范:冷弯薄壁型钢结构技术规范GBJ18-87\n")));
        QVERIFY(!boxes->shown.empty());
        QCOMPARE(boxes->shown[0].title, QStringLiteral("有效宽厚比输入"));
        QCOMPARE(boxes->shown[0].icon, BoxIcon::question);
        QVERIFY(boxes->shown[0].text.startsWith(QStringLiteral("腹板两边支撑非均匀受压板件(实际应力σ4=")));
        QVERIFY(report.contains(QStringLiteral("腹板有效宽厚比为:htf3=200\n")));
    }

    // ---- the third code, GB/T 50018-2025 ----

    void gbt50018OptionRunsThatCode() {
        QRadioButton* option = control<QRadioButton>("Optcode3", main->Frame5);
        QVERIFY(option);
        QCOMPARE(option, main->Optcode3);
        QCOMPARE(option->text(), QStringLiteral("标准GB/T50018-2025"));
        QVERIFY(!option->isChecked());
        // A button narrower than its size hint would cut its caption off.
        QVERIFY(option->width() >= option->sizeHint().width());  // the whole caption shows

        chooseLists(0, 0, 0);
        option->click();
        QVERIFY(!main->Optcode1->isChecked());
        QVERIFY(!main->Optcode2->isChecked());
        main->cmdshow->click();
        QCOMPARE(boxes->texts(), QStringList());  // it asks nothing and warns of nothing
        frmout* out = windows->result();
        QVERIFY(out && out->isVisible());
        const QString report = out->view(1)->toPlainText();
        QVERIFY2(report.startsWith(QChar(0xFFFC) + kProject + "\n工程编号:20022308\n\n一、已知条件:\n"), qPrintable(report.left(200)));
        // The number before the code's line differs between the reports: 17 here and 18 for the
        // first code, which is checked again at the end of this test.
        QVERIFY(report.contains(QStringLiteral("\n   17.计算标准:冷弯型钢结构技术标准GB/T50018-2025;")));
        // A result pinned as a whole: the number of checks, the number that fail, the governing
        // check and its utilisation. The row of asterisks belongs to a check that is not met, as
        // 4.313 is above 1.
        QVERIFY(report.contains(QStringLiteral("\n   验算结论:共14项验算,其中6项不满足要求;控制验算为风吸力作用下下翼缘稳定(suction_3),"
                                               "利用率4.313(**************)\n")));
        QVERIFY(report.contains(QStringLiteral("Date：02-07-30 20:08:07〗")));
        QCOMPARE(main->Labout->text(), QStringLiteral("数据输入正确!") + QString(18, ' ') + QStringLiteral("截面特性计算完毕!") +
                                           QString(14, ' ') + QStringLiteral("荷载组合计算完毕!") + QString(14, ' '));

        // Back to the first code: its own report again.
        main->Optcode1->click();
        main->cmdshow->click();
        const QString again = out->view(1)->toPlainText();
        QVERIFY(again.contains(QStringLiteral("\n   18.计算规范:门式钢架轻型房屋钢结构技术规程CECS102:98\n")));
        QVERIFY(!again.contains(QStringLiteral("GB/T50018")));
    }

    void gbt50018RunOutsideTheCodeShowsOneBox() {
        chooseLists(0, 0, 0);
        main->Optcode3->click();
        box("text7")->setText(QStringLiteral("1.5"));  // Table 4.2.1 starts at 2 mm
        main->Labout->setText(QStringLiteral("earlier"));
        main->cmdshow->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].title, QStringLiteral("计算无法进行"));
        QCOMPARE(boxes->shown[0].icon, BoxIcon::exclamation);
        QVERIFY2(boxes->shown[0].text.contains(QStringLiteral("表4.2.1")), qPrintable(boxes->shown[0].text));
        QVERIFY(!windows->result());
        // A run that stops leaves the earlier output alone and opens no result window, so nothing
        // half calculated is shown.
        QCOMPARE(main->Labout->text(), QStringLiteral("earlier"));
    }

    void tabStopsAtTheChosenCode() {
        // Here the checked option is the third, so Tab must stop there and not at the first one,
        // in both directions.
        main->Optcode3->click();
        main->cmdquickshow->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), main->cmdquickshow);
        QTest::keyClick(main->cmdquickshow, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->Optcode3);
        QTest::keyClick(main->Optcode3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->Check1);
        QTest::keyClick(main->Check1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), main->Optcode3);
        QTest::keyClick(main->Optcode3, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), main->cmdquickshow);
        // The arrow keys choose along the options.
        main->Optcode3->setFocus();
        // Left moves to the option before and checks it in the same step, so the focus and the
        // choice stay together.
        QTest::keyClick(main->Optcode3, Qt::Key_Left);
        QVERIFY(main->Optcode2->isChecked());
        QCOMPARE(QApplication::focusWidget(), main->Optcode2);
    }

    void designFileKeepsTheThirdCode() {
        chooseLists(0, 0, 1);
        main->Optcode3->setChecked(true);
        const QString file = path("檩条.in");
        dialogs->saveAnswers.push_back(SaveChoice{file, 0});
        main->cmdsave->click();
        // The last line of the file, encoded in GBK and ended with CR LF. The first steel entry,
        // shown as Q235, is stored as "A3"; the limit and the number of rods are stored as their
        // texts and the code by its full name.
        const std::optional<std::string> codes =
            common::utf8ToGbk("\"A3\",\"1/150\",\"1\",\"冷弯型钢结构技术标准GB/T50018-2025\",\"屋面板不能阻止檩条的侧向失稳\"\r\n");
        QVERIFY(codes);
        QVERIFY(readAll(file).endsWith(QByteArray::fromStdString(*codes)));

        // Another option is chosen before the file is opened, so finding the third one checked
        // afterwards must come from the file.
        main->Optcode1->setChecked(true);
        dialogs->openAnswers.push_back(file);
        main->cmdopen->click();
        QVERIFY(main->Optcode3->isChecked());
        QVERIFY(!main->Optcode1->isChecked());

        // The example designs choose the option of their code, the old codes' as before.
        const std::pair<const char*, QRadioButton*> examples[] = {{"default.in", main->Optcode1},
                                                                  {"workshop-gbt50018.in", main->Optcode3},
                                                                  {"workshop-gbj.in", main->Optcode2},
                                                                  {"default-gbt50018.in", main->Optcode3},
                                                                  {"warehouse-cecs.in", main->Optcode1}};
        // The files are in an order where each one needs another option than the one before, so an
        // open that changed nothing would fail at once.
        for (const auto& [name, option] : examples) {
            dialogs->openAnswers.push_back(QStringLiteral(EXAMPLES_DIR "/") + QString::fromUtf8(name));
            main->cmdopen->click();
            QVERIFY2(option->isChecked(), name);
        }
        QCOMPARE(boxes->texts(), QStringList());
    }

    // The program's own boxes: a real QMessageBox for a rejected Enter, a real QInputDialog for
    // the web prompt, answered as a person would.
    void realBoxesAndPrompt() {
        // The windows from init show their boxes through the recorder, so they are opened again
        // with the real boxes.
        openWindows(realBoxes);
        struct Seen {
            QString kind, title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
        };
        std::vector<Seen> seen;
        QTimer answerer;
        // A modal box keeps its caller waiting in an event loop of its own. The timer still fires
        // in that loop, and this is how the test can answer while its own code is held up in the
        // key or the click.
        connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen.push_back({"box", box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                // The icon is left at its default, because an input dialog has none to record.
                seen.push_back({"prompt", input->windowTitle(), input->labelText()});
                input->setTextValue(QStringLiteral("200"));
                input->accept();
            }
        });
        answerer.start(20);

        box("text5")->setFocus();
        QTest::keyClick(box("text5"), Qt::Key_Delete);
        QTest::keyClicks(box("text5"), "39");
        QTest::keyClick(box("text5"), Qt::Key_Return);
        // The box has already been answered when the key call returns, so its record can be read
        // straight away.
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].title, QStringLiteral("输入数据检查"));
        QCOMPARE(seen[0].text, QStringLiteral("输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(main->focusWidget(), box("text5"));
        QCOMPARE(box("text5")->selectedText(), QStringLiteral("39"));

        box("text5")->setText(QStringLiteral("75"));
        chooseLists(0, 0, 0);
        main->Optcode2->click();
        main->cmdshow->click();
        answerer.stop();
        // The first record is the refused Enter; those after it come from the run, so the prompt
        // is looked for at index 1.
        QVERIFY(seen.size() >= 2);
        QCOMPARE(seen[1].kind, QStringLiteral("prompt"));
        QCOMPARE(seen[1].title, QStringLiteral("有效宽厚比输入"));
        QVERIFY(windows->result());
        QVERIFY(windows->result()->view(1)->toPlainText().contains(QStringLiteral("腹板有效宽厚比为:htf3=200\n")));
    }

    void resultWindowCommandsAndCaptions() {
        frmout* out = loadResultWindow();
        // Turns null when the window is deleted, which is how the end of this test tells a deleted
        // window from a hidden one.
        QPointer<frmout> guard(out);
        out->setReport(QStringLiteral("报告\r\n"));
        QVERIFY(!control<QPushButton>("Cmdopen", out)->isEnabled());
        QCOMPARE(out->windowTitle(), QStringLiteral("檁条计算结果显示"));
        auto* Combo1 = control<QComboBox>("Combo1", out);
        QVERIFY(Combo1 && !Combo1->isVisible());

        // Slot 1 has the report, so three clicks on New fill slots 2, 3 and 4. The fourth click
        // finds no slot free: it shows the box and leaves "untitled4" as it is.
        control<QPushButton>("Cmdnew", out)->click();
        QCOMPARE(out->windowTitle(), kPrefix + "untitled2");
        QVERIFY(control<QTextEdit>("RichTextBox2", out)->isVisible());
        QVERIFY(!control<QTextEdit>("RichTextBox1", out)->isVisible());
        control<QPushButton>("Cmdnew", out)->click();
        control<QPushButton>("Cmdnew", out)->click();
        QCOMPARE(out->windowTitle(), kPrefix + "untitled4");
        QCOMPARE(boxes->shown.size(), std::size_t(0));
        control<QPushButton>("Cmdnew", out)->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].text, QStringLiteral("打开文档数目超过4个,请关闭部分文档再打开新文档!"));
        QCOMPARE(boxes->shown[0].title, QStringLiteral("Morvane"));
        QCOMPARE(boxes->shown[0].icon, BoxIcon::none);
        QCOMPARE(out->windowTitle(), kPrefix + "untitled4");

        // Closes the latest document, and the one opened before it is shown.
        control<QPushButton>("cmdclose", out)->click();
        QCOMPARE(out->windowTitle(), kPrefix + "untitled3");
        QVERIFY(control<QTextEdit>("RichTextBox3", out)->isVisible());

        // A press without release is enough: the list opens as the button goes down, with the left
        // button here and with the right one further on.
        QTest::mousePress(control<QPushButton>("cmdwindows", out), Qt::LeftButton);
        QVERIFY(Combo1->isVisible());
        // The list still has four entries although the fourth document has just been closed:
        // closing does not take an entry away.
        QCOMPARE(Combo1->count(), 4);
        QCOMPARE(Combo1->itemText(0), QStringLiteral("最新结果"));
        QCOMPARE(Combo1->itemText(3), QStringLiteral("untitled4"));
        Combo1->hide();
        QTest::mousePress(control<QPushButton>("cmdwindows", out), Qt::RightButton);
        QVERIFY(Combo1->isVisible());
        // The first entry leads back to the report, and the caption then has the project's name,
        // asterisks included, in place of an "untitled" one.
        emit Combo1->activated(0);
        QCOMPARE(out->windowTitle(), kPrefix + kProject);
        QVERIFY(control<QTextEdit>("RichTextBox1", out)->isVisible());
        QVERIFY(!Combo1->isVisible());

        // Three documents are open: three Closes close them all, and a fourth finds none to close.
        // Then New re-opens slot 1 with its report and an empty entry.
        QCOMPARE(closeEveryDocument(out), 3);
        // One Close more than there are documents must be harmless: no slot is visible and the
        // caption has no document name.
        control<QPushButton>("cmdclose", out)->click();
        QCOMPARE(out->windowTitle(), QStringLiteral("檩条计算结果显示"));
        for (int k = 1; k <= 4; ++k) QVERIFY(!out->view(k)->isVisible());
        control<QPushButton>("Cmdnew", out)->click();
        QCOMPARE(out->windowTitle(), kPrefix + kProject);
        // Slot 1 kept its report and the section drawing its load took.
        QCOMPARE(out->view(1)->toPlainText(), QString(QChar::ObjectReplacementCharacter) + QStringLiteral("报告\n"));
        // Opening slot 1 again adds an entry to the list, and its text is empty.
        QCOMPARE(Combo1->count(), 5);
        QCOMPARE(Combo1->itemText(4), QString());

        // Exit unloads the window and shows the main window.
        main->hide();
        control<QPushButton>("cmdexit", out)->click();
        // The window is deleted with deleteLater, so the pending deletion is carried out before
        // the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(main->isVisible());
    }

    void saveActsOnTheShownDocument() {
        frmout* out = loadResultWindow();
        out->setReport(QStringLiteral("报告\r\n  σ=1\r\n"));
        out->Cmdnew_Click();
        out->Cmdnew_Click();
        out->view(3)->setPlainText(QStringLiteral("第三个文档"));
        // New, then back to the first document: Save writes the report shown, not the empty
        // document opened last.
        out->Combo1_Click(0);
        // The index 1 below chooses the text type. Path and type are given together, as a real
        // dialog would return them.
        const QString first = path("第一.txt");
        dialogs->saveAnswers.push_back(SaveChoice{first, 1});
        control<QPushButton>("Cmdsave", out)->click();
        QCOMPARE(dialogs->requests.size(), std::size_t(1));
        QCOMPARE(dialogs->requests[0].kind, QStringLiteral("save"));
        QCOMPARE(dialogs->requests[0].filter, kSaveFilter);
        QCOMPARE(dialogs->requests[0].presetName, QStringLiteral("工程墙(屋)面檁条计算"));
        // The first type has no suffix to add, so the name typed for an RTF file is used as it is.
        QCOMPARE(dialogs->requests[0].defaultSuffix, QString());
        // The text file is UTF-8 with CR LF line ends, and the section drawing at the head of the
        // document leaves no character behind in it.
        QCOMPARE(readAll(first), QStringLiteral("报告\r\n  σ=1\r\n").toUtf8());
        QCOMPARE(out->windowTitle(), kPrefix + first);

        // Entries of the list count from 0 and views from 1, so entry 2 shows view(3).
        out->Combo1_Click(2);
        const QString third = path("第三.txt");
        dialogs->saveAnswers.push_back(SaveChoice{third, 1});
        out->Cmdsave_Click();
        QCOMPARE(readAll(third), QStringLiteral("第三个文档").toUtf8());

        // The third kind is a PDF laid out as it prints.
        out->Combo1_Click(0);
        const QString pdf = path("第一.pdf");
        dialogs->saveAnswers.push_back(SaveChoice{pdf, 2});
        out->Cmdsave_Click();
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        QCOMPARE(out->windowTitle(), kPrefix + pdf);
        const QString pdfLines = pdfText(pdf);
        // Without pdftotext the text is null and this check is passed over; the "%PDF" beginning
        // has been checked before that.
        if (!pdfLines.isNull()) QVERIFY2(pdfLines.contains(QStringLiteral("σ=1")), qPrintable(pdfLines));

        // A project name without the placeholder is proposed whole.
        box("text1")->setText(QStringLiteral("仓库"));
        dialogs->saveAnswers.push_back(std::nullopt);
        out->Cmdsave_Click();
        // The fourth request of this test, after two text files and a PDF. It was answered with a
        // cancel, but the proposed name was recorded before the answer.
        QCOMPARE(dialogs->requests[3].presetName, QStringLiteral("仓库"));
        QCOMPARE(out->windowTitle(), kPrefix + pdf);  // cancelled: nothing changes
    }

    // The calculation book is named after the project whatever the caption says after an RTF
    // save; the name's ending, or the PDF type, decides what is written.
    void savedPdfNamesTheProjectNotTheFile() {
        frmout* out = loadResultWindow();
        out->setReport(QStringLiteral("报告\r\n"));
        dialogs->saveAnswers.push_back(SaveChoice{path("报告.rtf"), 0});
        out->Cmdsave_Click();
        QCOMPARE(out->windowTitle(), kPrefix + path("报告.rtf"));
        // One suffix for each type, in the filter's order; just the PDF type has one to add.
        QCOMPARE(dialogs->requests[0].suffixes, (QStringList{QString(), QString(), QStringLiteral("pdf")}));
        // PDF chosen, no extension typed: ".pdf" is added. RTF chosen, ".pdf" typed: a PDF.
        dialogs->saveAnswers.push_back(SaveChoice{path("报告"), 2});
        out->Cmdsave_Click();
        QCOMPARE(out->windowTitle(), kPrefix + path("报告.pdf"));
        QVERIFY(!QFile::exists(path("报告")));
        // The name ends in .pdf while the RTF type is chosen. The loop below checks that this file
        // is a PDF too.
        dialogs->saveAnswers.push_back(SaveChoice{path("trap.pdf"), 0});
        out->Cmdsave_Click();
        // Text chosen, ".rtf" typed: RTF.
        dialogs->saveAnswers.push_back(SaveChoice{path("x.rtf"), 1});
        out->Cmdsave_Click();
        QVERIFY(readAll(path("x.rtf")).startsWith("{\\rtf1"));
        QCOMPARE(boxes->shown.size(), std::size_t(0));

        // The checks up to here need no other program, so they come first; what follows reads the
        // PDFs with the two tools.
        SUITE_QREQUIRE_TOOL("pdfinfo");
        SUITE_QREQUIRE_TOOL("pdftotext");
        for (const char* name : {"报告.pdf", "trap.pdf"}) {
            QVERIFY(readAll(path(name)).startsWith("%PDF"));
            // The project's name appears without its asterisks, and the name of the file does not
            // appear. Both PDFs have the same title although they were saved under different
            // names.
            QCOMPARE(pdfTitle(path(name)), QStringLiteral("檩条计算书 — 工程墙(屋)面檁条计算"));
            const QString text = withoutBlanks(pdfText(path(name)));
            QVERIFY2(text.contains(QStringLiteral("檩条计算书—工程墙(屋)面檁条计算第1页共1页")), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral(".rtf")));
        }
    }

    // A report saved to a symbolic link whose file is not there yet is written where the link
    // points; the link stays, and the caption names the file as it was chosen.
    void saveThroughADanglingLinkKeepsTheLink() {
        frmout* out = loadResultWindow();
        out->setReport(QStringLiteral("报告\r\n"));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("存档")));
        const QString link = path("报告.txt");
        // The target is relative, so it is looked up from the link's own folder. The folder exists
        // and the file does not, which makes the link dangle until the save.
        QVERIFY(QFile::link(QStringLiteral("存档/报告-最终.txt"), link));
        dialogs->saveAnswers.push_back(SaveChoice{link, 1});
        out->Cmdsave_Click();
        QCOMPARE(boxes->texts(), QStringList{});
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(path("存档/报告-最终.txt")), QByteArray("报告\r\n"));
        QCOMPARE(out->windowTitle(), kPrefix + link);
        // The listing asks for hidden entries and for system ones, which include broken links, so
        // a temporary file left behind by the save would be listed too.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                 (QStringList{QStringLiteral("config"), QStringLiteral("存档"), QStringLiteral("报告.txt")}));
    }

    // A failed save says why, in Chinese, and the dialog's folder is not remembered for it.
    void failedSaveSaysSo() {
        frmout* out = loadResultWindow();
        out->setReport(QStringLiteral("报告\r\n"));
        // A folder with a name that looks like a document, for the case where the chosen path
        // exists but cannot be written as a file.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("文件夹.rtf")));
        struct Case {
            QString file;
            int filter;
            QString why;
        };
        const Case cases[] = {
            {path("no-such-folder/报告.rtf"), 0, QStringLiteral("文件夹不存在")},
            {path("文件夹.rtf"), 0, QStringLiteral("该名称是一个文件夹")},
            {path("no-such-folder/报告.txt"), 1, QStringLiteral("文件夹不存在")},
            {path("no-such-folder/报告.pdf"), 2, QStringLiteral("文件夹不存在")},
        };
        for (const Case& c : cases) {
            // Cleared for each case, because the whole list of texts is compared and must hold
            // just this case's message.
            boxes->shown.clear();
            dialogs->saveAnswers.push_back(SaveChoice{c.file, c.filter});
            out->Cmdsave_Click();
            QCOMPARE(boxes->texts(), QStringList{QStringLiteral("文件保存失败:") + c.file + QStringLiteral("：") + c.why + QStringLiteral("。")});
            QCOMPARE(boxes->shown[0].title, QStringLiteral("Morvane"));
            QCOMPARE(out->windowTitle(), QStringLiteral("檁条计算结果显示"));
            // The key belongs to the dialog and not to the type chosen: text and PDF saves of the
            // result window use "save-rtf" too, as the successful text save below shows.
            QCOMPARE(keptFolder("save-rtf"), QString());
        }
        // Saved: now the folder is the one to start in.
        dialogs->saveAnswers.push_back(SaveChoice{path("报告.txt"), 1});
        out->Cmdsave_Click();
        // The one box is that of the last failed case; the successful save added none.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(keptFolder("save-rtf"), dir->path());

        // Nothing open: nothing to save or print, and the caption does not claim a file.
        boxes->shown.clear();
        // The count before the commands. It must not grow, since with no document open neither
        // Save nor Print gets as far as its dialog.
        const std::size_t asked = dialogs->requests.size();
        out->cmdclose_Click();
        out->Cmdsave_Click();
        QCOMPARE(out->windowTitle(), QStringLiteral("檩条计算结果显示"));
        out->Cmdprint_Click();
        QCOMPARE(dialogs->requests.size(), asked);
        QCOMPARE(boxes->texts(), (QStringList{QStringLiteral("没有打开的文档!"), QStringLiteral("没有打开的文档!")}));
        QCOMPARE(boxes->shown[1].icon, BoxIcon::exclamation);
    }

    // A save over a read-only file or onto a full disk changes nothing: the old file stays whole,
    // the box says the save failed and why, the caption does not name the file, and neither save
    // dialog remembers the folder. The same for the main window's design file.
    void savesOverAReadOnlyFileOrOntoAFullDiskKeepTheOldFile() {
        frmout* out = loadResultWindow();
        // 3000 Chinese characters take 9000 bytes in UTF-8, so even the plain text file needs real
        // space on the disk.
        out->setReport(QStringLiteral("报告\r\n") + QString(3000, QChar(0x4e2d)) + QStringLiteral("\r\n"));
        const QString caption = out->windowTitle();
        const QByteArray old("old contents");
        // Runs the three types against one folder. Each file there already has the old contents,
        // so any partial write or any removal shows in the first comparison.
        auto tryEachKind = [&](const QString& folder, const char* why) {
            for (int filter : {0, 1, 2}) {
                // The type's index also picks the ending, so the name and the chosen type agree in
                // each round.
                const QString file = folder + QStringLiteral("/old.") + QStringList{"rtf", "txt", "pdf"}[filter];
                boxes->shown.clear();
                dialogs->saveAnswers.push_back(SaveChoice{file, filter});
                out->Cmdsave_Click();
                QCOMPARE(readAll(file), old);
                QCOMPARE(boxes->texts(), QStringList{QStringLiteral("文件保存失败:") + file + QStringLiteral("：") +
                                                     QString::fromUtf8(why) + QStringLiteral("。")});
                QCOMPARE(out->windowTitle(), caption);
                QCOMPARE(keptFolder("save-rtf"), QString());
            }
        };
        // The same for the main window. The lists are chosen first, because a design without them
        // is refused before a file is touched, and that box would have another text.
        auto designFileKept = [&](const QString& file, const char* why) {
            boxes->shown.clear();
            chooseLists(0, 0, 0);
            dialogs->saveAnswers.push_back(SaveChoice{file, 0});
            main->cmdsave->click();
            QCOMPARE(readAll(file), old);
            QCOMPARE(boxes->shown.size(), std::size_t(1));
            QVERIFY2(boxes->shown[0].text.contains(QString::fromUtf8(why)), qPrintable(boxes->shown[0].text));
            QCOMPARE(keptFolder("save-in"), QString());
        };

        for (const char* name : {"old.rtf", "old.txt", "old.pdf", "old.in"}) {
            QFile f(path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
            f.close();
            // The permissions change after the writing, since the file could not be opened for
            // writing any more.
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        tryEachKind(dir->path(), "该文件是只读的，没有改写");
        designFileKept(path("old.in"), "只读");

        testtools::SmallDisk disk(64);
        SUITE_QREQUIRE_SMALL_DISK(disk);
        const QString full = QString::fromStdString(disk.path());
        for (const char* name : {"old.rtf", "old.txt", "old.pdf", "old.in"}) {
            QFile f(full + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old files are written while there is still space. Filling the disk first would
            // leave them empty and the comparison without anything to compare.
            f.write(old);
        }
        QVERIFY(disk.fill("filler"));
        tryEachKind(full, "磁盘空间不足");
        designFileKept(full + QStringLiteral("/old.in"), "磁盘空间不足");
    }

    void savedRtfReadsBackInAWordProcessor() {
        // The load takes the dimensioned section drawing (4965 x 5400 twips, 331 x 360 px).
        frmout* out = loadResultWindow();
        const QString report = kProject + "\r\n工程编号:20022308\r\n\r\n一、已知条件:\r\n   9.屋面坡度为:α＝3.43度\r\n" +
                               "         σ7=(Mx/Wx)={1}\\2\r\n";
        // The braces and the backslash in this text have a meaning in RTF, and the Chinese and
        // Greek characters are outside ASCII. The checks below look at how each of them is
        // written.
        out->setReport(report);
        const QString file = path("报告.rtf");
        dialogs->saveAnswers.push_back(SaveChoice{file, 0});
        out->Cmdsave_Click();
        QCOMPARE(out->windowTitle(), kPrefix + file);
        const QByteArray rtf = readAll(file);
        // The picture checked next is 331 x 360 pixels on the screen: four times that gives 1324 x
        // 1440 stored pixels, while the wanted size stays 4965 x 5400 twips. The digits 89504e47
        // are the PNG signature in hexadecimal.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset134 "));
        // At print resolution: four pixels to each one shown.
        QVERIFY(rtf.contains("{\\pict\\pngblip\\picw1324\\pich1440\\picwgoal4965\\pichgoal5400\n89504e47"));
        QVERIFY(rtf.contains("\\u24037?\\u31243?\\u32534?\\u21495?:20022308\\par"));  // 工程编号 (5DE5 7A0B 7F16 53F7)
        // Braces group text in RTF and a backslash starts a command, so each of them has a
        // backslash before it in the file.
        QVERIFY(rtf.contains("\\{1\\}\\\\2"));

        SUITE_QREQUIRE_TOOL("soffice");
        SUITE_QREQUIRE_TOOL("pdftotext");
        // The office program gets a profile inside the test's folder, so it neither uses nor
        // changes the settings of the user who runs the test, and it does not join an instance
        // already running with them.
        QProcess soffice;
        soffice.setWorkingDirectory(dir->path());
        soffice.start(QStringLiteral("soffice"),
                      {QStringLiteral("--headless"),
                       QStringLiteral("-env:UserInstallation=file://") + dir->filePath(QStringLiteral("lo-profile")),
                       QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir->path(),
                       file});
        // Far longer than for the small tools, since a first start also has to set up the new
        // profile.
        QVERIFY(soffice.waitForFinished(180000));
        const QString raw = pdfText(path("报告.pdf"));
        QVERIFY(!raw.isNull());
        const QString text = withoutBlanks(raw);
        QVERIFY2(text.contains(QStringLiteral("工程墙(屋)面檁条计算")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("工程编号:20022308")));
        QVERIFY(text.contains(QStringLiteral("一、已知条件:")));
        QVERIFY2(text.contains(QStringLiteral("9.屋面坡度为:α＝3.43度")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("σ7=(Mx/Wx)={1}\\2")));
    }

    void printsTheSlotOrItsSelection() {
        frmout* out = loadResultWindow();
        out->setReport(QStringLiteral("工程编号:20022308\r\n一、已知条件:\r\n"));
        const QString all = path("all.pdf");
        dialogs->printAnswers.push_back(all);
        control<QPushButton>("Cmdprint", out)->click();
        QCOMPARE(dialogs->requests.back().kind, QStringLiteral("print"));
        // Nothing is selected in the document, so the dialog is not told of a selection.
        QVERIFY(!dialogs->requests.back().selection);
        SUITE_QREQUIRE_TOOL("pdftotext");
        const QString allText = pdfText(all);
        QVERIFY(!allText.isNull());
        QVERIFY2(allText.contains(QStringLiteral("工程编号:20022308")), qPrintable(allText));
        QVERIFY(allText.contains(QStringLiteral("一、已知条件:")));

        QTextCursor c = out->view(1)->textCursor();
        // An index in the plain text can be used as a cursor position here, because a line end and
        // an image each take one character in both. The selection then runs to the end of that
        // line.
        c.setPosition(out->view(1)->toPlainText().indexOf(QStringLiteral("一")));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        out->view(1)->setTextCursor(c);
        const QString part = path("part.pdf");
        dialogs->printAnswers.push_back(part);
        out->Cmdprint_Click();
        QVERIFY(dialogs->requests.back().selection);
        const QString partText = pdfText(part);
        QVERIFY(partText.contains(QStringLiteral("一、已知条件:")));
        // The first line is outside the selection and must be missing; otherwise the whole
        // document would have been printed.
        QVERIFY(!partText.contains(QStringLiteral("工程编号")));

        dialogs->printAnswers.push_back(std::nullopt);
        out->Cmdprint_Click();
        // Three requests but two PDF files: the cancelled one was recorded and printed nothing.
        QCOMPARE(dialogs->requests.size(), std::size_t(3));
        QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("*.pdf")}).size(), 2);
    }

    void designFileSaveAndOpen() {
        main->cmdsave->click();
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("请输入钢材型号!")});
        QCOMPARE(boxes->shown[0].title, QStringLiteral("Morvane"));
        // The missing steel grade is reported before any file dialog is opened.
        QVERIFY(dialogs->requests.empty());

        // Each list, the code and the check box are set to something else than at the start, so
        // defaults cannot pass for values read from the file.
        chooseLists(1, 1, 2);
        main->Optcode2->setChecked(true);
        main->Check1->setChecked(true);
        // The comma lies inside a text field of a file whose fields are separated by commas, so it
        // comes back only if the quoting works both ways.
        box("text1")->setText(QStringLiteral("****仓库,二期"));
        const QString file = path("仓库.in");
        dialogs->saveAnswers.push_back(SaveChoice{file, 0});
        main->cmdsave->click();
        QCOMPARE(dialogs->requests.size(), std::size_t(1));
        QCOMPARE(dialogs->requests[0].filter, QStringLiteral("in格式文档|*.in"));
        QCOMPARE(dialogs->requests[0].defaultSuffix, QStringLiteral("in"));
        QCOMPARE(dialogs->requests[0].presetName, QStringLiteral("仓库,二期"));
        // Still the one box from the refused save; the successful one says nothing.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QVERIFY(QFile::exists(file));

        // All that is compared later is changed here first, so each value found after the opening
        // must have come from the file.
        box("text1")->setText(QStringLiteral("别的"));
        box("text4")->setText(QStringLiteral("300"));
        box("text11")->setText(QStringLiteral("6"));
        chooseLists(-1, -1, -1);
        main->Optcode1->setChecked(true);
        main->Check1->setChecked(false);
        dialogs->openAnswers.push_back(file);
        main->cmdopen->click();
        QCOMPARE(dialogs->requests[1].kind, QStringLiteral("open"));
        QCOMPARE(dialogs->requests[1].filter, QStringLiteral("in格式文档|*.in"));
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(box("text1")->text(), QStringLiteral("****仓库,二期"));
        QCOMPARE(box("text4")->text(), QStringLiteral("250"));
        // Typed as 7.20 and read back as 7.2: the file keeps the number, not the way it was
        // written.
        QCOMPARE(box("text11")->text(), QStringLiteral("7.2"));
        QCOMPARE(main->Combo1->currentIndex(), 1);
        QCOMPARE(main->Combo2->currentIndex(), 1);
        QCOMPARE(main->Combo3->currentIndex(), 2);
        QVERIFY(main->Optcode2->isChecked());
        QVERIFY(main->Check1->isChecked());

        // A file that cannot be read says so and changes nothing.
        box("text4")->setText(QStringLiteral("300"));
        dialogs->openAnswers.push_back(path("none.in"));
        main->cmdopen->click();
        QCOMPARE(boxes->shown.size(), std::size_t(2));
        QCOMPARE(boxes->shown[1].title, QStringLiteral("Morvane"));
        QCOMPARE(box("text4")->text(), QStringLiteral("300"));

        // Cancelled dialogs touch nothing.
        dialogs->openAnswers.push_back(std::nullopt);
        main->cmdopen->click();
        dialogs->saveAnswers.push_back(std::nullopt);
        main->cmdsave->click();
        // Two boxes in all: the refused save and the file that could not be read. The cancelled
        // dialogs added none.
        QCOMPARE(boxes->shown.size(), std::size_t(2));
        QCOMPARE(box("text4")->text(), QStringLiteral("300"));
    }

    // The designs opened or saved last are offered again after a restart, newest first.
    void recentDesignsSurviveARestart() {
        QCOMPARE(recentEntries(), QStringList{QStringLiteral("(没有最近打开的设计)")});
        // The menu is not left empty: a line that cannot be chosen says that there is nothing to
        // offer.
        QVERIFY(!main->menurecent->actions()[0]->isEnabled());
        chooseLists(0, 0, 0);
        const QString saved = path("仓库.in");
        dialogs->saveAnswers.push_back(SaveChoice{saved, 0});
        main->cmdsave->click();
        const QString opened = QStringLiteral(EXAMPLES_DIR "/workshop-gbj.in");
        dialogs->openAnswers.push_back(opened);
        main->cmdopen->click();
        // A file that cannot be read is not listed.
        dialogs->openAnswers.push_back(path("none.in"));
        main->cmdopen->click();
        // The one box is about the missing file, which must not appear among the entries after the
        // restart either.
        QCOMPARE(boxes->shown.size(), std::size_t(1));

        // New windows over the same settings folder, which is all that is carried over from the
        // ones before.
        openWindows(*boxes);
        QVERIFY(QFile::exists(dir->filePath(QStringLiteral("config/engineering-calculators/morvane.conf"))));
        const QStringList entries = recentEntries();
        QCOMPARE(entries.size(), 2);
        // The & before the number makes the digit the entry's shortcut key in the menu. The design
        // opened last comes first.
        QVERIFY2(entries[0].startsWith(QStringLiteral("&1 workshop-gbj.in  (")), qPrintable(entries[0]));
        // An & in a menu text marks a shortcut, so one in the folder's name is doubled to be shown
        // as it is.
        QCOMPARE(entries[1], QStringLiteral("&2 仓库.in  (%1)").arg(dir->path().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        // The restart brings back the list and not the last design: the window begins with its
        // default project.
        QCOMPARE(box("text1")->text(), kProject);
        main->cmdrecent->click();
        QVERIFY(main->menurecent->isVisible());
        QCOMPARE(main->menurecent->actions().size(), 2);
        main->menurecent->actions()[0]->trigger();
        main->menurecent->close();
        QCOMPARE(box("text1")->text(), QStringLiteral("某机械加工车间屋面檩条计算"));
        QVERIFY(main->Optcode2->isChecked());

        // One that has gone since is shown as gone; chosen, it says so, naming it, changes nothing
        // and leaves the list.
        QVERIFY(QFile::remove(saved));
        // Filling the menu again looks at the files anew. Only the entry whose file is gone gets
        // the addition.
        QCOMPARE(recentEntries()[1], entries[1] + QStringLiteral("（文件不存在）"));
        QCOMPARE(recentEntries()[0], entries[0]);
        main->menurecent->actions()[1]->trigger();
        QCOMPARE(boxes->shown.size(), std::size_t(2));
        QCOMPARE(boxes->shown[1].text, QStringLiteral("无法读取设计文件") + saved + QStringLiteral("：文件不存在"));
        QCOMPARE(box("text1")->text(), QStringLiteral("某机械加工车间屋面檩条计算"));
        // Choosing the missing file took its entry away, and the other one moved up to the first
        // place.
        QCOMPARE(recentEntries(), QStringList{entries[0]});

        // One that is there but cannot be read stays listed: it may be mended.
        dialogs->saveAnswers.push_back(SaveChoice{saved, 0});
        // Saving puts the design back on the list as its newest entry, so the damaged file below
        // is chosen with index 0.
        main->cmdsave->click();
        QFile bad(saved);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("\"only\",1\r\n");
        bad.close();
        QCOMPARE(recentEntries().size(), 2);
        main->menurecent->actions()[0]->trigger();
        QCOMPARE(boxes->shown.size(), std::size_t(3));
        QCOMPARE(recentEntries().size(), 2);
    }

    // "morvane FILE.in", as the desktop starts it for a design file.
    void commandLineOpensTheDesign() {
        // Started without a file, the program opens nothing, says nothing and keeps the default
        // design.
        windows->openFromCommandLine({});
        QCOMPARE(boxes->shown.size(), std::size_t(0));
        QCOMPARE(box("text1")->text(), kProject);

        const QString design = QStringLiteral(EXAMPLES_DIR "/workshop-gbj.in");
        windows->openFromCommandLine({design});
        QCOMPARE(boxes->shown.size(), std::size_t(0));
        QCOMPARE(box("text1")->text(), QStringLiteral("某机械加工车间屋面檩条计算"));
        QCOMPARE(box("text2")->text(), QStringLiteral("2024-058"));
        // A design given on the command line is listed like one chosen in the dialog.
        QVERIFY(recentEntries()[0].startsWith(QStringLiteral("&1 workshop-gbj.in")));

        // Missing, or not a design: a message that names the file, and the design stays.
        QFile bad(path("坏.in"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("\"only\",1\r\n");
        bad.close();
        // Three ways to fail: a path with no file, a file that is not a design and a folder. Each
        // must leave the design opened before it in place.
        for (const QString& file : {path("none.in"), bad.fileName(), dir->path()}) {
            boxes->shown.clear();
            windows->openFromCommandLine({file});
            QCOMPARE(boxes->shown.size(), std::size_t(1));
            QVERIFY2(boxes->shown[0].text.contains(file), qPrintable(boxes->shown[0].text));
            QCOMPARE(boxes->shown[0].icon, BoxIcon::exclamation);
            QCOMPARE(box("text1")->text(), QStringLiteral("某机械加工车间屋面檩条计算"));
        }
    }

    // The real file dialogs start where the same dialog was last left, also after a restart:
    // the settings are all they have.
    void fileDialogsStartInTheirLastFolder() {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("设计")));
        const QString folder = path("设计");
        QString seen;
        // Answers the file dialog once it is up: notes its folder, then chooses `file` or cancels,
        // and answers again until the dialog has gone (on a loaded machine the dialog may still be
        // reading its folder when the first answer comes). The timer belongs to the application,
        // so that it goes with it even if a test fails before the dialog came up.
        const auto answer = [&seen](const QString& file) {
            // The timer must be running before the dialog is opened, since opening it holds up the
            // caller until it is closed. So `answer` is called first each time.
            auto* poll = new QTimer(qApp);
            // The dialog it answers: another one that comes up later is not its own.
            auto answering = std::make_shared<std::optional<QPointer<QFileDialog>>>();
            // `seen` outlives the timer's work and is shared by reference; the path is copied
            // because the timer goes on after `answer` has returned. The state has two levels: no
            // value means that the dialog has not come up yet, and a null pointer in it means that
            // it has come and gone.
            QObject::connect(poll, &QTimer::timeout, poll, [&seen, file, poll, answering] {
                if (!*answering) {
                    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible()) return;
                    *answering = QPointer<QFileDialog>(d);
                    // Noted once, as the dialog comes up and before a file is selected, since
                    // selecting one may change the folder.
                    seen = d->directory().absolutePath();
                }
                QPointer<QFileDialog>& mine = **answering;
                if (!mine || !mine->isVisible()) {
                    poll->stop();
                    // The timer is deleted later and not here, because this code runs inside its
                    // own signal.
                    poll->deleteLater();
                    return;
                }
                // An empty path stands for the user's cancel.
                if (file.isEmpty()) return mine->reject();
                mine->selectFile(file);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object. It may leave the dialog open, and then the next tick tries again.
                QMetaObject::invokeMethod(mine, "accept");
            });
            poll->start(10);
        };
        const QString inFilter = QStringLiteral("in格式文档|*.in");
        const QString design = QStringLiteral(EXAMPLES_DIR "/default.in");
        {
            morvane::ui::RealDialogs real;
            // Opening keeps its folder as soon as a file is chosen, while saving does not: the two
            // calls in this block show both.
            answer(design);
            QCOMPARE(real.openFile(main, inFilter, QStringLiteral("in")), std::optional<QString>(design));
            answer(folder + QStringLiteral("/a.in"));
            const auto chosen = real.saveFile(main, inFilter, {QStringLiteral("in")}, QStringLiteral("a"));
            QVERIFY(chosen);
            QCOMPARE(chosen->path, folder + QStringLiteral("/a.in"));
            // Chosen is not saved: a save dialog's folder is kept once the file is there.
            QCOMPARE(keptFolder("save-in"), QString());
        }
        chooseLists(0, 0, 0);
        // The main window's own save, with its dialog scripted, writes the file. This is what
        // keeps the folder for "save-in".
        dialogs->saveAnswers.push_back(SaveChoice{folder + QStringLiteral("/a.in"), 0});
        main->cmdsave->click();
        QVERIFY(QFile::exists(folder + QStringLiteral("/a.in")));
        // Each dialog has its own, not merely the one last used.
        morvane::ui::RealDialogs afterRestart;
        // Cancelled at once: the calls after the restart are made only to see the folder in which
        // each dialog begins.
        answer(QString());
        QVERIFY(!afterRestart.saveFile(main, inFilter, {QStringLiteral("in")}, QStringLiteral("a")));
        QCOMPARE(seen, folder);
        answer(QString());
        QVERIFY(!afterRestart.openFile(main, inFilter, QStringLiteral("in")));
        // The open dialog starts in the examples' folder although the save dialog was used after
        // it, so the two are kept apart.
        QCOMPARE(seen, QFileInfo(design).absolutePath());
        QCOMPARE(keptFolder("save-in"), folder);
    }

    void designFileRefusalsComeBeforeTheDialog() {
        // No steel grade, then a double quote in a text field: both refused without a file
        // dialog, whatever file would have been chosen.
        box("text1")->setText(QStringLiteral("仓库\"二期\""));
        // This answer stays in the queue through both refusals, since neither asks for a file, and
        // is used by the last save of this test.
        dialogs->saveAnswers.push_back(SaveChoice{path("a.in"), 0});
        main->cmdsave->click();
        chooseLists(0, 0, 0);
        main->cmdsave->click();
        QVERIFY(dialogs->requests.empty());
        QCOMPARE(boxes->shown.size(), std::size_t(2));
        QCOMPARE(boxes->shown[0].text, QStringLiteral("请输入钢材型号!"));
        QVERIFY2(boxes->shown[1].text.contains(QStringLiteral("双引号")), qPrintable(boxes->shown[1].text));
        QVERIFY(!QFile::exists(path("a.in")));

        // With the quotes gone nothing else has to be corrected, and the same click now reaches
        // the dialog and writes the file.
        box("text1")->setText(QStringLiteral("仓库"));
        main->cmdsave->click();
        QCOMPARE(dialogs->requests.size(), std::size_t(1));
        QVERIFY(QFile::exists(path("a.in")));
    }

    void helpAndExit() {
        main->cmdhelp->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].text, QStringLiteral("目前版本还只能计算屋面C形檁条，在后续版本中将增加墙屋面的各种檁条计算!"));
        QCOMPARE(boxes->shown[0].title, QStringLiteral("帮助说明"));
        QCOMPARE(boxes->shown[0].icon, BoxIcon::none);
        // The box count stays at 1, so this button shows no message.
        main->cmdquickshow->click();
        QCOMPARE(boxes->shown.size(), std::size_t(1));

        chooseLists(0, 0, 0);
        main->cmdshow->click();
        // Held through a QPointer, because the main window's Exit is expected to delete the result
        // window as well.
        QPointer<frmout> out = windows->result();
        QVERIFY(out && out->isVisible());
        main->cmdexit->click();
        // Carries out the deletions that Exit asked for, so that the pointer can be checked
        // without going back to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main->isVisible());
        QVERIFY(out.isNull());
    }
};

int main(int argc, char** argv) {
    // Widgets need the application object first. The test object is made after it and therefore
    // destroyed before it, together with any window it still holds.
    QApplication app(argc, argv);
    // Comes before the first window is made, so each test runs with the application set up the
    // same way.
    common::ui::setUpApplication(app);
    WindowsTest test;
    // Runs each test slot and returns 0 when all passed, which becomes the exit code that ctest
    // reads.
    return QTest::qExec(&test, argc, argv);
}

#include "windows_test.moc"
