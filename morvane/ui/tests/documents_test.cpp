// Whole reports as the documents an engineer hands in: printed (to a PDF file), saved as PDF and
// saved as RTF then opened by LibreOffice. Each is read back with pdftotext -layout: every
// non-blank line of the report must come back whole, as one line, and the section picture
// must be in the file at print resolution.
#include "common/tests/required_tool.h"
#include "common/ui/application.h"
#include "common/ui/tests/recording_boxes.h"
#include "morvane/diagrams/section_drawing.h"
#include "morvane/files/design_file.h"
#include "morvane/core/run_design.h"
#include "morvane/core/scripted_host.h"
#include "morvane/printout/drawing_paint.h"
#include "morvane/printout/report_pages.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/tests/recording_dialogs.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using morvane::ui::frmout;
namespace printout = morvane::printout;

namespace {

struct Design {
    QString report;
    morvane::FormInputs form;
};

// The report of an example design, as the main window runs it after opening the file.
Design runExample(const char* file, const std::vector<std::string>& answers) {
    const morvane::ReadOutcome read = morvane::readDesignFile(std::string(EXAMPLES_DIR "/") + file);
    if (!read.file) return {};
    Design d;
    morvane::DesignRecord record;
    morvane::applyDesignFile(*read.file, record, d.form);
    morvane::ScriptedHost host(answers);
    const morvane::RunOutcome outcome = morvane::runDesign(record, d.form, host);
    if (!outcome.gaveReport()) return {};
    d.report = QString::fromStdString(outcome.report);
    return d;
}

QImage printPicture(const morvane::FormInputs& form) {
    morvane::diagrams::DimensionedForm drawingForm;
    return printout::renderDrawing(drawingForm.onCommand1(morvane::sectionTexts(form)),
                                   QSize(331, 360), printout::kPrintPictureRatio, Qt::white, Qt::black);
}


QString run(const QString& program, const QStringList& args, int timeoutMs = 120000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString stripped(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\f')); }

struct Found {
    int whole = 0;
    int lines = 0;
    QStringList missing;
};

// Every non-blank report line, blanks aside, must equal one line of the PDF's text.
Found wholeLines(const QString& report, const QString& pdf) {
    QSet<QString> pdfLines;
    for (const QString& line : pdf.split(QLatin1Char('\n'))) pdfLines.insert(stripped(line));
    Found f;
    for (const QString& line : report.split(QStringLiteral("\r\n"))) {
        const QString s = stripped(line);
        if (s.isEmpty()) continue;
        ++f.lines;
        if (pdfLines.contains(s)) ++f.whole;
        else f.missing << line;
    }
    return f;
}

// The images in a PDF as pdfimages -list states them: "width height" pairs.
QStringList imageSizes(const QString& pdf) {
    QStringList sizes;
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList cols = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() > 4 && cols[2] == QStringLiteral("image")) sizes << cols[3] + QLatin1Char(' ') + cols[4];
    }
    return sizes;
}

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    common::ui::RecordingBoxes boxes;
    morvane::ui::RecordingDialogs dialogs;

    void designs() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("webRatios");
        QTest::newRow("default CECS102:98") << QStringLiteral("default.in") << 0;
        QTest::newRow("workshop GBJ18-87") << QStringLiteral("workshop-gbj.in") << 2;
        // Under GB/T 50018-2025: the distortional buckling length λd and the section at a sag rod
        // write the longest formulas.
        QTest::newRow("default GBT50018-2025") << QStringLiteral("default-gbt50018.in") << 0;
        QTest::newRow("workshop GBT50018-2025") << QStringLiteral("workshop-gbt50018.in") << 0;
    }

    Design design() {
        QFETCH(QString, file);
        QFETCH(int, webRatios);
        return runExample(file.toUtf8().constData(), std::vector<std::string>(webRatios, "150"));
    }

    // A result window holding the report with its picture, as after a design run.
    std::unique_ptr<frmout> resultWindow(const Design& d) {
        auto out = std::make_unique<frmout>(boxes, dialogs, nullptr, [] {
            return morvane::ui::ProjectTexts{QStringLiteral("****工程墙(屋)面檁条计算"), QStringLiteral("20022308")};
        }, printPicture(d.form));
        out->setReport(d.report);
        return out;
    }

    void checkPdf(const QString& pdf, const Design& d, const char* what) {
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const Found f = wholeLines(d.report, text);
        qInfo("%s: %d of %d non-blank report lines whole", what, f.whole, f.lines);
        QVERIFY(f.lines > 100);
        if (!f.missing.isEmpty()) {
            // What became of the first missing line: the text lines that start like it.
            const QString head = stripped(f.missing.first()).left(8);
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (stripped(line).startsWith(head)) qInfo("in the PDF: %s", qPrintable(line));
        }
        QVERIFY2(f.missing.isEmpty(), qPrintable(f.missing.join(QLatin1Char('\n'))));
        // The section drawing (331 x 360 at 96 dpi) at print resolution, 288 dpi or more (a
        // word processor may resample it to its own export resolution).
        const QStringList images = imageSizes(pdf);
        const bool drawing = std::any_of(images.begin(), images.end(), [](const QString& size) {
            const QStringList wh = size.split(QLatin1Char(' '));
            return wh[0].toInt() >= 3 * 331 && wh[1].toInt() >= 3 * 360 && std::abs(wh[0].toDouble() / wh[1].toDouble() - 331.0 / 360) < 0.01;
        });
        QVERIFY2(drawing, qPrintable(images.join(QLatin1Char(','))));
    }

private slots:
    void initTestCase() {
        SUITE_QREQUIRE_TOOL("pdftotext");
        SUITE_QREQUIRE_TOOL("pdfimages");
    }

    void printedReport_data() { designs(); }
    void printedReport() {
        const Design d = design();
        QVERIFY(!d.report.isEmpty());
        auto out = resultWindow(d);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("printed-%1.pdf").arg(QTest::currentDataTag()));
        printer.setOutputFileName(pdf);
        frmout::printView(*out->view(1), printer, out->book());
        // No smaller than 8 pt, and these reports need no continuation lines.
        const printout::PageChoice page = printout::choosePage(printout::reportItems(*out->view(1)->document()), printer);
        qInfo("printed %s at %.1f pt", page.orientation == QPageLayout::Portrait ? "portrait" : "landscape", page.pointSize);
        QVERIFY(page.pointSize >= morvane::documents::kSmallestPointSize);
        QVERIFY(!page.continuationLines);
        checkPdf(pdf, d, "printed");
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Each page's footer: the book's title and the page number.
        QVERIFY2(stripped(text).contains(QStringLiteral("檩条计算书—工程墙(屋)面檁条计算第1页共")), qPrintable(text.right(400)));
        QVERIFY(stripped(text).contains(QStringLiteral("檩条计算书—工程墙(屋)面檁条计算第2页共")));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Title:           檩条计算书 — 工程墙(屋)面檁条计算\n")));
    }

    void savedPdf_data() { designs(); }
    void savedPdf() {
        const Design d = design();
        auto out = resultWindow(d);
        const QString pdf = dir.filePath(QStringLiteral("saved-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(frmout::savePdf(*out->view(1)->document(), pdf, out->book()));
        checkPdf(pdf, d, "saved PDF");
        QVERIFY(!frmout::savePdf(*out->view(1)->document(), dir.filePath(QStringLiteral("none/a.pdf")), out->book()));
    }

    void rtfInLibreOffice_data() { designs(); }
    void rtfInLibreOffice() {
        const Design d = design();
        auto out = resultWindow(d);
        const QString stem = QStringLiteral("saved-%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0));
        const QString rtf = dir.filePath(stem + QStringLiteral(".rtf"));
        QVERIFY(frmout::saveRtf(*out->view(1)->document(), rtf));
        SUITE_QREQUIRE_TOOL("soffice");
        // A profile of its own, so that tests running side by side do not share one.
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"),
                      {QStringLiteral("--headless"),
                       QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo-") + stem),
                       QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf});
        QVERIFY(soffice.waitForFinished(300000));
        checkPdf(dir.filePath(stem + QStringLiteral(".pdf")), d, "LibreOffice PDF");
    }

    void longLinesContinueWithTheirSignsAndNumbersWhole() {
        // Too wide even for landscape at 8 pt: continued lines, every character kept.
        QString line = QStringLiteral("   qy=");
        while (line.size() < 400) line += QStringLiteral("1.2*0.3*1.1*1.5=-2.4255KN/m   ");
        const std::vector<printout::ReportItem> items{{QStringLiteral("短行"), {}}, {line, {}}};
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(printout::writeReportPdf(items, pdf, morvane::documents::bookProperties("长行", "")));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList body = text.split(QLatin1Char('\n'));
        body = body.filter(QStringLiteral("="));
        QVERIFY(body.size() > 1);
        QCOMPARE(stripped(body.join(QString())), stripped(line));
        for (const QString& piece : body)
            QVERIFY2(!piece.trimmed().endsWith(QLatin1Char('-')), qPrintable(piece));
    }

    void continuationPiecesBreakAtBlanksOrBetweenTerms() {
        const auto fitsIn = [](int n) { return [n](const QString& s) { return s.size() <= n; }; };
        struct Case {
            QString line;
            int width;
            QStringList pieces;
        };
        const Case cases[] = {
            {QStringLiteral("ab"), 5, {QStringLiteral("ab")}},
            {QStringLiteral("  aa bb cc"), 7, {QStringLiteral("  aa "), QStringLiteral("  bb cc")}},
            // No blank: the break falls between terms, never between "=-" and its number.
            {QStringLiteral("x=1.5*2=-2.42"), 9, {QStringLiteral("x=1.5*2="), QStringLiteral("-2.42")}},
            {QStringLiteral("q=1.1*1.5=-2.4255KN/m"), 12, {QStringLiteral("q=1.1*1.5="), QStringLiteral("-2.4255KN/m")}},
            // Only a number wider than the page is cut inside.
            {QStringLiteral(" M=12345678"), 6, {QStringLiteral(" M="), QStringLiteral(" 12345"), QStringLiteral(" 678")}},
        };
        for (const Case& c : cases) {
            const std::vector<QString> pieces = printout::continuationPieces(c.line, fitsIn(c.width));
            QCOMPARE(QStringList(pieces.begin(), pieces.end()), c.pieces);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    DocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "documents_test.moc"
