#include "morvane/printout/report_pages.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace morvane::printout {
namespace {

using documents::kLargestPointSize;

constexpr double kScreenDpi = 96.0;

QString longestLine(const std::vector<ReportItem>& items, const QFontMetricsF& metrics, double* width) {
    QString longest;
    double widest = 0;
    for (const ReportItem& item : items) {
        if (item.isPicture()) continue;
        const double w = metrics.horizontalAdvance(item.text);
        if (w > widest) {
            widest = w;
            longest = item.text;
        }
    }
    *width = widest;
    return longest;
}

// The largest size, in tenths of a point, at which `line` fits `available` device pixels.
double fittingSize(const QString& line, double widthAt10_5, double available, const QPaintDevice& device) {
    if (widthAt10_5 <= available) return kLargestPointSize;
    double size = std::floor(kLargestPointSize * available / widthAt10_5 * 10) / 10;
    while (size > 1 && QFontMetricsF(reportFont(size), &device).horizontalAdvance(line) > available) size -= 0.1;
    return size;
}

bool isNumberChar(QChar c) { return c.isDigit() || c == QLatin1Char('.'); }

// A plus or minus standing before a number is its sign.
bool isSign(QChar c) {
    static const QString kSigns = QStringLiteral("+-＋－");
    return kSigns.contains(c);
}

// A break before position i (between line[i-1] and line[i]) keeps a number whole and a sign
// with its number.
bool breakAllowed(const QString& line, qsizetype i) {
    const QChar before = line[i - 1];
    const QChar after = line[i];
    if (isNumberChar(before) && isNumberChar(after)) return false;
    if (isSign(before) && isNumberChar(after)) return false;
    return true;
}

int leadingBlanks(const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
    return n;
}

struct Placed {
    const ReportItem* item;
    QString text;   // the line or piece painted (pictures: unused)
    double y;       // top, device pixels from the body's top
    double height;  // device pixels
    double width;   // pictures: the width they print at
};

}  // namespace

QFont reportFont(double pointSize) {
    QFont f;
    QStringList families;
    for (const char* face : documents::kReportFonts) families << QString::fromUtf8(face);
    f.setFamilies(families);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(pointSize);
    return f;
}

std::vector<ReportItem> reportItems(const QTextDocument& document) {
    std::vector<ReportItem> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        bool pictureInLine = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) {
                line += fragment.text();
                continue;
            }
            const QTextImageFormat imageFormat = format.toImageFormat();
            QImage image = document.resource(QTextDocument::ImageResource, QUrl(imageFormat.name())).value<QImage>();
            if (image.isNull()) continue;
            // The size the document shows it at is the size it prints at.
            if (imageFormat.width() > 0) image.setDevicePixelRatio(image.width() / imageFormat.width());
            if (!line.isEmpty()) items.push_back({line, {}});
            line.clear();
            for (int i = 0; i < fragment.length(); ++i) items.push_back({{}, image});
            pictureInLine = true;
        }
        if (!pictureInLine || !line.isEmpty()) items.push_back({line, {}});
    }
    // A document's last paragraph mark ends the text; it is no line of its own.
    if (!items.empty() && !items.back().isPicture() && items.back().text.isEmpty() && document.blockCount() > 1)
        items.pop_back();
    return items;
}

std::vector<ReportItem> reportItems(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    std::vector<ReportItem> items;
    for (const QString& line : t.split(QLatin1Char('\n'))) items.push_back({line, {}});
    return items;
}

QPageLayout reportPageLayout(QPageLayout::Orientation orientation) {
    static_assert(documents::kPaperShortMm == 210 && documents::kPaperLongMm == 297, "the paper is A4");
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(documents::kMarginSideMm, documents::kMarginTopMm, documents::kMarginSideMm,
                                 documents::kMarginBottomMm),
                       QPageLayout::Millimeter);
}

PageChoice choosePage(const std::vector<ReportItem>& items, QPagedPaintDevice& device) {
    double widest = 0;
    const QString longest = longestLine(items, QFontMetricsF(reportFont(kLargestPointSize), &device), &widest);
    const documents::PageFit fit = documents::fitPage([&](bool landscape) {
        device.setPageLayout(reportPageLayout(landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
        const double available = device.pageLayout().paintRectPixels(device.logicalDpiX()).width();
        return fittingSize(longest, widest, available, device);
    });
    PageChoice choice;
    choice.orientation = fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    choice.pointSize = fit.pointSize;
    choice.continuationLines = fit.tooWide;
    return choice;
}

std::vector<QString> continuationPieces(const QString& line, const std::function<bool(const QString&)>& fits) {
    std::vector<QString> pieces;
    const QString indent(leadingBlanks(line), QLatin1Char(' '));
    QString rest = line;
    while (!fits(rest)) {
        // The longest head that fits, at least one character past the indent.
        const qsizetype lo = std::min<qsizetype>(indent.size(), rest.size() - 1);
        qsizetype end = lo + 1;
        while (end < rest.size() && fits(rest.left(end + 1))) ++end;
        if (end >= rest.size()) break;
        qsizetype cut = -1;
        for (qsizetype i = end; i > lo && cut < 0; --i)
            if (rest[i - 1] == QLatin1Char(' ') && rest[i] != QLatin1Char(' ')) cut = i;
        for (qsizetype i = end; i > lo && cut < 0; --i)
            if (breakAllowed(rest, i)) cut = i;
        if (cut < 0) cut = end;  // one number wider than the page: it has to be cut somewhere
        pieces.push_back(rest.left(cut));
        QString tail = rest.mid(cut);
        tail.remove(0, leadingBlanks(tail));
        rest = indent + tail;
    }
    pieces.push_back(rest);
    return pieces;
}

QString footerText(const QString& title, int page, int pages) {
    return title + QStringLiteral("    第%1页 共%2页").arg(page).arg(pages);
}

bool printReport(const std::vector<ReportItem>& items, QPagedPaintDevice& device, const QString& title) {
    const PageChoice choice = choosePage(items, device);
    const QFont font = reportFont(choice.pointSize);
    const QFont footerFont = reportFont(std::min(9.0, choice.pointSize));
    const QFontMetricsF metrics(font, &device);
    const QFontMetricsF footerMetrics(footerFont, &device);
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = paper.width();
    const double footerHeight = 2 * footerMetrics.lineSpacing();
    const double bodyHeight = paper.height() - footerHeight;
    const double lineHeight = metrics.lineSpacing();
    const double dotsPerPixel = device.logicalDpiX() / kScreenDpi;

    // Lay out first, so that every footer can say how many pages there are.
    std::vector<std::vector<Placed>> pages(1);
    double y = 0;
    auto place = [&](Placed p) {
        if (y + p.height > bodyHeight && y > 0) {
            pages.emplace_back();
            y = 0;
        }
        p.y = y;
        y += p.height;
        pages.back().push_back(std::move(p));
    };
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    for (const ReportItem& item : items) {
        if (item.isPicture()) {
            const QSizeF logical = item.picture.deviceIndependentSize();
            double w = logical.width() * dotsPerPixel;
            double h = logical.height() * dotsPerPixel;
            const double shrink = std::min({1.0, width / w, bodyHeight / h});
            place({&item, {}, 0, h * shrink, w * shrink});
            continue;
        }
        if (!choice.continuationLines || fits(item.text)) {
            place({&item, item.text, 0, lineHeight, 0});
            continue;
        }
        for (const QString& piece : continuationPieces(item.text, fits)) place({&item, piece, 0, lineHeight, 0});
    }

    const QPageRanges ranges = device.pageRanges();
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool anyPage = false;
    const int count = static_cast<int>(pages.size());
    for (int page = 1; page <= count; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page)) continue;
        if (anyPage && !device.newPage()) return false;
        anyPage = true;
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const Placed& p : pages[page - 1]) {
            if (p.item->isPicture()) {
                painter.drawImage(QRectF(0, p.y, p.width, p.height), p.item->picture);
                continue;
            }
            painter.drawText(QPointF(0, p.y + metrics.ascent()), p.text);
        }
        painter.setFont(footerFont);
        // A title too long for the line (a long project name) gives way; the page number stays.
        const QString number = footerText(QString(), page, count);
        const QString footer =
            footerMetrics.elidedText(title, Qt::ElideMiddle, width - footerMetrics.horizontalAdvance(number)) + number;
        painter.drawText(QRectF(0, bodyHeight + footerMetrics.lineSpacing(), width, footerMetrics.lineSpacing()),
                         Qt::AlignHCenter | Qt::AlignTop, footer);
    }
    return painter.end();
}

common::FileWrite writeReportPdf(const std::vector<ReportItem>& items, const QString& path,
                                 const documents::BookProperties& book) {
    // Made whole in memory first (a report is a few pages), then handed to the one file writer,
    // which replaces the target only when all of it is on the disk.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        const QString title = QString::fromStdString(book.title);
        writer.setTitle(title);
        writer.setCreator(QString::fromStdString(book.creator));
        writer.setDocumentXmpMetadata(QByteArray::fromStdString(documents::xmpPacket(book)));
        if (!printReport(items, writer, title)) return {false, "无法生成PDF"};
    }
    return common::writeFileAtomically(QFile::encodeName(path).toStdString(),
                                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace morvane::printout
