// morvane-report-pdf OUT.pdf: writes the report morvane-report hands over on standard input as
// the PDF document the result window saves and prints, section drawing included, without a
// display. A program of its own, started by morvane-report --pdf, so that morvane-report itself
// loads no GUI library for the text it writes.
#include "common/console.h"
#include "common/twips.h"
#include "morvane/diagrams/section_drawing.h"
#include "morvane/documents/book.h"
#include "morvane/printout/drawing_paint.h"
#include "morvane/printout/report_pages.h"
#include "morvane/tools/pdf_request.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt wants a runtime folder of the user's own (XDG_RUNTIME_DIR, 0700) and warns on standard error
// when there is none, as on a server or in a container. Without a usable one this program makes a
// private folder for its run and removes it afterwards.
class RuntimeFolder {
public:
    RuntimeFolder() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        struct stat st {};
        if (given && *given && ::stat(given, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 0777) == 0700)
            return;
        std::string folder = (std::filesystem::temp_directory_path() / "morvane-report-pdf-XXXXXX").string();
        if (!::mkdtemp(folder.data())) return;  // then Qt says what it misses, as it would anyway
        made_ = folder;
        ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
    }
    ~RuntimeFolder() {
        std::error_code ec;
        if (!made_.empty()) std::filesystem::remove_all(made_, ec);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string made_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace morvane;
    if (argc != 2 || !*argv[1]) {
        std::fputs("用法 (usage): morvane-report-pdf OUT.pdf\n"
                   "  由 morvane-report --pdf 启动，从标准输入读取计算书 (started by morvane-report --pdf, which "
                   "hands over the report on standard input).\n",
                   stderr);
        return 2;
    }
    const std::string path = argv[1];
    std::string bytes;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) bytes.append(chunk, n);
    const std::optional<tools::PdfRequest> request = tools::decodePdfRequest(bytes);
    if (!request) {
        std::fputs("morvane-report-pdf: 标准输入不是 morvane-report 交来的计算书 (standard input holds no report "
                   "from morvane-report)\n",
                   stderr);
        return 2;
    }

    // Fonts and painting need a GUI application, never a display: the offscreen platform.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const RuntimeFolder runtime;
    QGuiApplication app(argc, argv);

    // The result window's picture: the dimensioned drawing as it is made on load.
    diagrams::DimensionedForm drawingForm;
    const diagrams::Drawing drawing = drawingForm.onCommand1(request->section);
    const QPalette palette = QGuiApplication::palette();
    const QImage picture = printout::renderDrawing(
        drawing, QSize(common::pixels(diagrams::kLargeWidth), common::pixels(diagrams::kLargeHeight)),
        printout::kPrintPictureRatio, palette.color(QPalette::Window), palette.color(QPalette::WindowText));

    std::vector<printout::ReportItem> items{{QString(), picture}};
    for (printout::ReportItem& line : printout::reportItems(QString::fromStdString(request->report)))
        items.push_back(line);
    const common::FileWrite written =
        printout::writeReportPdf(items, QFile::decodeName(path.c_str()),
                                 documents::bookProperties(request->projectName, request->projectCode));
    if (!written.ok) {
        // The file as it was stays: nothing is written over it unless the whole document is.
        std::fprintf(stderr, "morvane-report: 无法写入PDF文件 (cannot write the PDF file): %s：%s\n",
                     common::escapeControls(path).c_str(), written.reason.c_str());
        return 2;
    }
    return 0;
}
