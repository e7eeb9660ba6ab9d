#include "common/ui/application.h"
#include "common/ui/boxes.h"
#include "common/ui/form_binding.h"
#include "common/ui/tests/recording_boxes.h"
#include "common/ui/tests/screen_fit_check.h"
#include "common/ui/twips.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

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

    // A layout larger than the screen (the test screen is 800 x 600): every control, in a frame or
    // not, moves into the scrolled client area at its place, the tab order set before stays, and
    // the window is no larger than the screen.
    void aFixedLayoutLargerThanTheScreenScrolls() {
        QWidget window;
        window.setObjectName(QStringLiteral("big"));
        auto* frame = makeControl<QGroupBox>(&window, "frame", 9000, 9000, 6000, 4500, QStringLiteral("框"));
        std::vector<QLineEdit*> edits;
        for (int i = 0; i < 9; ++i) {
            QWidget* parent = i == 4 ? static_cast<QWidget*>(frame) : &window;
            const int at = i == 4 ? 600 : 300 + 2400 * i;
            edits.push_back(makeControl<QLineEdit>(parent, (QByteArray("e") + QByteArray::number(i)).constData(), at, at, 1200, 300));
        }
        // Backwards, against the order they were made in.
        for (int i = 8; i > 0; --i) QWidget::setTabOrder(edits[std::size_t(i)], edits[std::size_t(i - 1)]);
        fitFixedLayout(&window, 22500, 21000);  // 1500 x 1400 px

        QWidget* client = fitClient(&window);
        QVERIFY(client);
        QCOMPARE(client->size(), QSize(1500, 1400));
        QCOMPARE(frame->parentWidget(), client);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(edits[std::size_t(i)]->parentWidget(), i == 4 ? static_cast<QWidget*>(frame) : client);
            const int at = pixels(i == 4 ? 600 : 300 + 2400 * i);
            QCOMPARE(edits[std::size_t(i)]->pos(), QPoint(at, at));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        checkFitsTheScreen(&window);
        if (QTest::currentTestFailed()) return;
        QVERIFY(window.width() < 1500 && window.height() < 1400);
        edits[8]->setFocus();
        for (int i = 7; i >= 0; --i) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), edits[std::size_t(i)]);
        }
    }

    // A layout that fits keeps its size and shows no scroll bar.
    void aFixedLayoutThatFitsIsItsOwnSize() {
        QWidget window;
        makeControl<QLineEdit>(&window, "e", 300, 300, 1200, 300);
        fitFixedLayout(&window, 6000, 4500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(400, 300));
        QVERIFY(!fitArea(&window)->horizontalScrollBar()->isVisible());
        QVERIFY(!fitArea(&window)->verticalScrollBar()->isVisible());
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
        FormBinding binding;
        binding.text(edit, &text);
        binding.check(check, &checked);
        binding.pull();
        QCOMPARE(text, std::string("7.2"));
        QVERIFY(!checked);

        QSignalSpy edits(edit, &QLineEdit::textChanged);
        QSignalSpy toggles(check, &QCheckBox::toggled);
        binding.push();
        QCOMPARE(edits.count(), 0);
        text = "放坡系数";
        checked = true;
        binding.push();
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

    // A window's handlers run through its binding: the record sees what the controls hold, and
    // the controls show what the handler left, without the handler running again for the
    // changes it made itself.
    void bindingRunsAHandlerBetweenPullAndPush() {
        struct Record {
            std::string a, b;
            bool on = false;
            std::vector<std::string> items;
            int chosen = -1;
            bool locked = false;
        } r;
        QWidget window;
        auto* a = new QLineEdit(&window);
        auto* b = new QLineEdit(&window);
        auto* on = new QCheckBox(&window);
        auto* list = new QComboBox(&window);
        FormBinding binding;
        binding.texts({{a, &r.a}, {b, &r.b}});
        binding.check(on, &r.on);
        binding.list(list, &r.items, &r.chosen);
        binding.alsoShow([&] { b->setReadOnly(r.locked); });
        int runs = 0;
        int seen = -2;
        // The record's handler for a change of `a`: copies it into `b`, with the state of `on`.
        auto onA = [&] {
            ++runs;
            seen = r.chosen;
            r.b = r.a + (r.on ? "+" : "-");
            r.items = {"一类土", "二类土", r.a};
            r.chosen = 2;
            r.locked = r.on;
        };
        QObject::connect(a, &QLineEdit::textChanged, [&] { binding.handle(onA); });
        QObject::connect(b, &QLineEdit::textChanged, [&] { binding.handle(onA); });
        QObject::connect(list, &QComboBox::currentIndexChanged, [&] { binding.handle(onA); });

        on->setChecked(true);
        a->setText(QStringLiteral("1.5"));
        QCOMPARE(runs, 1);  // b, the list and its position changed while showing: no second run
        QCOMPARE(b->text(), QStringLiteral("1.5+"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QStringLiteral("1.5"));
        QVERIFY(b->isReadOnly());

        on->setChecked(false);
        a->setText(QStringLiteral("2"));
        QCOMPARE(runs, 2);
        QCOMPARE(b->text(), QStringLiteral("2-"));
        QCOMPARE(list->itemText(2), QStringLiteral("2"));  // entries that changed are filled again
        QVERIFY(!b->isReadOnly());

        // A person's choice in the list is what the record sees.
        list->setCurrentIndex(0);
        QCOMPARE(runs, 3);
        QCOMPARE(seen, 0);
        QCOMPARE(list->currentIndex(), 2);  // and then what the handler chose
    }

    void songtiFindsAChineseFont() {
        QFontInfo info(songti());
        QVERIFY2(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(info.family()),
                 qPrintable(info.family()));
        QCOMPARE(songti().pointSizeF(), 10.5);
    }

    // The dialogs the programs show: what a window asks is what the person sees, and the
    // answer (or the cancel) is what the window gets back.
    void dialogBoxesShowTheTextTitleAndIcon() {
        DialogBoxes boxes;
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenABoxOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
        });
        boxes.message(nullptr, QStringLiteral("输入参数不能为空！"), QStringLiteral("输入出错"), BoxIcon::exclamation);
        QCOMPARE(text, QStringLiteral("输入参数不能为空！"));
        QCOMPARE(title, QStringLiteral("输入出错"));
        QCOMPARE(icon, QMessageBox::Warning);
    }

    void dialogPromptsReturnTheTypedTextOrNothingOnCancel() {
        DialogBoxes boxes;
        QString label, title, offered;
        whenABoxOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            label = dialog->labelText();
            title = dialog->windowTitle();
            offered = dialog->textValue();
            dialog->setTextValue(QStringLiteral("60"));
            dialog->accept();
        });
        QCOMPARE(boxes.prompt(nullptr, QStringLiteral("腹板高厚比"), QStringLiteral("t"), QStringLiteral("200")),
                 std::optional<QString>(QStringLiteral("60")));
        QCOMPARE(label, QStringLiteral("腹板高厚比"));
        QCOMPARE(title, QStringLiteral("t"));
        QCOMPARE(offered, QStringLiteral("200"));

        whenABoxOpens([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            dialog->setTextValue(QStringLiteral("60"));  // typed, then cancelled: nothing comes back
            dialog->reject();
        });
        QCOMPARE(boxes.prompt(nullptr, "b", "t", ""), std::optional<QString>());
    }

    // The tests' stand-in records what a window shows and answers prompts in turn, a cancel
    // when its answers have run out.
    void recordingBoxesRecordAndAnswerInTurn() {
        RecordingBoxes rec;
        rec.answers = {QStringLiteral("200"), std::nullopt};
        Boxes& boxes = rec;
        boxes.message(nullptr, QStringLiteral("m"), QStringLiteral("t"), BoxIcon::critical);
        QCOMPARE(boxes.prompt(nullptr, QStringLiteral("p1"), QStringLiteral("t"), QString()),
                 std::optional<QString>(QStringLiteral("200")));
        QCOMPARE(boxes.prompt(nullptr, QStringLiteral("p2"), QStringLiteral("t"), QString()), std::optional<QString>());
        QCOMPARE(boxes.prompt(nullptr, QStringLiteral("p3"), QStringLiteral("t"), QString()), std::optional<QString>());
        QCOMPARE(rec.texts(), (QStringList{"m", "p1", "p2", "p3"}));
        QCOMPARE(rec.shown[0].icon, BoxIcon::critical);
        QCOMPARE(rec.shown[1].icon, BoxIcon::question);
    }

private:
    // Answers the next modal box from inside its own event loop, once it is up.
    static void whenABoxOpens(std::function<void(QWidget*)> answer) {
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            answer(modal);
            // A failed check above must not leave the box waiting for a person.
            if (modal->isVisible()) modal->close();
        });
        poll->start();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    CommonUiTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "common_ui_test.moc"
