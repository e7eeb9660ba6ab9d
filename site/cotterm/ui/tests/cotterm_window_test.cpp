#include "site/cotterm/ui/cotterm_window.h"

#include "common/ui/application.h"
#include "common/ui/tests/captions.h"
#include "common/ui/tests/program_icon.h"
#include "common/ui/tests/screen_fit_check.h"
#include "common/ui/tests/recording_boxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using common::ui::RecordingBoxes;

class CottermWindowTest : public QObject {
    Q_OBJECT

    cotterm::ui::CottermWindow* w = nullptr;
    RecordingBoxes rec;

    QLineEdit* text(int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }
    void type(int i, const QString& t) {
        text(i)->clear();
        QTest::keyClicks(text(i), t);
    }
    void click(const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton); }

private slots:
    void init() {
        rec = RecordingBoxes();
        w = new cotterm::ui::CottermWindow(rec);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() {
        delete w;
        w = nullptr;
    }

    void showsTheProgramsIcon() { common::ui::verifyProgramIcon(*w, QStringLiteral("cotterm")); }

    // On every screen ctest gives it (suite_screen_tests): whole, and every control in reach.
    void fitsTheScreen() { common::ui::checkFitsTheScreen(w); }

    void controlsCarryTheirNamesAndLabels() {
        QCOMPARE(w->windowTitle(), QStringLiteral("刷油面积与保温量"));
        QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("刷油面积与保温量"));
        for (const site::Field& f : cotterm::kFields) {
            QLineEdit* field = text(f.box);
            QVERIFY(field);
            QCOMPARE(field->objectName(), QString::fromUtf8(f.control));
            QCOMPARE(field->text(), QString());
            QLabel* label = common::ui::captionOf(w, field->objectName());
            QVERIFY2(label, qPrintable(field->objectName()));
            QCOMPARE(label->text(), QString::fromUtf8(f.label));
        }
        QCOMPARE(w->findChild<QPushButton*>("Command1")->text(), QStringLiteral("计算"));
        QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), QStringLiteral("清除"));
    }

    void typedInputsGiveTheResults() {
        type(1, "100");
        type(2, "50");
        type(3, "10");
        click("Command1");
        QVERIFY(rec.shown.empty());
        QCOMPARE(text(4)->text(), QStringLiteral("3.1415916"));
        QCOMPARE(text(5)->text(), QStringLiteral("6.2831832"));
        QCOMPARE(text(6)->text(), QStringLiteral("0.23561937"));
    }

    void emptyFieldsGiveOneMessageEachAndKeepTheResults() {
        type(1, "100");
        type(2, "50");
        type(3, "10");
        click("Command1");
        text(1)->clear();
        text(3)->clear();
        click("Command1");
        QCOMPARE(rec.shown.size(), size_t(2));
        for (const auto& box : rec.shown) {
            QCOMPARE(box.text, QStringLiteral("输入参数不能为空！"));
            QCOMPARE(box.title, QStringLiteral("输入出错"));
            QCOMPARE(box.icon, common::ui::BoxIcon::none);
        }
        QCOMPARE(text(4)->text(), QStringLiteral("3.1415916"));
        QCOMPARE(text(5)->text(), QStringLiteral("6.2831832"));
        QCOMPARE(text(6)->text(), QStringLiteral("0.23561937"));
    }

    void nonNumericTextIsNamed() {
        type(1, "100");
        type(2, "5o");
        type(3, "10");
        click("Command1");
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("保温厚度（MM）不是有效的数字！")});
        QCOMPARE(text(4)->text(), QString());
        QCOMPARE(text(5)->text(), QString());
    }

    void typedTextIsReadAsAWhole_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("surface");
        QTest::newRow("thousands") << "1,500" << QStringList{} << "4.7123874";
        QTest::newRow("decimal comma") << "1,5" << QStringList{"管道外径（MM）不是有效的数字！"} << "";
        QTest::newRow("blank inside") << "25 0" << QStringList{"管道外径（MM）不是有效的数字！"} << "";
    }
    void typedTextIsReadAsAWhole() {
        QFETCH(QString, diameter);
        QFETCH(QStringList, boxes);
        QFETCH(QString, surface);
        type(1, diameter);
        type(2, "0");
        type(3, "1");
        click("Command1");
        QCOMPARE(rec.texts(), boxes);
        QCOMPARE(text(4)->text(), surface);
    }

    void command2EmptiesAllSix() {
        type(1, "100");
        type(2, "50");
        type(3, "10");
        click("Command1");
        QVERIFY(!text(6)->text().isEmpty());
        click("Command2");
        for (int i = 1; i <= 6; ++i) QCOMPARE(text(i)->text(), QString());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    CottermWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "cotterm_window_test.moc"
