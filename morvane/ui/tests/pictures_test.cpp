// The section pictures on real widgets, offscreen: the painted picture, the clipboard after
// each drawing, and the dimensioned drawing window's controls, lines and commands.
#include "common/ui/application.h"
#include "common/ui/twips.h"
#include "morvane/core/design_input.h"
#include "morvane/printout/drawing_paint.h"
#include "common/ui/tests/recording_boxes.h"
#include "morvane/ui/tests/recording_dialogs.h"
#include "morvane/ui/frmmain.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmpicshow.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

#include <memory>

using namespace morvane::ui;
namespace diagrams = morvane::diagrams;
using common::ui::twipsRect;

namespace {

const QColor kDarkGreen(0, 128, 0);

// A stand-in for the main window's four section fields.
struct FakeMain {
    QWidget window;
    QLineEdit h{"250"}, b{"70"}, a{"20"}, t{"2"};
    frmpicshow::SectionTexts texts() {
        return [this] { return std::array<QString, 4>{h.text(), b.text(), a.text(), t.text()}; };
    }
    // The drawing window loaded over this window; it goes with it.
    frmpicshow* load() { return new frmpicshow(&window, texts()); }
};

QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }

// Closes (and so unloads) the dimensioned drawing when it is loaded.
void closeDrawing(const Windows& windows) {
    if (frmpicshow* w = windows.drawing()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
QImage rgb(const QPixmap& pixmap) { return rgb(pixmap.toImage()); }

// What the legend shows of a section before any design run (z0 and d still 0).
QImage legendOf(const SectionPicture& legend, const std::array<std::string, 4>& texts) {
    const morvane::diagrams::Drawing drawing = morvane::diagrams::DrawSectionLegend(
        morvane::diagrams::readSection(texts), 0, 0, legend.widthTwips(), legend.heightTwips());
    return rgb(morvane::printout::renderDrawing(drawing, common::ui::twipsSize(legend.widthTwips(), legend.heightTwips()),
                                                legend.devicePixelRatioF(), legend.palette().color(QPalette::Window),
                                                legend.palette().color(QPalette::WindowText)));
}

// The windows as the program opens them, with the boxes and dialogs recorded.
struct MainWindow {
    common::ui::RecordingBoxes boxes;
    morvane::ui::RecordingDialogs dialogs;
    Windows windows{boxes, dialogs, QDateTime(QDate(2002, 7, 30), QTime(20, 8, 7))};
    frmmain* w = &windows.main();
    MainWindow() {
        w->show();
        w->activateWindow();
    }
    SectionPicture* legend() const { return w->Picture1; }
    TextBox* box(const char* name) const { return w->findChild<TextBox*>(QString::fromLatin1(name)); }
};

QImage filled(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// The picture in a document, or a null image when it holds none.
QImage pastedPicture(const QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return qvariant_cast<QImage>(
                    doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name())));
    return {};
}

bool isBlank(const QImage& image, const QColor& background) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) return false;
    return true;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void legendIsPaintedOnItsPictureAndCopied() {
        SectionPicture picture(diagrams::kLegendWidth, diagrams::kLegendHeight);
        QCOMPARE(picture.image().size(), QSize(241, 177));
        QGuiApplication::clipboard()->clear();
        morvane::DesignRecord record;
        DrawSectionLegend(picture, {"250", "75", "20", "2.5"}, record);
        QCOMPARE(record.h, 250.f);
        QCOMPARE(record.b, 75.f);
        QCOMPARE(record.a, 20.f);
        QCOMPARE(record.t, 2.5f);
        const QImage image = picture.image().toImage();
        // The upper lip O9-O10 runs down x = 2332.5 twips (pixel column 155) from y 505 to 592.5.
        QCOMPARE(image.pixelColor(155, 36), kDarkGreen);
        // The web runs down the centre line, under the y axis in the foreground colour before any run.
        QCOMPARE(image.pixelColor(120, 80), picture.palette().color(QPalette::WindowText));
        // The x axis along the middle (y 1327.5 twips, pixel row 88), from x 500 twips on.
        QCOMPARE(image.pixelColor(60, 88), picture.palette().color(QPalette::WindowText));
        QCOMPARE(image.pixelColor(239, 170), picture.palette().color(QPalette::Window));
        QCOMPARE(clipboardImage().convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(picture.drawings(), 1);
    }

    void aSectionThatCannotBePicturedLeavesTheCleanPicture() {
        SectionPicture picture(diagrams::kLegendWidth, diagrams::kLegendHeight);
        morvane::DesignRecord record;
        DrawSectionLegend(picture, {"250", "75", "20", "2.5"}, record);
        for (const char* h : {"0", "abc", "900", "1e300"}) {
            QGuiApplication::clipboard()->clear();
            DrawSectionLegend(picture, {h, "75", "20", "2.5"}, record);
            const QImage image = picture.image().toImage();
            QVERIFY2(isBlank(image, picture.palette().color(QPalette::Window)), h);
            // The clipboard still holds the picture as it now is, not the earlier section.
            QCOMPARE(clipboardImage().convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
        }
    }

    void hugeScalesAndWidthsPaintWithoutTrouble() {
        SectionPicture picture(diagrams::kLegendWidth, diagrams::kLegendHeight);
        morvane::DesignRecord record;
        DrawSectionLegend(picture, {"0.1", "75", "20", "2.5"}, record);  // k = 26546
        DrawSectionLegend(picture, {"250", "3E38", "1E30", "2.5"}, record);
        DrawSectionLegend(picture, {"250", "75", "20", "1E37"}, record);
        QCOMPARE(picture.drawings(), 3);
    }

    void windowLoadsHiddenAndDrawsTheMainSection() {
        FakeMain main;
        main.h.setText("250");
        QGuiApplication::clipboard()->clear();
        frmpicshow* w = main.load();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("檁条图例(单位:mm2)"));
        QCOMPARE(w->picture()->drawings(), 1);
        QVERIFY(!clipboardImage().isNull());
        QCOMPARE(clipboardImage().size(), QSize(331, 360));

        struct Place {
            const char* name;
            QRect rect;
            const char* text;
        } places[] = {
            {"Label1", twipsRect(0, 180, 1335, 255), "檁条高度h"},
            {"Text1", twipsRect(1440, 120, 855, 375), "250"},
            {"Label2", twipsRect(0, 660, 1335, 255), "翼缘宽度b"},
            {"Text2", twipsRect(1440, 600, 855, 375), "70"},
            {"Label3", twipsRect(0, 1140, 1215, 255), "自由边长a"},
            {"Text3", twipsRect(1440, 1080, 855, 375), "20"},
            {"Label4", twipsRect(0, 1620, 1215, 255), "檁条厚度t"},
            {"Text4", twipsRect(1440, 1560, 855, 375), "2"},
            {"Command1", twipsRect(120, 2160, 975, 375), "显示图例"},
            {"Command2", twipsRect(1440, 2160, 975, 375), "返回(&P)"},
            {"Frame1", twipsRect(120, 2760, 2415, 2775), "檁条截面信息"},
            {"Label5", twipsRect(0, 240, 2415, 2295), nullptr},
            {"Picture1", twipsRect(2760, 120, 4965, 5400), nullptr},
        };
        for (const Place& p : places) {
            QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(p.name));
            QVERIFY2(c, p.name);
            QCOMPARE(c->geometry(), p.rect);
            if (!p.text) continue;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
            if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text();
            if (auto* b = qobject_cast<QPushButton*>(c)) text = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(c)) text = g->title();
            QCOMPARE(text, QString::fromUtf8(p.text));
        }
        QCOMPARE(w->findChild<QLabel*>("Label5")->parentWidget(), w->findChild<QGroupBox*>("Frame1"));
        QCOMPARE(w->findChild<QLabel*>("Label5")->text(),
                 QStringLiteral("   Area=860mm2\n    z0=17.9mm\n    Ix0=803.98cm4\n    Iy0=57.35cm4\n"
                                "    e0=47.74mm\n    It0=0.11cm4\n    Iω0=7146.034cm6\n"));
    }

    void command1AlwaysDrawsTheMainWindowsSection() {
        FakeMain main;
        frmpicshow* w = main.load();
        auto* text1 = w->findChild<QLineEdit*>("Text1");
        auto* label5 = w->findChild<QLabel*>("Label5");
        text1->setText("300");
        main.b.setText("75");
        main.t.setText("2.5");
        const int before = w->picture()->drawings();
        QGuiApplication::clipboard()->clear();
        w->findChild<QPushButton*>("Command1")->click();
        QCOMPARE(w->picture()->drawings(), before + 1);
        QCOMPARE(text1->text(), QStringLiteral("250"));
        QCOMPARE(w->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("75"));
        QVERIFY(label5->text().startsWith(QStringLiteral("   Area=1100mm2\n    z0=19.6mm\n")));
        QCOMPARE(clipboardImage().convertToFormat(QImage::Format_RGB32),
                 w->picture()->image().toImage().convertToFormat(QImage::Format_RGB32));
        // Ix of 0 and a zero length: the values that cannot be computed show a dash.
        main.h.setText("0");
        main.b.setText("0");
        main.a.setText("0");
        w->findChild<QPushButton*>("Command1")->click();
        QCOMPARE(label5->text(), QStringLiteral("   Area=0mm2\n    z0=—mm\n    Ix0=0cm4\n    Iy0=—cm4\n"
                                                "    e0=—mm\n    It0=0cm4\n    Iω0=—cm6\n"));
    }

    void mainWindowDrawsTheLegendAtLoad() {
        QGuiApplication::clipboard()->clear();
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        SectionPicture* legend = main.legend();
        QCOMPARE(legend->geometry(), twipsRect(240, 1920, 3615, 2655));
        QCOMPARE(legend->drawings(), 1);
        QCOMPARE(rgb(legend->image()), legendOf(*legend, {"250", "75", "20", "2.5"}));
        // The legend is the load's last drawing, so it is what the clipboard holds, also once
        // the hidden drawing the load brings has been loaded (and drawn) after the first paint.
        QCOMPARE(rgb(clipboardImage()), rgb(legend->image()));
        QTRY_VERIFY(main.windows.drawing());
        QCOMPARE(main.windows.drawing()->picture()->drawings(), 1);
        QCOMPARE(rgb(clipboardImage()), rgb(legend->image()));
        // The lip of 250x75x20x2.5 (pixel column 155) in dark green.
        QCOMPARE(legend->image().toImage().pixelColor(155, 36), kDarkGreen);
    }

    void enterInASectionFieldRedrawsTheLegend() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        SectionPicture* legend = main.legend();
        const QImage before = rgb(legend->image());
        main.box("text4")->setFocus();
        main.box("text4")->selectAll();
        QTest::keyClicks(main.box("text4"), "121");
        QCOMPARE(legend->drawings(), 1);  // typing alone leaves the legend as it was
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(main.box("text4"), Qt::Key_Return);
        QCOMPARE(main.boxes.shown.size(), std::size_t(0));
        QCOMPARE(legend->drawings(), 2);
        QCOMPARE(rgb(legend->image()), legendOf(*legend, {"121", "75", "20", "2.5"}));
        QVERIFY(rgb(legend->image()) != before);
        QCOMPARE(rgb(clipboardImage()), rgb(legend->image()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(main.box("text5")));
        // A rejected value draws nothing.
        QTest::keyClicks(main.box("text5"), "500");
        QTest::keyClick(main.box("text5"), Qt::Key_Return);
        QCOMPARE(main.boxes.shown.size(), std::size_t(1));
        QCOMPARE(legend->drawings(), 2);
        // The button draws from the texts as they stand, unchecked.
        main.w->cmdtu->click();
        QCOMPARE(legend->drawings(), 3);
        QCOMPARE(rgb(legend->image()), legendOf(*legend, {"121", "500", "20", "2.5"}));
    }

    void everyChangeOfASectionTextRedrawsTheHiddenLargeDrawing() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        // The main window's load set the section texts, and so loaded the drawing, unshown
        // (just after the window's first paint).
        QTRY_VERIFY(main.windows.drawing());
        QVERIFY(!main.windows.drawing()->isVisible());
        closeDrawing(main.windows);
        QVERIFY(!main.windows.drawing());
        main.box("text5")->setFocus();
        main.box("text5")->selectAll();
        QTest::keyClicks(main.box("text5"), "60");
        frmpicshow* large = main.windows.drawing();
        QVERIFY(large);
        QVERIFY(!large->isVisible());
        QCOMPARE(&main.windows.loadDrawing(), large);  // loaded once, not once per change
        // The first keystroke loads it (its load draws) and presses Command1; then one per keystroke.
        QCOMPARE(large->picture()->drawings(), 3);
        QCOMPARE(large->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("60"));
        QCOMPARE(rgb(clipboardImage()), rgb(large->picture()->image()));
        QVERIFY(large->findChild<QLabel*>("Label5")->text().startsWith(QStringLiteral("   Area=")));
        // Closed (unloaded), the next change loads it again, still unshown.
        large->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main.windows.drawing());
        QTest::keyClick(main.box("text5"), Qt::Key_5);
        QVERIFY(main.windows.drawing());
        QVERIFY(!main.windows.drawing()->isVisible());
        QCOMPARE(main.windows.drawing()->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("605"));
    }

    void clickingTheLegendOpensTheLargeDrawingBesideIt() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        main.box("text6")->setText("25");
        QTest::mouseClick(main.legend(), Qt::LeftButton, {}, QPoint(50, 50));
        frmpicshow* large = main.windows.drawing();
        QVERIFY(large && large->isVisible());
        QCOMPARE(large->findChild<QLineEdit*>("Text3")->text(), QStringLiteral("25"));
        QCOMPARE(large->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("250"));
        QVERIFY(large->frameGeometry().left() > main.w->frameGeometry().left());

        // Closed, it is unloaded; the next click loads it again, and its load draws once.
        large->findChild<QPushButton*>("Command2")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main.windows.drawing());
        QTest::mouseClick(main.legend(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(main.windows.drawing() && main.windows.drawing()->isVisible());
        QCOMPARE(main.windows.drawing()->picture()->drawings(), 1);
    }

    void theResultWindowTakesTheLargeDrawingIntoItsFirstReport() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        closeDrawing(main.windows);
        main.box("text4")->setText("200");
        frmpicshow* large = main.windows.drawing();
        QVERIFY(large && !large->isVisible());
        const QImage drawing = rgb(large->picture()->image());
        main.w->cmdtu->click();  // the clipboard now holds the legend
        frmout* out = &main.windows.loadResult();
        QCOMPARE(rgb(clipboardImage()), drawing);
        // The window holds the picture it was handed; what the clipboard holds later does not matter.
        QGuiApplication::clipboard()->setImage(QImage(10, 10, QImage::Format_RGB32));
        out->setReport(QStringLiteral("报告\r\n"));
        QTextDocument* doc = out->view(1)->document();
        QCOMPARE(doc->toPlainText(), QString(QChar::ObjectReplacementCharacter) + QStringLiteral("报告\n"));
        // The same drawing painted at print resolution, shown at the drawing's size.
        const QImage pasted = pastedPicture(*doc);
        QCOMPARE(pasted.size(), drawing.size() * morvane::printout::kPrintPictureRatio);
        QCOMPARE(rgb(pasted), rgb(large->picture()->render(morvane::printout::kPrintPictureRatio)));
        QCOMPARE(rgb(pasted.scaled(drawing.size())).pixelColor(0, 0), drawing.pixelColor(0, 0));
        // A second run does not paste again.
        QCOMPARE(&main.windows.loadResult(), out);
        out->setReport(QStringLiteral("报告二\r\n"));
        QCOMPARE(doc->toPlainText(), QStringLiteral("报告二\n"));
        out->unloadQuietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main.windows.result());

        // With the large drawing not loaded, the result window's load loads it unshown for its picture.
        closeDrawing(main.windows);
        QGuiApplication::clipboard()->clear();
        frmout* again = &main.windows.loadResult();
        QVERIFY(main.windows.drawing() && !main.windows.drawing()->isVisible());
        QCOMPARE(rgb(clipboardImage()), rgb(main.windows.drawing()->picture()->image()));
        again->setReport(QStringLiteral("报告\r\n"));
        QCOMPARE(rgb(pastedPicture(*again->view(1)->document())),
                 rgb(main.windows.drawing()->picture()->render(morvane::printout::kPrintPictureRatio)));
    }

    void aResultWindowMadeAloneTakesThePictureItIsGiven() {
        QWidget owner;
        common::ui::RecordingBoxes boxes;
        morvane::ui::RecordingDialogs dialogs;
        const QImage picture = filled(30, 20, Qt::blue);
        frmout out(boxes, dialogs, &owner, [] { return ProjectTexts{}; }, picture);
        out.setReport(QStringLiteral("报告\r\n"));
        QCOMPARE(rgb(pastedPicture(*out.view(1)->document())), picture);
        // Without a picture the report stands alone.
        frmout bare(boxes, dialogs, &owner, [] { return ProjectTexts{}; }, QImage());
        bare.setReport(QStringLiteral("报告\r\n"));
        QCOMPARE(bare.view(1)->toPlainText(), QStringLiteral("报告\n"));
    }

    void itStandsBesideTheMainWindowOnTheSideWithRoom() {
        FakeMain main;
        main.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        const QRect area = main.window.screen()->availableGeometry();
        // A window is placed when it is first shown, so each arrangement takes a newly loaded one.
        auto shownBeside = [&](QRect mainGeometry) {
            main.window.setGeometry(mainGeometry);
            auto w = std::unique_ptr<frmpicshow>(main.load());
            w->showBeside();
            return w;
        };
        {
            auto w = std::unique_ptr<frmpicshow>(main.load());
            QVERIFY(area.width() > w->frameGeometry().width() + 200);
        }
        // Room on the right: just right of the main window.
        auto w = shownBeside(QRect(area.left() + 10, area.top() + 50, 100, 100));
        QCOMPARE(w->frameGeometry().left(), main.window.frameGeometry().right() + 1);
        QCOMPARE(w->frameGeometry().top(), main.window.frameGeometry().top());
        // Shown again, it stays where the user moved it, and takes the texts again.
        w->move(area.left() + 300, area.top() + 20);
        const QPoint moved = w->pos();
        main.h.setText("180");
        main.window.move(area.left() + 40, area.top() + 60);
        w->showBeside();
        QCOMPARE(w->pos(), moved);
        QCOMPARE(w->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("180"));
        // Room only on the left: just left of it.
        w = shownBeside(QRect(area.right() - 110, area.top() + 50, 100, 100));
        QCOMPARE(w->frameGeometry().right() + 1, main.window.frameGeometry().left());
        // Room on neither side: as far right as the screen allows.
        w = shownBeside(QRect(area.left() + 100, area.top() + 50, area.width() - 150, 100));
        QCOMPARE(w->frameGeometry().right(), area.right());
    }

    void theLegendClickShowsItBesideTheMainWindowWithTheTexts() {
        FakeMain main;
        main.window.setGeometry(100, 100, 400, 300);
        main.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        main.h.setText("200");
        frmpicshow* w = main.load();
        w->showBeside();
        QVERIFY(w->isVisible());
        QVERIFY(w->frameGeometry().left() > main.window.frameGeometry().left());
        QCOMPARE(w->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("200"));
        QCOMPARE(w->findChild<QLineEdit*>("Text4")->text(), QStringLiteral("2"));
        // The return command shows the main window and unloads this one.
        QPointer<frmpicshow> guard(w);
        main.window.hide();
        w->findChild<QPushButton*>("Command2")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.window.isVisible());
        QVERIFY(guard.isNull());
    }

    // On a high-density screen (ctest also runs this under QT_SCALE_FACTOR=2) the pictures are
    // painted with the screen's device pixels, not scaled up; the report's picture has print
    // resolution, more than any screen needs.
    void picturesHaveTheScreensPixelRatio() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(main.w));
        const double ratio = main.w->devicePixelRatioF();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) QCOMPARE(ratio, 2.0);
        frmpicshow* large = &main.windows.showDrawing();
        QVERIFY(QTest::qWaitForWindowExposed(large));
        for (SectionPicture* picture : {main.legend(), large->picture()}) {
            const QSize logical = common::ui::twipsSize(picture->widthTwips(), picture->heightTwips());
            QCOMPARE(picture->image().devicePixelRatio(), ratio);
            QCOMPARE(picture->image().size(), logical * ratio);
            // The outline's dark green is there at full density, not only on every other pixel row.
            const QImage image = picture->image().toImage();
            int greenRows = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == kDarkGreen) {
                        ++greenRows;
                        break;
                    }
            QVERIFY2(greenRows > logical.height() * ratio / 3, qPrintable(QString::number(greenRows)));
        }
        frmout* out = &main.windows.loadResult();
        out->setReport(QStringLiteral("报告\r\n"));
        const QImage pasted = pastedPicture(*out->view(1)->document());
        QVERIFY(pasted.width() >= large->picture()->image().width() * 2);
        const QString shot = qEnvironmentVariable("MORVANE_PICTURE_SHOT");
        if (!shot.isEmpty()) QVERIFY(large->grab().save(shot));
        main.windows.unloadResultQuietly();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    PicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pictures_test.moc"
