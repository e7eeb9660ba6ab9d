// A report laid out on pages, the same way for the printer, a saved PDF file and
// morvane-report --pdf: the page rule (morvane/documents/page_rule.h) measured with the device's
// font metrics; should a line not fit even landscape at the smallest size, it continues on the
// next line, indented under its start.
// Every page has a footer with the book's title and the page number. Pictures stand at their own
// size (shrunk only where a page cannot hold them).
#pragma once

#include "common/atomic_file.h"
#include "morvane/documents/book.h"
#include "morvane/documents/page_rule.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace morvane::printout {

// The report font: the page rule's faces, the first one installed.
QFont reportFont(double pointSize = documents::kLargestPointSize);

// One line of a report, or a picture on a line of its own (its logical size, in 96-dpi pixels,
// is the size it prints at).
struct ReportItem {
    QString text;
    QImage picture;
    bool isPicture() const { return !picture.isNull(); }
};

// The lines and pictures of a document in order. A picture inside a line splits it: the text
// before it, the picture, the text after it.
std::vector<ReportItem> reportItems(const QTextDocument& document);
// The lines of a plain text (LF, CR LF or CR ends a line).
std::vector<ReportItem> reportItems(const QString& text);

// How the report will sit on the page.
struct PageChoice {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double pointSize = documents::kLargestPointSize;
    bool continuationLines = false;  // some line is longer than the width at the smallest size
};

// The page rule's paper and margins, in `orientation`.
QPageLayout reportPageLayout(QPageLayout::Orientation orientation);

// Picks the orientation and font size for `items` on `device` (its resolution decides the
// measures) and sets the device's page layout accordingly.
PageChoice choosePage(const std::vector<ReportItem>& items, QPagedPaintDevice& device);

// Lays out and paints the whole report with `title` in every page's footer; false when the device
// could not be painted on (a file that cannot be written).
bool printReport(const std::vector<ReportItem>& items, QPagedPaintDevice& device, const QString& title);

// Splits a line too wide for `fits` into pieces, each after the first starting with the line's
// leading blanks. A break goes after a blank where there is one, else between terms, never
// inside a number nor between a plus or minus and its number. `fits` says whether a text fits.
std::vector<QString> continuationPieces(const QString& line, const std::function<bool(const QString&)>& fits);

// The footer text of page `page` of `pages`.
QString footerText(const QString& title, int page, int pages);

// Writes the report as a PDF file (text extractable, pictures embedded at their resolution),
// footed and entitled with the book's title, its properties in the file's, through the one file
// writer: a failure leaves an existing file as it was and says why.
common::FileWrite writeReportPdf(const std::vector<ReportItem>& items, const QString& path,
                                 const documents::BookProperties& book);

}  // namespace morvane::printout
