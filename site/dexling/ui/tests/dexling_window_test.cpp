#include "site/dexling/ui/dexling_window.h"

#include "common/ui/application.h"
#include "common/ui/tests/captions.h"
#include "common/ui/tests/program_icon.h"
#include "common/ui/tests/screen_fit_check.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

class DexlingWindowTest : public QObject {
    Q_OBJECT

    dexling::ui::DexlingWindow* w = nullptr;

    QLineEdit* text(int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }
    QComboBox* combo(int i) { return w->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(i)); }
    QRadioButton* option(int i) { return w->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i)); }
    void type(int i, const QString& t) {
        text(i)->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        text(i)->selectAll();
        QTest::keyClicks(text(i), t);
    }
    QStringList coefficients() {
        QStringList out;
        for (int i = 5; i <= 8; ++i) out << text(i)->text();
        return out;
    }
    QStringList results() { return {text(9)->text(), text(10)->text(), text(11)->text()}; }
    static QStringList four(const QString& s) { return {s, s, s, s}; }

private slots:
    void init() {
        w = new dexling::ui::DexlingWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() {
        delete w;
        w = nullptr;
    }

    void showsTheProgramsIcon() { common::ui::verifyProgramIcon(*w, QStringLiteral("dexling")); }

    // On every screen ctest gives it (suite_screen_tests): whole, and every control in reach.
    void fitsTheScreen() { common::ui::checkFitsTheScreen(w); }

    void startsTopmostAtTheCornerWithTheTable() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Dexling"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(option(1)->isChecked());
        QVERIFY(!option(2)->isChecked());
        QCOMPARE(option(1)->text(), QStringLiteral("按预算定额规定"));
        QCOMPARE(option(2)->text(), QStringLiteral("按施工组织设计"));
        QCOMPARE(combo(1)->count(), 4);
        QCOMPARE(combo(1)->currentText(), QStringLiteral("一类土"));
        QCOMPARE(combo(1)->itemText(2), QStringLiteral("三类土"));
        QCOMPARE(combo(2)->count(), 3);
        QCOMPARE(combo(2)->currentText(), QStringLiteral("人工施工"));
        QCOMPARE(combo(2)->itemText(1), QStringLiteral("机施坑上"));
        QVERIFY(combo(1)->isEnabled() && combo(2)->isEnabled());
        QCOMPARE(coefficients(), four("放坡系数"));
        for (int i = 5; i <= 8; ++i) QVERIFY(text(i)->isReadOnly());
        QCOMPARE(results(), (QStringList{"", "", ""}));

        QStringList frames;
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) frames << g->title();
        frames.sort();
        QStringList expected{"放坡系数的确定", "数据", "计算结果"};
        expected.sort();
        QCOMPARE(frames, expected);
    }

    void labelsAreBuddiesOfTheirFields() {
        for (const site::Field& f : dexling::kFields) {
            if (!*f.label) continue;
            QLabel* label = common::ui::captionOf(w, f.control);
            QVERIFY2(label, f.control);
            QCOMPARE(label->text(), QString::fromUtf8(f.label));
        }
    }

    void resultsFollowTheTyping() {
        combo(1)->setFocus();
        QTest::keyClick(combo(1), Qt::Key_Down);
        QTest::keyClick(combo(1), Qt::Key_Down);
        QCOMPARE(combo(1)->currentText(), QStringLiteral("三类土"));
        type(1, "2");
        QCOMPARE(coefficients(), four("0.33"));
        type(3, "10");
        QCOMPARE(results(), (QStringList{"", "", ""}));
        type(4, "8");
        QCOMPARE(results(), (QStringList{"184.922", "", "184.922"}));
        type(2, "1");
        QCOMPARE(results(), (QStringList{"184.922", "86.085", "98.836"}));
        // One more digit: the volumes follow at once.
        QTest::keyClick(text(4), Qt::Key_Backspace);
        QCOMPARE(results(), (QStringList{"", "", ""}));
    }

    // What is typed counts as the number its whole text shows.
    void typedLengthIsItsWholeText_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QStringList>("volumes");
        const QStringList none{"", "", ""};
        // 三类土, depth 2, wet depth 1, width 8, 1000 long:
        // V = (1000.66)(8.66)*2 + 0.66^2*8/12 = 17331.7216; Vw = (1000.33)(8.33)*1 + 0.66^2/12 = 8332.7852
        const QStringList thousand{"17331.722", "8332.785", "8998.936"};
        QTest::newRow("thousands") << "1,000" << thousand;
        QTest::newRow("plain") << "1000" << thousand;
        QTest::newRow("decimal comma") << "1,0" << none;
        QTest::newRow("group of two") << "1,00" << none;
        QTest::newRow("blank inside") << "10 0" << none;
    }
    void typedLengthIsItsWholeText() {
        QFETCH(QString, length);
        QFETCH(QStringList, volumes);
        combo(1)->setCurrentIndex(2);
        type(1, "2");
        type(2, "1");
        type(4, "8");
        type(3, length);
        QCOMPARE(results(), volumes);
    }

    void startDepthNeedsNoSlope() {
        type(1, "1.2");
        QCOMPARE(coefficients(), four("0.00"));
        QTest::keyClicks(text(1), "1");  // 1.21
        QCOMPARE(coefficients(), four("0.50"));
        combo(2)->setFocus();
        QTest::keyClick(combo(2), Qt::Key_Down);
        QCOMPARE(coefficients(), four("0.75"));
    }

    void option2TakesTypedCoefficients() {
        type(1, "2");
        type(2, "1");
        type(3, "10");
        type(4, "8");
        QTest::mouseClick(option(2), Qt::LeftButton);
        QVERIFY(option(2)->isChecked());
        QVERIFY(!combo(1)->isEnabled() && !combo(2)->isEnabled());
        QCOMPARE(coefficients(), four("放坡系数"));
        QCOMPARE(results(), (QStringList{"", "", ""}));
        for (int i = 5; i <= 8; ++i) QVERIFY(!text(i)->isReadOnly());
        for (int i = 5; i <= 7; ++i) type(i, "0.33");
        QCOMPARE(results(), (QStringList{"", "", ""}));
        type(8, "0.33");
        QCOMPARE(results(), (QStringList{"184.922", "86.085", "98.836"}));

        QTest::mouseClick(option(1), Qt::LeftButton);
        QVERIFY(combo(1)->isEnabled());
        QCOMPARE(coefficients(), four("0.50"));  // 一类土, 人工施工, H = 2
        for (int i = 5; i <= 8; ++i) QVERIFY(text(i)->isReadOnly());
    }

    void focusSelectsTheWholeText() {
        type(3, "10");
        type(1, "2");
        text(3)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(text(3)->selectedText(), QStringLiteral("10"));
        // The table's coefficients are not for typing: no selection on focus.
        text(5)->setFocus(Qt::MouseFocusReason);
        QTest::qWait(20);
        QCOMPARE(text(5)->selectedText(), QString());
        QTest::mouseClick(option(2), Qt::LeftButton);
        type(5, "0.25");
        text(1)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(text(1)->selectedText(), QStringLiteral("2"));
        text(5)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(text(5)->selectedText(), QStringLiteral("0.25"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    DexlingWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "dexling_window_test.moc"
