#include "common/ui/application.h"
#include "common/ui/boxes.h"
#include "common/ui/form_binding.h"
#include "common/ui/twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QLineEdit>
#include <QtTest>

using namespace common::ui;

class CommonUiTest : public QObject {
    Q_OBJECT
private slots:
    void twipsBecomePixels() {
        QCOMPARE(pixels(1440), 96);
        QCOMPARE(twipsRect(120, 480, 1215, 285), QRect(8, 32, 81, 19));
        QWidget parent;
        auto* edit = makeControl<QLineEdit>(&parent, "text4", 1500, 300, 1215, 285);
        QCOMPARE(edit->objectName(), QString("text4"));
        QCOMPARE(edit->geometry(), QRect(100, 20, 81, 19));
    }

    void controlNameIsTheAccessibleDescription() {
        QWidget window;
        auto* label = makeControl<QLabel>(&window, "Label1", 0, 0, 900, 285, QStringLiteral("跨度"));
        auto* edit = makeControl<QLineEdit>(&window, "text9", 1000, 0, 900, 285);
        label->setBuddy(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(edit->accessibleDescription(), QString("text9"));
        QCOMPARE(label->accessibleDescription(), QString("Label1"));
        QVERIFY(edit->accessibleName().isEmpty());
    }

    void bindingCopiesBothWaysAndLeavesUnchangedControlsAlone() {
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("7.2"), &window);
        auto* check = new QCheckBox(&window);
        std::string text;
        bool checked = true;
        pullTexts({{edit, &text}});
        pullChecks({{check, &checked}});
        QCOMPARE(text, std::string("7.2"));
        QVERIFY(!checked);

        QSignalSpy edits(edit, &QLineEdit::textChanged);
        QSignalSpy toggles(check, &QCheckBox::toggled);
        pushTexts({{edit, &text}});
        pushChecks({{check, &checked}});
        QCOMPARE(edits.count(), 0);
        text = "放坡系数";
        checked = true;
        pushTexts({{edit, &text}});
        pushChecks({{check, &checked}});
        QCOMPARE(edit->text(), QStringLiteral("放坡系数"));
        QCOMPARE(edits.count(), 1);
        QCOMPARE(toggles.count(), 1);
    }

    void aWindowIsPlacedOnlyOnItsFirstShow() {
        QWidget window;
        int asked = 0;
        auto place = [&] { ++asked; return QPoint(40, 50); };
        showPlaced(&window, place);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(40, 50));
        window.hide();
        window.move(200, 210);
        showPlaced(&window, place);
        QCOMPARE(asked, 1);
        QCOMPARE(window.pos(), QPoint(200, 210));
        QVERIFY(window.isVisible());
    }

    void toolkitTextsAreChinese() {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvane"), QStringLiteral("文件保存失败"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void enterPressesTheFocusedButtonOnly() {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("计算"), &window);
        auto* edit = new QLineEdit(&window);
        edit->move(0, 40);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks, 2);
        edit->setFocus();
        int returns = 0;
        connect(edit, &QLineEdit::returnPressed, [&] { ++returns; });
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(returns, 1);
        QCOMPARE(clicks, 2);
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 2);
    }

    void songtiFindsAChineseFont() {
        QFontInfo info(songti());
        QVERIFY2(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(info.family()),
                 qPrintable(info.family()));
        QCOMPARE(songti().pointSizeF(), 10.5);
    }

    void recordingBoxesAnswerPromptsInOrder() {
        RecordingBoxes rec;
        boxes().message(nullptr, QStringLiteral("输入参数不能为空！"), QStringLiteral("输入出错"), BoxIcon::none);
        rec.answers = {QStringLiteral("60"), std::nullopt};
        QCOMPARE(boxes().prompt(nullptr, "a", "t", ""), std::optional<QString>(QStringLiteral("60")));
        QCOMPARE(boxes().prompt(nullptr, "b", "t", ""), std::optional<QString>());
        QCOMPARE(boxes().prompt(nullptr, "c", "t", ""), std::optional<QString>());
        QCOMPARE(rec.shown.size(), size_t(4));
        QCOMPARE(rec.shown[0].title, QStringLiteral("输入出错"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    CommonUiTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "common_ui_test.moc"
