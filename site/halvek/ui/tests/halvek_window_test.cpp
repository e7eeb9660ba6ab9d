#include "site/halvek/ui/halvek_window.h"

#include "common/numtext.h"
#include "common/ui/application.h"
#include "common/ui/tests/captions.h"
#include "common/ui/tests/program_icon.h"
#include "common/ui/tests/screen_fit_check.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class HalvekWindowTest : public QObject {
    Q_OBJECT

    halvek::ui::HalvekWindow* w = nullptr;

    QLineEdit* box(const char* name) { return w->findChild<QLineEdit*>(name); }
    QString text(const char* name) { return box(name)->text(); }
    void type(const char* name, const QString& t) {
        box(name)->selectAll();
        QTest::keyClicks(box(name), t);
    }
    void click(const char* name) { QTest::mouseClick(w->findChild<QAbstractButton*>(name), Qt::LeftButton); }

private slots:
    void init() {
        w = new halvek::ui::HalvekWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() {
        delete w;
        w = nullptr;
    }

    void showsTheProgramsIcon() { common::ui::verifyProgramIcon(*w, QStringLiteral("halvek")); }

    // On every screen ctest gives it (suite_screen_tests): whole, and every control in reach.
    void fitsTheScreen() { common::ui::checkFitsTheScreen(w); }

    void startsWithTheDefaults() {
        QCOMPARE(w->windowTitle(), QStringLiteral("圆台螺旋筋长度计算"));
        for (const site::Field& f : halvek::kFields) {
            if (f.role == site::Role::choice) continue;  // its caption is its frame's
            QLabel* label = common::ui::captionOf(w, f.control);
            QVERIFY2(label, f.control);
            QCOMPARE(label->text(), QString::fromUtf8(f.label));
        }
        QCOMPARE(text("TxtDH"), QStringLiteral("100"));
        QCOMPARE(text("TxtXH"), QStringLiteral("20"));
        QCOMPARE(text("TxtXR"), QStringLiteral("100"));
        QCOMPARE(text("TxtDR"), QStringLiteral("200"));
        QCOMPARE(text("TxtOut3"), QStringLiteral("30"));
        QVERIFY(text("TxtOut1").isEmpty() && text("TxtOut2").isEmpty() && text("TxtOut4").isEmpty());
        QStringList frames;
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) frames << g->title();
        frames.sort();
        QCOMPARE(frames, (QStringList{"数据输入", "方法", "结果输出"}));
        auto* simpson = w->findChild<QRadioButton*>("OptMethod0");
        auto* romberg = w->findChild<QRadioButton*>("OptMethod1");
        QCOMPARE(simpson->text(), QStringLiteral("变步长辛卜生求积法"));
        QCOMPARE(romberg->text(), QStringLiteral("龙贝格求积法"));
        QVERIFY(simpson->isChecked() && !romberg->isChecked());
        QCOMPARE(w->findChild<QPushButton*>("Command1")->text(), QStringLiteral("计  算"));
        QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), QStringLiteral("完  成"));
    }

    void computeWithBothMethods() {
        click("Command1");
        QVERIFY2(text("TxtOut1").startsWith("2358.95054844"), qPrintable(text("TxtOut1")));
        QCOMPARE(text("TxtOut2"), QStringLiteral("942.477796076937"));
        QVERIFY2(text("TxtOut4").startsWith("3331.42834451"), qPrintable(text("TxtOut4")));
        double simpson = common::leadingNumber(text("TxtOut1").toStdString());

        click("OptMethod1");
        QVERIFY(w->findChild<QRadioButton*>("OptMethod1")->isChecked());
        QVERIFY(!w->findChild<QRadioButton*>("OptMethod0")->isChecked());
        click("Command1");
        double romberg = common::leadingNumber(text("TxtOut1").toStdString());
        QVERIFY2(text("TxtOut1").startsWith("2358.95054844"), qPrintable(text("TxtOut1")));
        QVERIFY(std::fabs(simpson - romberg) < 5e-11);
    }

    void typedOverlapEntersTheTotal() {
        type("TxtOut3", "0");
        click("Command1");
        QVERIFY2(text("TxtOut4").startsWith("3301.42834451"), qPrintable(text("TxtOut4")));
    }

    void exchangedInputsAreShownAsHeld() {
        type("TxtXR", "200");
        type("TxtDR", "100");
        type("TxtDH", "20");
        type("TxtXH", "100");
        click("Command1");
        QCOMPARE(text("TxtDH"), QStringLiteral("100"));
        QCOMPARE(text("TxtXH"), QStringLiteral("20"));
        QCOMPARE(text("TxtDR"), QStringLiteral("200"));
        QCOMPARE(text("TxtXR"), QStringLiteral("100"));
        QVERIFY2(text("TxtOut1").startsWith("2358.95054844"), qPrintable(text("TxtOut1")));

        type("TxtDH", "0.1");
        click("Command1");
        QCOMPARE(text("TxtDH"), QStringLiteral("20"));
        QCOMPARE(text("TxtXH"), QStringLiteral("0.100000001490116"));
    }

    void zeroPitchSaysOutOfRange() {
        type("TxtXH", "0");
        click("Command1");
        QCOMPARE(text("TxtOut1"), QString::fromUtf8(common::kOutOfRange));
        QCOMPARE(text("TxtOut2"), QStringLiteral("942.477796076937"));
        QCOMPARE(text("TxtOut4"), QString::fromUtf8(common::kOutOfRange));
    }

    void command2ClosesTheWindow() {
        click("Command2");
        QVERIFY(!w->isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    HalvekWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "halvek_window_test.moc"
