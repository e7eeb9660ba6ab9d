/*
 * Keeps four text views stacked at one place and lets the slot bookkeeping in slots_ decide which
 * one is seen, what the document list offers and what the caption says. The new, close, list and
 * save commands change slots_ first and then call showState, which copies that state to the
 * widgets. A report enters through setReport, which fills the first view. Save and print first ask
 * slots_ whether a document is open, then take the view of its target slot and turn that view's
 * QTextDocument into RTF, text, PDF or printed pages. Closing, by button or by unloadQuietly,
 * passes through closeEvent, where quiet_ decides whether the main window comes forward.
 */
#include "morvane/ui/frmout.h"

#include "common/atomic_file.h"
#include "common/ui/boxes.h"
#include "common/ui/form_binding.h"
#include "common/twips.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"
#include "morvane/documents/rtf.h"
#include "morvane/documents/save_target.h"
#include "morvane/documents/textfile.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/remembered.h"
#include "morvane/printout/report_pages.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolBar>
#include <QUrl>

#include <cmath>

namespace morvane::ui {
namespace {

using common::ui::makeControl;

// The name under which slot 1 keeps the section drawing it took at load.
const QUrl kDrawingUrl(QStringLiteral("morvane:section-drawing"));

// The three types stand in the same order as kSaveSuffixes, so a type added or moved here needs
// the same change there.
const QString kSaveFilter = QStringLiteral("RTF格式文档|*.rtf|文本文档|*.txt|PDF文件|*.pdf");
// What the dialog adds to a name typed without an extension, for each type: RTF and text files
// are written under the name as typed.
const QStringList kSaveSuffixes = {QString(), QString(), QStringLiteral("pdf")};
const QString kAppTitle = QStringLiteral("Morvane");

// The window as it is designed; a screen with less room gets a smaller one, the documents
// taking what is left below the buttons.
constexpr int kDesignedWidth = 10800;
constexpr int kDesignedHeight = 9000;
// In twips, like the two sizes above. The buttons end at 60 + 375 = 435, inside this strip of 495,
// while the list, 315 high from 435, reaches down to 750 and so covers part of the documents.
constexpr int kViewsTop = 495;

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Through the one file writer: a failure leaves an existing file as it was, and says why.
common::FileWrite writeFile(const QString& path, const std::string& bytes) {
    return common::writeFileAtomically(QFile::encodeName(path).toStdString(), bytes);
}

}  // namespace

// Taken from the printing code, so the views on screen and the printed report use one font
// definition.
QFont fixedPitchSongti(double pointSize) { return printout::reportFont(pointSize); }

// Both references and the project callback are kept and used by later commands, so what they refer
// to must outlive this window. As a child of mainWindow it is also destroyed along with it.
frmout::frmout(common::ui::Boxes& boxes, Dialogs& dialogs, QWidget* mainWindow, std::function<ProjectTexts()> project,
               QImage sectionPicture)
    : QWidget(mainWindow, Qt::Window),
      boxes_(boxes),
      dialogs_(dialogs),
      mainWindow_(mainWindow),
      project_(std::move(project)),
      pendingPicture_(std::move(sectionPicture)) {
    setObjectName(QStringLiteral("frmout"));
    // Once a close is accepted Qt deletes this object, so a plain pointer to the window must not
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    common::ui::fitLaidOut(this, common::ui::twipsSize(kDesignedWidth, kDesignedHeight), mainWindow, true);

    Toolbar1 = makeControl<QToolBar>(this, "Toolbar1", 0, 0, kDesignedWidth, kViewsTop);
    Cmdnew = makeControl<QPushButton>(this, "Cmdnew", 120, 60, 1095, 375, QStringLiteral("新建(&N)"));
    Cmdopen = makeControl<QPushButton>(this, "Cmdopen", 1335, 60, 1095, 375, QStringLiteral("打开(&O)"));
    Cmdsave = makeControl<QPushButton>(this, "Cmdsave", 2550, 60, 1095, 375, QStringLiteral("保存(&S)"));
    Cmdprint = makeControl<QPushButton>(this, "Cmdprint", 3765, 60, 1095, 375, QStringLiteral("打印(&P)"));
    cmdclose = makeControl<QPushButton>(this, "cmdclose", 4980, 60, 1095, 375, QStringLiteral("关闭(&C)"));
    cmdwindows = makeControl<QPushButton>(this, "cmdwindows", 6195, 60, 1095, 375, QStringLiteral("窗口(&W)"));
    cmdexit = makeControl<QPushButton>(this, "cmdexit", 7410, 60, 1095, 375, QStringLiteral("退出(&X)"));
    static const char* const kViewNames[] = {"RichTextBox1", "RichTextBox2", "RichTextBox3", "RichTextBox4"};
    // All four views get the same rectangle; showState later leaves at most one of them visible.
    for (int k = 0; k < 4; ++k) {
        QTextEdit* v = makeControl<QTextEdit>(this, kViewNames[k], 0, kViewsTop, kDesignedWidth, kDesignedHeight - kViewsTop);
        v->setAcceptRichText(true);
        // Without wrapping, a long report line stays one line and its columns are not broken by a
        // narrow window.
        v->setLineWrapMode(QTextEdit::NoWrap);
        v->setFont(fixedPitchSongti());
        v->document()->setDefaultFont(fixedPitchSongti());
        views_[k] = v;
    }
    // The controls were made at the designed size; this fits the views and the toolbar to the size
    // the window really got.
    layOutViews();
    // The list drops down over the documents, so it comes last.
    Combo1 = makeControl<QComboBox>(this, "Combo1", 6195, 435, 1695, 315);
    Combo1->hide();

    connect(Cmdnew, &QPushButton::clicked, this, &frmout::Cmdnew_Click);
    connect(Cmdsave, &QPushButton::clicked, this, &frmout::Cmdsave_Click);
    connect(Cmdprint, &QPushButton::clicked, this, &frmout::Cmdprint_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmout::cmdclose_Click);
    // The list opens on a press of any mouse button (and on the button's key).
    connect(cmdwindows, &QPushButton::pressed, this, &frmout::cmdwindows_MouseDown);
    // QPushButton emits pressed for the left button and the keyboard only, so presses of other
    // buttons are caught in eventFilter.
    cmdwindows->installEventFilter(this);
    // activated comes only from a user's choice, also when the same entry is picked again, so
    // items added by showState do not call back into Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, &frmout::Combo1_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmout::cmdexit_Click);

    // A new window holds one document, the latest result; Open is not offered.
    Cmdopen->setEnabled(false);
    setWindowTitle(fromStd(slots_.caption()));
    showState();
    // Slot 1, which takes the report and the section picture, has the focus.
    views_[0]->setFocus();
}

void frmout::layOutViews() {
    const int top = common::ui::pixels(kViewsTop);
    Toolbar1->resize(width(), Toolbar1->height());
    for (QTextEdit* v : views_) v->setGeometry(0, top, width(), height() - top);
}

void frmout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutViews();
}

documents::BookProperties frmout::book() const {
    // Called once, so that name and code come from the same moment.
    const ProjectTexts project = project_();
    return documents::bookProperties(project.name.toStdString(), project.code.toStdString());
}

// Slot numbers run from 1 and view indexes from 0: front() == 2 shows views_[1], and a value
// outside 1 to 4 hides all the views. List entries are only appended: with 2 items shown and 3
// entries kept, just entries[2] is added. Entries already shown are not rewritten, so this relies
// on the list growing at its end.
void frmout::showState() {
    for (int k = 0; k < 4; ++k) views_[k]->setVisible(slots_.front() == k + 1);
    const auto& entries = slots_.list();
    for (auto i = static_cast<std::size_t>(Combo1->count()); i < entries.size(); ++i)
        Combo1->addItem(fromStd(entries[i]));
    Combo1->setVisible(slots_.listShown());
    setWindowTitle(fromStd(slots_.caption()));
}

void frmout::setReport(const QString& report) {
    QString text = report;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextEdit* slot1 = views_[0];
    // New text must not take on the format of a picture the cursor stands after.
    slot1->setCurrentCharFormat(QTextCharFormat());
    slot1->setPlainText(text);
    // True only until the first picture has been inserted, as the image is emptied below; a null
    // image given to the constructor means that none is ever inserted.
    if (!pendingPicture_.isNull()) {
        // The text holds only the picture's name; the pixels are found through this resource,
        // which saveRtf and printView look up again under the same URL.
        slot1->document()->addResource(QTextDocument::ImageResource, kDrawingUrl, pendingPicture_);
        QTextImageFormat picture;
        picture.setName(kDrawingUrl.toString());
        // The picture may carry more pixels than it shows (print resolution): it stands at its
        // logical size.
        const QSizeF shown = pendingPicture_.deviceIndependentSize();
        // An image 1200 pixels wide with a device pixel ratio of 3 is shown 400 wide and keeps its
        // 1200 pixels for output.
        picture.setWidth(shown.width());
        picture.setHeight(shown.height());
        slot1->textCursor().insertImage(picture);
        slot1->setCurrentCharFormat(QTextCharFormat());
        pendingPicture_ = QImage();
    }
    slot1->document()->clearUndoRedoStacks();
}

void frmout::Cmdnew_Click() {
    // A refusal returns before showState, so the window stays as it was.
    if (!slots_.newDocument(projectName().toStdString())) {
        boxes_.message(this, QString::fromUtf8(documents::kTooManyDocuments), kAppTitle, common::ui::BoxIcon::none);
        return;
    }
    showState();
}

void frmout::cmdclose_Click() {
    slots_.close();
    showState();
}

bool frmout::eventFilter(QObject* watched, QEvent* event) {
    // The left button is left out because its pressed signal already opens the list; otherwise one
    // press would run the handler twice. The event is passed on, not consumed.
    if (watched == cmdwindows && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        cmdwindows_MouseDown();
    return QWidget::eventFilter(watched, event);
}

void frmout::cmdwindows_MouseDown() {
    slots_.showList();
    // Comes before raise and setFocus because it makes the list visible, and a hidden widget
    // cannot take the focus at once.
    showState();
    Combo1->raise();
    Combo1->setFocus();
}

void frmout::Combo1_Click(int position) {
    slots_.select(position, projectName().toStdString());
    showState();
}

void frmout::Cmdsave_Click() {
    if (slots_.nothingOpen()) {
        showNothingOpen();
        return;
    }
    // A slot number counted from 1, hence k - 1 at the views. It is asked for only after
    // nothingOpen has been ruled out.
    const int k = slots_.target();
    const QString preset = fromStd(documents::presetFileName(projectName().toStdString()));
    const auto choice = dialogs_.saveFile(this, kSaveFilter, kSaveSuffixes, preset);
    if (!choice) return;
    // The path and the kind are settled together from the typed name and the chosen filter. From
    // here on target.path is used for writing, messages and the caption, not the path the dialog
    // returned.
    const documents::SaveTarget target = documents::saveTarget(choice->path.toStdString(), choice->filter);
    const QString path = fromStd(target.path);
    const QTextDocument& document = *views_[k - 1]->document();
    common::FileWrite written;
    switch (target.kind) {
    case documents::SaveKind::rtf: written = saveRtf(document, path); break;
    case documents::SaveKind::text: written = saveText(document, path); break;
    case documents::SaveKind::pdf: written = savePdf(document, path, book()); break;
    }
    if (!written) {
        boxes_.message(this, QStringLiteral("文件保存失败:") + path + QStringLiteral("：") + fromStd(written.reason) + QStringLiteral("。"),
                       kAppTitle, common::ui::BoxIcon::exclamation);
        return;
    }
    // Only now is the file on the disk whole: the caption may name it, and the dialog may start
    // in its folder next time.
    slots_.saved(target.path);
    rememberFolder(dialogName(true, kSaveFilter), path);
    showState();
}

void frmout::Cmdprint_Click() {
    if (slots_.nothingOpen()) {
        showNothingOpen();
        return;
    }
    const int k = slots_.target();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog is told whether text is selected; when it is cancelled, nothing is printed.
    if (!dialogs_.choosePrinter(this, printer, views_[k - 1]->textCursor().hasSelection())) return;
    printView(*views_[k - 1], printer, book());
}

void frmout::showNothingOpen() {
    boxes_.message(this, QString::fromUtf8(documents::kNothingOpen), kAppTitle, common::ui::BoxIcon::exclamation);
}

void frmout::cmdexit_Click() { close(); }

void frmout::unloadQuietly() {
    // Must be set before close(), which runs closeEvent before it returns.
    quiet_ = true;
    close();
}

void frmout::closeEvent(QCloseEvent* event) {
    if (!quiet_ && mainWindow_) common::ui::bringToFront(mainWindow_);
    event->accept();
}

common::FileWrite frmout::saveRtf(const QTextDocument& document, const QString& path) {
    documents::RtfWriter rtf;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The break goes before each block except the first, so three blocks get two breaks and
        // none trails at the end.
        if (block != document.begin()) rtf.text("\n");
        // A fragment is a run of characters with one format, so it is either text or pictures,
        // never both.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) {
                rtf.text(fragment.text().toStdString());
                continue;
            }
            const QVariant resource =
                document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            const QImage image = resource.value<QImage>();
            // A picture whose name leads to no image in the document is left out, and the rest is
            // still written.
            if (image.isNull()) continue;
            // Shown at the size the document gives it, with all the pixels it has.
            const QTextImageFormat imageFormat = format.toImageFormat();
            // A format without a width gives no size to show, so the image's own logical size
            // stands in.
            const QSizeF shown = imageFormat.width() > 0 ? QSizeF(imageFormat.width(), imageFormat.height())
                                                         : image.deviceIndependentSize();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            // One fragment holds each run of the same picture, one character per picture.
            for (int i = 0; i < fragment.length(); ++i)
                rtf.picture({png.toStdString(), image.width(), image.height(),
                             common::pixelsToTwips(int(std::lround(shown.width()))),
                             common::pixelsToTwips(int(std::lround(shown.height())))});
        }
    }
    return writeFile(path, rtf.finish());
}

common::FileWrite frmout::savePdf(const QTextDocument& document, const QString& path,
                                 const documents::BookProperties& book) {
    // Uses the same reportItems step as printView, so the file and the printout start from the
    // same content.
    return printout::writeReportPdf(printout::reportItems(document), path, book);
}

common::FileWrite frmout::saveText(const QTextDocument& document, const QString& path) {
    // toPlainText separates the blocks with a single line feed; plainTextFile then makes the bytes
    // of the file from that.
    return writeFile(path, documents::plainTextFile(document.toPlainText().toStdString()));
}

void frmout::printView(const QTextEdit& view, QPrinter& printer, const documents::BookProperties& book) {
    // The range is decided by the view's selection, not by the dialog's setting.
    if (printer.printRange() == QPrinter::Selection) printer.setPrintRange(QPrinter::AllPages);
    const QString title = fromStd(book.title);
    printer.setDocName(title);
    printer.setCreator(fromStd(book.creator));
    const QTextCursor cursor = view.textCursor();
    if (!cursor.hasSelection()) {
        printout::printReport(printout::reportItems(*view.document()), printer, title);
        return;
    }
    QTextDocument selection;
    // A new document starts with the application's default font, which would upset the columns of
    // text that carries no font of its own.
    selection.setDefaultFont(view.document()->defaultFont());
    // The copied fragment brings only the picture's name, so the drawing itself must be in the
    // temporary document before its items are made.
    const QVariant picture = view.document()->resource(QTextDocument::ImageResource, kDrawingUrl);
    if (picture.isValid()) selection.addResource(QTextDocument::ImageResource, kDrawingUrl, picture);
    QTextCursor(&selection).insertFragment(cursor.selection());
    printout::printReport(printout::reportItems(selection), printer, title);
}

}  // namespace morvane::ui
