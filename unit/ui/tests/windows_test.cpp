#include "common/ui/application.h"
#include "common/ui/tests/program_icon.h"
#include "common/ui/tests/recording_boxes.h"
#include "common/ui/tests/screen_fit_check.h"
#include "common/ui/twips.h"
#include "unit/ui/frmjinzhi.h"
#include "unit/ui/frmjs.h"
#include "unit/ui/frmmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <signal.h>
#include <sys/types.h>

using unit::ui::frmJinzhi;
using unit::ui::frmJS;
using unit::ui::frmMain;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void putBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

int selectedRow(const QListWidget* list) {
    const auto rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

const QString kAllOnes(32, QLatin1Char('1'));

// The windows the main window opens, found by their names as long as they are loaded.
frmJS* findConversion(const frmMain& w) { return w.findChild<frmJS*>(QStringLiteral("frmJS")); }
frmJinzhi* findNumberBase(const frmMain& w) { return w.findChild<frmJinzhi*>(QStringLiteral("frmJinzhi")); }

// The process id a viewer script wrote into `file`, 0 while it has written none.
pid_t viewerPid(const QString& file) {
    bool ok = false;
    const qint64 pid = fileBytes(file).trimmed().toLongLong(&ok);
    return ok ? static_cast<pid_t>(pid) : 0;
}

// Whether a process is still there: running, or ended and not yet waited for by its starter.
bool processExists(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// The number-base window opened from the main window with these input and output options.
frmJinzhi* openNumberBase(frmMain& w, int inOption, int outOption) {
    w.show();
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    frmJinzhi* jz = findNumberBase(w);
    if (!jz) return nullptr;
    QTest::mouseClick(jz->optInput[inOption], Qt::LeftButton);
    QTest::mouseClick(jz->optOutput[outOption], Qt::LeftButton);
    return jz;
}

}  // namespace

class UnitWindows : public QObject {
    Q_OBJECT
private slots:
    void modeSwitchStoresItAndEnablesTheQuantities();
    void loadRuleForEveryStoredValue_data();
    void loadRuleForEveryStoredValue();
    void modeStillSwitchesWhenTheFileCannotBeWritten();
    void typingAndListClicksConvert();
    void closeBoxUnloadsTheConversionWindow();
    void numberBaseWindow();
    void numberBaseWindowReadsTheTextAsAWhole_data();
    void numberBaseWindowReadsTheTextAsAWhole();
    void numberBaseWindowTypesKeyByKey_data();
    void numberBaseWindowTypesKeyByKey();
    void helpStartsAViewerOrSaysWhyNot();
    void helpViewerThatFailsIsReportedWithoutBlocking();
    void exitClosesEveryWindow();
    void showsTheProgramsIcon();
    void everyWindowFitsTheScreen();

private:
    common::ui::RecordingBoxes boxes;  // for the windows of the tests that look at no box
};

void UnitWindows::modeSwitchStoresItAndEnablesTheQuantities() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    const QString file = w.settingsPath();
    // no file: scientific, and the load itself stores 00 00
    QVERIFY(w.optSci->isChecked());
    QCOMPARE(fileBytes(file), QByteArray(2, '\0'));
    QCOMPARE(w.height(), common::ui::pixels(6030 - 375));
    for (int i = 0; i < 32; ++i) QVERIFY(w.cmdUnit[i]->isEnabled());

    w.show();
    QTest::mouseClick(w.optSta, Qt::LeftButton);
    QVERIFY(w.optSta->isChecked());
    QCOMPARE(fileBytes(file), QByteArray("\xFF\xFF", 2));
    QCOMPARE(w.height(), common::ui::pixels(2040 - 375));
    for (int i = 0; i < 32; ++i) QCOMPARE(w.cmdUnit[i]->isEnabled(), i < 4);
    // the bottom of the top row shows, the first frame does not
    QVERIFY(w.cmdSys->geometry().bottom() < w.height());
    QVERIFY(w.findChild<QWidget*>("famForce")->geometry().top() >= w.height());

    frmMain next(boxes, dir.path());
    QVERIFY(next.optSta->isChecked());
    QVERIFY(!next.cmdUnit[31]->isEnabled());

    QTest::mouseClick(w.optSci, Qt::LeftButton);
    QCOMPARE(fileBytes(file), QByteArray(2, '\0'));
    QVERIFY(w.cmdUnit[31]->isEnabled());
}

void UnitWindows::loadRuleForEveryStoredValue_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("FF FF standard") << QByteArray("\xFF\xFF", 2) << true << QByteArray("\xFF\xFF", 2);
    QTest::newRow("00 00 scientific") << QByteArray(2, '\0') << false << QByteArray(2, '\0');
    QTest::newRow("05 00 both handlers, ends scientific") << QByteArray("\x05\x00", 2) << false << QByteArray(2, '\0');
    QTest::newRow("one byte reads 0") << QByteArray("\xFF", 1) << false << QByteArray(2, '\0');
}

void UnitWindows::loadRuleForEveryStoredValue() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, standard);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    putBytes(dir.filePath("Uset.sz"), stored);
    frmMain w(boxes, dir.path());
    QCOMPARE(w.optSta->isChecked(), standard);
    QCOMPARE(w.optSci->isChecked(), !standard);
    QCOMPARE(w.cmdUnit[4]->isEnabled(), !standard);
    QCOMPARE(fileBytes(w.settingsPath()), after);
}

void UnitWindows::modeStillSwitchesWhenTheFileCannotBeWritten() {
    QTemporaryDir dir;
    // the program's "folder" is a plain file: nothing can be written below it
    const QString notAFolder = dir.filePath("program");
    putBytes(notAFolder, "x");
    frmMain w(boxes, notAFolder);
    QVERIFY(w.optSci->isChecked());
    w.show();
    QTest::mouseClick(w.optSta, Qt::LeftButton);
    QVERIFY(w.optSta->isChecked());
    QVERIFY(!w.cmdUnit[4]->isEnabled());
    QCOMPARE(w.height(), common::ui::pixels(2040 - 375));
}

void UnitWindows::typingAndListClicksConvert() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    w.show();
    QTest::mouseClick(w.cmdUnit[0], Qt::LeftButton);
    frmJS* js = findConversion(w);
    QVERIFY(js && js->isVisible());
    QCOMPARE(js->windowTitle(), QStringLiteral("单位换算：长度"));
    QCOMPARE(js->lstInput->count(), 16);
    QCOMPARE(js->lstOutput->count(), 16);
    QCOMPARE(selectedRow(js->lstInput), -1);
    QCOMPARE(selectedRow(js->lstOutput), -1);

    // typing selects the first entry of both lists and converts
    QTest::keyClicks(js->txtInput, "1");
    QCOMPARE(selectedRow(js->lstInput), 0);
    QCOMPARE(selectedRow(js->lstOutput), 0);
    QCOMPARE(js->txtOutput->text(), QStringLiteral("1"));
    clickRow(js->lstInput, 8);  // 英尺(ft)
    QCOMPARE(js->txtOutput->text(), QStringLiteral("0.3048"));
    clickRow(js->lstOutput, 9);  // 英寸(in)
    QCOMPARE(js->txtOutput->text(), QStringLiteral("12"));
    // an output click divides the stored value again without reading the input
    {
        const QSignalBlocker quiet(js->txtInput);
        js->txtInput->setText("5");
    }
    clickRow(js->lstOutput, 0);
    QCOMPARE(js->txtOutput->text(), QStringLiteral("0.3048"));
    // the whole input deleted reads as 0
    js->txtInput->selectAll();
    QTest::keyClick(js->txtInput, Qt::Key_Backspace);
    QCOMPARE(js->txtOutput->text(), QStringLiteral("0"));
    QTest::keyClicks(js->txtInput, "1e400");
    QCOMPARE(js->txtOutput->text(), QStringLiteral("超出范围"));

    // the same quantity again: no duplicated entries, both fields empty
    QTest::mouseClick(w.cmdUnit[0], Qt::LeftButton);
    QCOMPARE(js->lstInput->count(), 16);
    QCOMPARE(js->txtInput->text(), QString());
    QCOMPARE(js->txtOutput->text(), QString());

    QTest::mouseClick(w.cmdUnit[3], Qt::LeftButton);
    QCOMPARE(js->windowTitle(), QStringLiteral("单位换算：时间"));
    QCOMPARE(js->lstInput->count(), 9);
    QTest::keyClicks(js->txtInput, "1");
    clickRow(js->lstOutput, 1);  // 天、日(d)
    QCOMPARE(js->txtOutput->text(), QStringLiteral("365"));

    // 退出 hides and keeps everything
    QTest::mouseClick(js->cmdExit, Qt::LeftButton);
    QVERIFY(!js->isVisible());
    QCOMPARE(findConversion(w), js);
    QCOMPARE(js->txtOutput->text(), QStringLiteral("365"));
    QCOMPARE(js->baseValue(), 8760.0);
}

void UnitWindows::closeBoxUnloadsTheConversionWindow() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    w.show();
    QTest::mouseClick(w.cmdUnit[31], Qt::LeftButton);
    QPointer<frmJS> js = findConversion(w);
    QTest::keyClicks(js->txtInput, "100");
    clickRow(js->lstInput, 1);  // 千米每时(km/h)
    QCOMPARE(js->txtOutput->text(), QStringLiteral("27.7777777777778"));
    QVERIFY(js->baseValue() != 0);
    js->close();
    QTRY_VERIFY(js.isNull());
    QTest::mouseClick(w.cmdUnit[31], Qt::LeftButton);
    QVERIFY(findConversion(w));
    QCOMPARE(findConversion(w)->baseValue(), 0.0);
    QCOMPARE(findConversion(w)->lstInput->count(), 3);
}

void UnitWindows::numberBaseWindow() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    w.show();
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    frmJinzhi* jz = findNumberBase(w);
    QVERIFY(jz && jz->isVisible());
    QCOMPARE(jz->windowTitle(), QStringLiteral("进制转换"));
    QVERIFY(jz->optInput[0]->isChecked() && jz->optOutput[0]->isChecked());

    QTest::keyClicks(jz->txtInput, "255");
    QCOMPARE(jz->txtOutput->text(), QStringLiteral("255"));
    QTest::mouseClick(jz->optOutput[2], Qt::LeftButton);
    QCOMPARE(jz->txtOutput->text(), QStringLiteral("FF"));
    QTest::mouseClick(jz->optOutput[3], Qt::LeftButton);
    QCOMPARE(jz->txtOutput->text(), QStringLiteral("11111111"));
    // the text already there, read as hexadecimal: 0x255 = 597
    QTest::mouseClick(jz->optInput[2], Qt::LeftButton);
    QCOMPARE(jz->txtOutput->text(), QStringLiteral("1001010101"));
    // eight characters at most in hexadecimal
    QTest::keyClicks(jz->txtInput, "ABCDEF");
    QCOMPARE(jz->txtInput->text(), QStringLiteral("255ABCDE"));

    // a longer text stays when the limit comes in; typing cannot lengthen it
    QTest::mouseClick(jz->optInput[0], Qt::LeftButton);
    jz->txtInput->setText("1234567890");
    QTest::mouseClick(jz->optInput[3], Qt::LeftButton);
    QCOMPARE(jz->txtInput->text(), QStringLiteral("1234567890"));
    jz->txtInput->end(false);
    QTest::keyClick(jz->txtInput, Qt::Key_1);
    QCOMPARE(jz->txtInput->text(), QStringLiteral("1234567890"));
    QTest::keyClick(jz->txtInput, Qt::Key_Backspace);
    QCOMPARE(jz->txtInput->text(), QStringLiteral("123456789"));

    // decimal -1 in binary: the 32 digits of its pattern; deleting the input leaves both empty
    QTest::mouseClick(jz->optInput[0], Qt::LeftButton);
    jz->txtInput->setText("-1");
    QCOMPARE(jz->txtOutput->text(), kAllOnes);
    jz->txtInput->selectAll();
    QTest::keyClick(jz->txtInput, Qt::Key_Backspace);
    QCOMPARE(jz->txtInput->text(), QString());
    QCOMPARE(jz->txtOutput->text(), QString());
    // a text no typing can make a number: both fields "0"
    QTest::keyClicks(jz->txtInput, "x");
    QCOMPARE(jz->txtInput->text(), QStringLiteral("0"));
    QCOMPARE(jz->txtOutput->text(), QStringLiteral("0"));

    // cmdClose hides and keeps the bases; the close box unloads
    QTest::mouseClick(jz->cmdClose, Qt::LeftButton);
    QVERIFY(!jz->isVisible());
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    QCOMPARE(findNumberBase(w), jz);
    QCOMPARE(jz->state().outBase, 2);
    QPointer<frmJinzhi> old = jz;
    jz->close();
    QTRY_VERIFY(old.isNull());
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    QVERIFY(findNumberBase(w));
    QCOMPARE(findNumberBase(w)->state().inBase, 10);
    QCOMPARE(findNumberBase(w)->state().outBase, 10);
    QCOMPARE(findNumberBase(w)->txtInput->text(), QString());
}

void UnitWindows::numberBaseWindowReadsTheTextAsAWhole_data() {
    QTest::addColumn<int>("inOption");
    QTest::addColumn<int>("outOption");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("output");
    QTest::newRow("1,500 is 1500") << 0 << 2 << "1,500" << "1,500" << "5DC";
    QTest::newRow("12,345.5 rounds to even") << 0 << 0 << "12,345.5" << "12,345.5" << "12346";
    QTest::newRow("binary 1,010 is 1010") << 3 << 0 << "1,010" << "1,010" << "10";
    QTest::newRow("&H10 is 16 (refused before)") << 0 << 0 << "&H10" << "&H10" << "16";
    // unfinished thousands groups: never read as 15, 150 or 5; they wait for their last digits
    QTest::newRow("1,5 waits (was 15)") << 0 << 0 << "1,5" << "1,5" << "";
    QTest::newRow("1,50 waits (was 150)") << 0 << 2 << "1,50" << "1,50" << "";
    QTest::newRow("binary 1,01 waits (was 5)") << 3 << 0 << "1,01" << "1,01" << "";
    QTest::newRow("1234,5 is refused") << 0 << 0 << "1234,5" << "0" << "0";
    QTest::newRow("25 0 is refused") << 0 << 0 << "25 0" << "0" << "0";
}

void UnitWindows::numberBaseWindowReadsTheTextAsAWhole() {
    QFETCH(int, inOption);
    QFETCH(int, outOption);
    QFETCH(QString, pasted);
    QFETCH(QString, inputAfter);
    QFETCH(QString, output);
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    frmJinzhi* jz = openNumberBase(w, inOption, outOption);
    QVERIFY(jz);
    // the whole text at once, as pasted
    jz->txtInput->setText(pasted);
    QCOMPARE(jz->txtInput->text(), inputAfter);
    QCOMPARE(jz->txtOutput->text(), output);
}

void UnitWindows::numberBaseWindowTypesKeyByKey_data() {
    QTest::addColumn<int>("outOption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("output");
    QTest::newRow("-5") << 0 << "-5" << "-5" << "-5";
    QTest::newRow("-5 in hexadecimal") << 2 << "-5" << "-5" << "FFFFFFFB";
    QTest::newRow("-2147483648") << 2 << "-2147483648" << "-2147483648" << "80000000";
    QTest::newRow("1,500") << 2 << "1,500" << "1,500" << "5DC";
    QTest::newRow("-1.5e3") << 0 << "-1.5e3" << "-1.5e3" << "-1500";
    QTest::newRow("&H1F") << 0 << "&H1F" << "&H1F" << "31";
    QTest::newRow("lone -") << 0 << "-" << "-" << "";
    // the first key that makes a number impossible resets; typing goes on after the "0"
    QTest::newRow("x") << 0 << "x" << "0" << "0";
    QTest::newRow("-x7") << 0 << "-x7" << "07" << "7";
}

void UnitWindows::numberBaseWindowTypesKeyByKey() {
    QFETCH(int, outOption);
    QFETCH(QString, typed);
    QFETCH(QString, inputAfter);
    QFETCH(QString, output);
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    frmJinzhi* jz = openNumberBase(w, 0, outOption);
    QVERIFY(jz);
    QTest::keyClicks(jz->txtInput, typed);
    QCOMPARE(jz->txtInput->text(), inputAfter);
    QCOMPARE(jz->txtOutput->text(), output);
}

void UnitWindows::helpStartsAViewerOrSaysWhyNot() {
    QTemporaryDir dir;
    common::ui::RecordingBoxes rec;
    frmMain w(rec, dir.path());
    w.show();
    // no help file beside the program
    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    QCOMPARE(rec.shown.size(), size_t(1));
    QVERIFY(rec.shown[0].text.contains("Unit.html"));

    putBytes(w.helpPath(), "<html></html>");
    w.helpViewers = {dir.filePath("no-such-viewer")};
    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    QTRY_COMPARE(rec.shown.size(), size_t(2));
    QVERIFY(rec.shown[1].text.contains(QStringLiteral("无法打开帮助")));
    QCOMPARE(rec.shown[1].icon, common::ui::BoxIcon::exclamation);

    // a viewer that starts and succeeds: no box. Once its process is gone, a viewer started
    // after it that fails is the next box.
    const QString shows = dir.filePath("shows");
    putBytes(shows, "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/shows.pid\"\nexit 0\n");
    QVERIFY(QFile::setPermissions(shows, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    w.helpViewers = {dir.filePath("no-such-viewer"), shows};
    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    QTRY_VERIFY(viewerPid(dir.filePath("shows.pid")) != 0);
    QTRY_VERIFY(!processExists(viewerPid(dir.filePath("shows.pid"))));
    w.helpViewers = {QStringLiteral("false")};
    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    QTRY_COMPARE(rec.shown.size(), size_t(3));
    QVERIFY2(rec.shown[2].text.contains(QStringLiteral("false 没有显示帮助文件（退出码 1）")), qPrintable(rec.shown[2].text));
}

void UnitWindows::helpViewerThatFailsIsReportedWithoutBlocking() {
    QTemporaryDir dir;
    common::ui::RecordingBoxes rec;
    // a program folder whose path a shell would split and expand
    const QString programDir = dir.filePath(QStringLiteral("单位 'a' $HOME;x"));
    QVERIFY(QDir().mkpath(programDir));
    frmMain w(rec, programDir);
    putBytes(w.helpPath(), "<html></html>");
    // a launcher that records its process and its arguments, waits to be let go (30 s at most,
    // should the test stop first), then fails as a browser launcher does when it finds no browser
    const QString launcher = dir.filePath("launcher");
    putBytes(launcher, "#!/bin/sh\n"
                       "echo $$ > \"$(dirname \"$0\")/pid\"\n"
                       "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
                       "i=0\n"
                       "while [ ! -e \"$(dirname \"$0\")/go\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n"
                       "exit 3\n");
    QVERIFY(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    w.helpViewers = {launcher};
    w.show();

    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    // the click has returned while the launcher still runs
    QTRY_VERIFY(QFile::exists(dir.filePath("args")));
    const pid_t launcherPid = viewerPid(dir.filePath("pid"));
    QVERIFY(processExists(launcherPid));
    QVERIFY(rec.shown.empty());
    QTRY_COMPARE(fileBytes(dir.filePath("args")), QDir::toNativeSeparators(w.helpPath()).toUtf8() + "\n");

    putBytes(dir.filePath("go"), "");
    QTRY_COMPARE(rec.shown.size(), size_t(1));
    QCOMPARE(rec.shown[0].title, QStringLiteral("帮助"));
    QCOMPARE(rec.shown[0].icon, common::ui::BoxIcon::exclamation);
    QVERIFY(rec.shown[0].text.contains(QStringLiteral("退出码 3")));
    QVERIFY(rec.shown[0].text.endsWith(QDir::toNativeSeparators(w.helpPath())));
    QVERIFY(!processExists(launcherPid));
}

void UnitWindows::exitClosesEveryWindow() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    w.show();
    QTest::mouseClick(w.cmdUnit[0], Qt::LeftButton);
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    QPointer<frmJS> js = findConversion(w);
    QPointer<frmJinzhi> jz = findNumberBase(w);
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(js.isNull() && jz.isNull());
}

void UnitWindows::showsTheProgramsIcon() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    common::ui::verifyProgramIcon(w, QStringLiteral("unit"));
}

// On every screen ctest gives it (suite_screen_tests): the main window in both modes and the two it
// opens, each whole, every control in reach of the keyboard.
void UnitWindows::everyWindowFitsTheScreen() {
    QTemporaryDir dir;
    frmMain w(boxes, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (QRadioButton* mode : {w.optSta, w.optSci}) {
        QTest::mouseClick(mode, Qt::LeftButton);
        common::ui::checkFitsTheScreen(&w);
        if (QTest::currentTestFailed()) return;
    }
    QTest::mouseClick(w.cmdUnit[0], Qt::LeftButton);
    QTest::mouseClick(w.cmdSys, Qt::LeftButton);
    for (QWidget* opened : {static_cast<QWidget*>(findConversion(w)), static_cast<QWidget*>(findNumberBase(w))}) {
        QVERIFY(opened && opened->isVisible());
        common::ui::checkFitsTheScreen(opened);
        if (QTest::currentTestFailed()) return;
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    UnitWindows t;
    return QTest::qExec(&t, argc, argv);
}

#include "windows_test.moc"
