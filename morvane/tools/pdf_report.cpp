#include "morvane/tools/pdf_report.h"

#include "common/twips.h"
#include "morvane/diagrams/section_drawing.h"
#include "morvane/documents/slots.h"
#include "morvane/engine/input_fields.h"
#include "morvane/printout/drawing_paint.h"
#include "morvane/printout/report_pages.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstdlib>
#include <memory>

namespace morvane::tools {

bool pdfAvailable() { return true; }

std::string writePdfReport(const std::string& path, const std::string& report, const FormInputs& form) {
    // Fonts and painting need a GUI application, never a display: the offscreen platform.
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "morvane-report";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    // The result window's picture: the dimensioned drawing as it is made on load.
    diagrams::DimensionedForm drawingForm;
    const diagrams::Drawing drawing = drawingForm.onCommand1(sectionTexts(form));
    const QPalette palette = QGuiApplication::palette();
    const QImage picture = printout::renderDrawing(
        drawing, QSize(common::pixels(diagrams::kLargeWidth), common::pixels(diagrams::kLargeHeight)), printout::kPrintPictureRatio,
        palette.color(QPalette::Window), palette.color(QPalette::WindowText));

    std::vector<printout::ReportItem> items{{QString(), picture}};
    for (printout::ReportItem& line : printout::reportItems(QString::fromStdString(report))) items.push_back(line);
    const QString caption = QString::fromUtf8(documents::kCaptionPrefix) + QString::fromStdString(form.text(FieldRole::projectName));
    if (!printout::writeReportPdf(items, QString::fromStdString(path), caption))
        return "无法写入PDF文件 (cannot write the PDF file): " + path;
    return {};
}

}  // namespace morvane::tools
