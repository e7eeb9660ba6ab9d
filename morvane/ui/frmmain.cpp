#include "morvane/ui/frmmain.h"

#include "common/ui/application.h"
#include "common/ui/boxes.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"
#include "morvane/files/design_file.h"
#include "common/numtext.h"
#include "morvane/core/run_design.h"
#include "morvane/files/recent_designs.h"
#include "morvane/files/section_table.h"
#include "morvane/selection/selection.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmpicshow.h"
#include "morvane/ui/frmselect.h"
#include "morvane/ui/remembered.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace morvane::ui {
namespace {

using common::ui::makeControl;

const QString kInFilter = QStringLiteral("in格式文档|*.in");

// The code frame (at x = 7920) spans its options, with the first one's left margin on both sides,
// and reaches out to the right of the window's other frames for them: under it and above it the
// window has no room. The window keeps its right margin beyond it.
constexpr int kCodeFrameLeft = 7920;
constexpr int kCodeFrameWidth = [] {
    int right = 0;
    for (const DesignCodeRow& c : kDesignCodes) right = std::max(right, c.x + c.width);
    return right + kDesignCodes[0].x;
}();
constexpr int kWindowWidth = kCodeFrameLeft + kCodeFrameWidth + 195;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

// ---- TextBox ----

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (onEnter && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        onEnter();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (onGotFocus) onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onLostFocus) onLostFocus();
}

// ---- frmmain ----

frmmain::frmmain(Windows& windows) : QWidget(nullptr), windows_(windows) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Morvane"));
    // A fixed single border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(common::ui::songti(10.5));
    buildControls();
    bindControls();
    connectHandlers();
    common::ui::fitFixedLayout(this, kWindowWidth, 8355);
    common::ui::centreOnScreen(this);
}

void frmmain::createFields(bool inFrames) {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const FieldPlace& at = kInputFields[i].place;
        if ((at.frame != nullptr) != inFrames) continue;
        QWidget* parent = this;
        if (at.frame) parent = findChild<QGroupBox*>(QString::fromUtf8(at.frame));
        QLabel* caption = makeControl<QLabel>(parent, at.captionName, at.captionX, at.captionY, at.captionWidth,
                                              at.captionHeight, QString::fromUtf8(at.caption));
        TextBox* box = makeControl<TextBox>(parent, kInputFields[i].control, at.x, at.y, at.width, at.height);
        // A caption taller than one line wraps.
        caption->setWordWrap(at.captionHeight > 255);
        caption->setBuddy(box);
        if (kInputFields[i].tip) box->setToolTip(QString::fromUtf8(kInputFields[i].tip));
        fields[i] = box;
        captions[i] = caption;
    }
}

void frmmain::buildControls() {
    // The fields of the window itself come first: text1 is where the focus starts.
    createFields(false);
    cmdopen = makeControl<QPushButton>(this, "cmdopen", 7920, 240, 1095, 375, QStringLiteral("打开(&O)"));
    cmdsave = makeControl<QPushButton>(this, "cmdsave", 7920, 840, 1095, 375, QStringLiteral("保存(&S)"));
    cmdhelp = makeControl<QPushButton>(this, "cmdhelp", 9240, 240, 1095, 375, QStringLiteral("帮助(&H)"));
    cmdshow = makeControl<QPushButton>(this, "cmdshow", 9240, 840, 1095, 375, QStringLiteral("显示(&C)"));
    cmdexit = makeControl<QPushButton>(this, "cmdexit", 10440, 240, 1095, 375, QStringLiteral("关闭(&X)"));
    cmdquickshow = makeControl<QPushButton>(this, "cmdquickshow", 10440, 840, 1095, 375, QStringLiteral("快速显示"));
    Check1 = makeControl<QCheckBox>(this, kRoofRestraint.control, kRoofRestraint.x, kRoofRestraint.y, kRoofRestraint.width,
                                    kRoofRestraint.height, QString::fromUtf8(kRoofRestraint.caption));

    cmdtu = makeControl<QPushButton>(this, "cmdtu", 120, 1680, 975, 375, QStringLiteral("图例(&T)"));
    Picture1 = new SectionPicture(3615, 2655, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    common::ui::placeAt(Picture1, 240, 1920, 3615, 2655);
    // The dimensioned drawing and the selection of the lightest section hang on the picture of
    // the section, without controls of their own: context menu entries, and shortcuts the tooltip
    // names. The picture takes the focus, and Enter opens the drawing as a click does.
    actdrawing = new QAction(QStringLiteral("显示截面大样图(&D)"), this);
    actdrawing->setObjectName(QStringLiteral("actdrawing"));
    actdrawing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actselect = new QAction(QStringLiteral("按截面表选择最轻截面(&L)..."), this);
    actselect->setObjectName(QStringLiteral("actselect"));
    actselect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Picture1->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* action : {actdrawing, actselect}) {
        action->setShortcutContext(Qt::WindowShortcut);
        Picture1->addAction(action);
        addAction(action);
    }
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setToolTip(QStringLiteral("单击、Enter 或 Ctrl+D: 显示截面大样图; 右键菜单或 Ctrl+L: 按截面表选择最轻截面"));
    // The picture has no caption of its own to be announced by.
    Picture1->setAccessibleName(QStringLiteral("截面图例"));

    // Over the legend's empty top right corner, whole, unlike the legend's button.
    // The list drops down without holding the program in a loop of its own until it closes.
    cmdrecent = makeControl<QPushButton>(this, "cmdrecent", 2520, 1680, 1335, 375, QStringLiteral("最近打开(&R)"));
    menurecent = new QMenu(cmdrecent);
    menurecent->setObjectName(QStringLiteral("menurecent"));

    Frame2 = makeControl<QGroupBox>(this, "Frame2", 4080, 1800, 3615, 2775, QStringLiteral("檁条截面参数(单位：mm)"));

    Frame5 = makeControl<QGroupBox>(this, "Frame5", kCodeFrameLeft, 1800, kCodeFrameWidth, 735, QStringLiteral("设计规范"));
    QRadioButton** options[] = {&Optcode1, &Optcode2, &Optcode3};
    static_assert(std::size(options) == kDesignCodes.size());
    for (std::size_t i = 0; i < kDesignCodes.size(); ++i) {
        const DesignCodeRow& c = kDesignCodes[i];
        *options[i] = makeControl<QRadioButton>(Frame5, c.control, c.x, c.y, c.width, c.height, QString::fromUtf8(c.caption));
    }

    Frame3 = makeControl<QGroupBox>(this, "Frame3", 7920, 2640, 3615, 1935, QStringLiteral("风荷载(单位:KN/m2)"));

    Frame4 = makeControl<QGroupBox>(this, "Frame4", 240, 4800, 3615, 3375, QStringLiteral("计算几何参数(单位:m)"));
    QComboBox** lists[] = {&Combo1, &Combo2, &Combo3};
    QLabel** listCaptions[] = {&Label16, &Label17, &Label22};
    static_assert(std::size(lists) == kListFields.size());
    // The lists first, then their captions, as the window has always made them.
    for (std::size_t i = 0; i < kListFields.size(); ++i) {
        const ListField& list = kListFields[i];
        const FieldPlace& at = list.place;
        *lists[i] = makeControl<QComboBox>(Frame4, list.control, at.x, at.y, at.width, at.height);
        // The lists offer their entries only; nothing can be typed into them.
        for (int k = 0; k < static_cast<int>(list.count); ++k) (*lists[i])->addItem(QString::fromUtf8(list.shown(k)));
    }
    for (std::size_t i = 0; i < kListFields.size(); ++i) {
        const FieldPlace& at = kListFields[i].place;
        *listCaptions[i] = makeControl<QLabel>(Frame4, at.captionName, at.captionX, at.captionY, at.captionWidth,
                                               at.captionHeight, QString::fromUtf8(at.caption));
        (*listCaptions[i])->setBuddy(*lists[i]);
    }

    Frame1 = makeControl<QGroupBox>(this, "Frame1", 4080, 4800, 3615, 3375,
                                    QStringLiteral("屋面荷载标准值(单位：KN/m2,KN)"));
    createFields(true);

    Frame6 = makeControl<QGroupBox>(this, "Frame6", 7920, 4800, 3615, 3375, QStringLiteral("快速显示结果"));
    Labout = makeControl<QLabel>(Frame6, "Labout", 120, 360, 3375, 2895);
    Labout->setWordWrap(true);
    // Each progress message ends in a run of blanks sized to carry the next one onto a new
    // line; that needs half-width blanks.
    Labout->setFont(fixedPitchSongti());
    Labout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Tab goes through the fields in the order they are read, the lists just ahead of the geometry
    // fields below them in Frame4, then the commands.
    std::vector<QWidget*> order;
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const bool firstOfGeometry = kInputFields[i].role == FieldRole::geometry &&
                                     (i == 0 || kInputFields[i - 1].role != FieldRole::geometry);
        if (firstOfGeometry) order.insert(order.end(), {Combo1, Combo2, Combo3});
        order.push_back(fields[i]);
    }
    // The code options are one stop, the chosen one (tabStopAtChosenCode); arrow keys move along them.
    order.insert(order.end(), {cmdshow, cmdopen, cmdrecent, cmdsave, cmdhelp, cmdexit, cmdquickshow});
    for (QRadioButton* option : codeOptions()) order.push_back(option);
    order.insert(order.end(), {Check1, cmdtu, Picture1});
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmmain::connectHandlers() {
    connect(cmdshow, &QPushButton::clicked, this, &frmmain::cmdshow_Click);
    connect(cmdopen, &QPushButton::clicked, this, &frmmain::cmdopen_Click);
    connect(cmdsave, &QPushButton::clicked, this, &frmmain::cmdsave_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmmain::cmdhelp_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmmain::cmdexit_Click);
    connect(cmdquickshow, &QPushButton::clicked, this, &frmmain::cmdquickshow_Click);
    connect(cmdtu, &QPushButton::clicked, this, &frmmain::cmdtu_Click);
    connect(Picture1, &SectionPicture::clicked, actdrawing, &QAction::trigger);
    connect(actdrawing, &QAction::triggered, this, [this] { windows_.showDrawing(); });
    connect(cmdrecent, &QPushButton::clicked, this, [this] {
        fillRecentMenu();
        menurecent->popup(cmdrecent->mapToGlobal(QPoint(0, cmdrecent->height())));
    });
    connect(actselect, &QAction::triggered, this, &frmmain::selectSection_Click);

    // Focus gained selects the text, so that typing replaces it; text1 selects only its
    // "****" placeholder. These run from focus events, which Qt also sends while the window is
    // being destroyed (after ~frmmain): they hold the field itself, never `this`.
    for (const InputField& field : kInputFields) {
        TextBox* t = fieldBox(field);
        t->onGotFocus = [t] { t->selectAll(); };
        if (field.numeric()) t->onEnter = [this, t] { enterPressed(t); };
    }
    TextBox* name = field(FieldRole::projectName);
    name->onGotFocus = [name] { name->setSelection(0, 4); };
    TextBox* h = field(FieldRole::h);
    h->onLostFocus = [h] {
        h->deselect();
        h->setCursorPosition(0);
    };

    for (std::size_t i : kSectionFields) connect(fields[i], &QLineEdit::textChanged, this, &frmmain::sectionTextChanged);
    for (QRadioButton* option : codeOptions()) connect(option, &QRadioButton::toggled, this, &frmmain::tabStopAtChosenCode);
}

void frmmain::tabStopAtChosenCode() {
    // Qt moves the stop to an option only when it takes the focus; a code chosen by the program
    // (a design file opened) would leave it behind.
    for (QRadioButton* option : codeOptions()) option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void frmmain::load(const QDateTime& now) {
    // Setting the section texts would load the hidden drawing window here, four drawings before
    // the first paint; it is loaded once, from the same texts, when the window has appeared.
    loading_ = true;
    setControls(FormInputs::defaults(s(timeText(now))));
    loading_ = false;
    cmdtu->click();
    common::ui::afterFirstPaint(this, [this] { finishLoad(); });
}

void frmmain::finishLoad() {
    // A section change since the paint has loaded the drawing, and drawn last: nothing is left.
    if (windows_.drawing()) return;
    windows_.loadDrawing();
    // The legend stays the start's picture on the clipboard, as when it is drawn last.
    Picture1->copyToClipboard();
}

QString frmmain::timeText(const QDateTime& now) { return now.toString(QStringLiteral("yy-MM-dd HH:mm:ss")); }

QWidget* frmmain::nextAfter(const InputField& field) const {
    // Along the fields in the table's order; the last one hands over to the run command.
    const InputField* next = &field + 1;
    if (next == kInputFields.data() + kInputFields.size()) return cmdshow;
    return fieldBox(*next);
}

void frmmain::enterPressed(TextBox* box) {
    const InputField* field = findInputField(s(box->objectName()));
    if (!field || !field->numeric()) return;
    const EnterVerdict verdict = enterCheck(*field, s(box->text()));
    if (!verdict.accepted) {
        boxes().message(this, q(verdict.message), QString::fromUtf8(kEnterCheckTitle),
                        common::ui::BoxIcon::none);
        box->setFocus();
        box->selectAll();
        return;
    }
    // An accepted section dimension redraws the legend before the focus moves on.
    if (isSectionDimension(field->role)) cmdtu->click();
    QWidget* next = nextAfter(*field);
    next->setFocus();
    if (auto* t = qobject_cast<QLineEdit*>(next)) t->selectAll();
}

std::array<QString, 4> frmmain::sectionTexts() const {
    std::array<QString, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields[kSectionFields[i]]->text();
    return texts;
}

void frmmain::cmdtu_Click() {
    DrawSectionLegend(*Picture1, sectionTexts(), record_);
}

void frmmain::selectSection_Click() {
    const FormInputs form = controls();
    std::vector<std::string> answers;
    if (designCode(form.code).asksWebRatio) {
        // A GBJ18-87 run asks for the web's effective ratio; one answer serves every size.
        const auto answer = prompt("规范GBJ18-87的计算需要腹板有效宽厚比。输入一个数值，每个截面的计算都按它回答:",
                                   "有效宽厚比输入")
                                .answer();
        if (!answer) return;
        if (!common::readFieldNumber(*answer).ok()) {
            message("有效宽厚比输入有误(非数字输入)，请核对后输入!", "有效宽厚比输入", true);
            return;
        }
        answers.push_back(*answer);
    }
    const std::vector<std::string> tables = shippedSectionTables(s(QCoreApplication::applicationDirPath()));
    if (tables.empty()) {
        message(std::string("找不到随程序安装的截面表") + kShippedSectionTables[0] + "。", "选择最轻截面", true);
        return;
    }
    auto* dialog = new frmselect(form, answers, tables, boxes(), dialogs(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->useTables(tables)) {
        delete dialog;
        return;
    }
    connect(dialog, &frmselect::sizeChosen, this, &frmmain::enterSection);
    dialog->open();
}

void frmmain::enterSection(const SectionSize& size) {
    for (std::size_t i = 0; i < size.dims.size(); ++i) {
        TextBox* box = fields[kSectionFields[i]];
        box->setFocus();
        box->setText(q(size.dims[i]));
        enterPressed(box);
    }
}

void frmmain::sectionTextChanged() {
    // The dimensioned section drawing follows every change of the section fields, loaded unshown.
    if (loading_) return;
    windows_.loadDrawing().Command1_Click();
}

// ---- Host ----

void frmmain::bindControls() {
    for (const InputField& field : kInputFields) binding_.text(fieldBox(field), &form_.text(field));
    binding_.list(Combo1, nullptr, &form_.Combo1);
    binding_.list(Combo2, nullptr, &form_.Combo2);
    binding_.list(Combo3, nullptr, &form_.Combo3);
    binding_.check(Check1, &form_.Check1);
    // The code options are one choice, held as the code chosen.
    binding_.alsoPull([this] {
        const auto options = codeOptions();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i]->isChecked()) form_.code = kDesignCodes[i].code;
    });
    binding_.alsoShow([this] {
        QRadioButton* chosen = codeOptions()[indexOf(form_.code)];
        if (!chosen->isChecked()) chosen->setChecked(true);
    });
}

FormInputs frmmain::controls() {
    binding_.pull();
    return form_;
}

void frmmain::setControls(const FormInputs& f) {
    form_ = f;
    binding_.push();
}

void frmmain::message(const std::string& text, const std::string& title, bool exclamation) {
    boxes().message(this, q(text), q(title),
                    exclamation ? common::ui::BoxIcon::exclamation : common::ui::BoxIcon::none);
}

PromptReply frmmain::prompt(const std::string& text, const std::string& title) {
    const auto answer = boxes().prompt(this, q(text), q(title), QString());
    if (!answer) return {};  // cancelled
    return PromptReply::typed(s(*answer));
}

void frmmain::setLabout(const std::string& text) { Labout->setText(q(text)); }

common::ui::Boxes& frmmain::boxes() const { return windows_.boxes(); }
Dialogs& frmmain::dialogs() const { return windows_.dialogs(); }

// ---- commands ----

void frmmain::cmdshow_Click() {
    const RunOutcome outcome = runDesign(record_, controls(), *this);
    if (!outcome.gaveReport()) {
        showStop(*this, outcome);
        return;
    }
    windows_.showReport(q(outcome.report));
}

void frmmain::cmdhelp_Click() {
    boxes().message(this,
                    QStringLiteral("目前版本还只能计算屋面C形檁条，在后续版本中将增加墙屋面的各种檁条计算!"),
                    QStringLiteral("帮助说明"), common::ui::BoxIcon::none);
}

void frmmain::cmdexit_Click() { close(); }

void frmmain::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other window is still open: the result
    // window goes without showing this one again.
    windows_.unloadResultQuietly();
    event->accept();
    QCoreApplication::quit();
}

void frmmain::cmdsave_Click() {
    DesignFile file;
    const std::string problem = prepareSave(record_, controls(), file);
    if (!problem.empty()) {
        boxes().message(this, q(problem), QString::fromUtf8(kAppTitle), common::ui::BoxIcon::none);
        return;
    }
    // What the file cannot hold is refused before a file is asked for, so an answered dialog
    // is not thrown away.
    std::string bytes;
    if (const FileOutcome form = designFileBytes(file, bytes); !form.ok) {
        boxes().message(this, q(form.message), QString::fromUtf8(kAppTitle),
                        common::ui::BoxIcon::exclamation);
        return;
    }
    const auto choice = dialogs().saveFile(this, kInFilter, {QStringLiteral("in")}, q(proposedFileName(s(field(FieldRole::projectName)->text()))));
    if (!choice) return;
    const FileOutcome written = writeDesignFile(s(choice->path), file);
    if (!written.ok) {
        boxes().message(this, q(written.message), QString::fromUtf8(kAppTitle),
                        common::ui::BoxIcon::exclamation);
        return;
    }
    rememberDesign(choice->path);
    rememberFolder(dialogName(true, kInFilter), choice->path);
}

void frmmain::cmdopen_Click() {
    const auto path = dialogs().openFile(this, kInFilter, QStringLiteral("in"));
    if (path) openDesign(*path, false);
}

bool frmmain::openDesign(const QString& path, bool nameIt) {
    const ReadOutcome read = readDesignFile(s(path));
    if (!read.file) {
        QString text = q(read.message);
        if (nameIt && !text.contains(path)) text = QStringLiteral("无法打开设计文件") + path + QStringLiteral("：\n") + text;
        boxes().message(this, text, QString::fromUtf8(kAppTitle), common::ui::BoxIcon::exclamation);
        return false;
    }
    FormInputs form = controls();
    applyDesignFile(*read.file, record_, form);
    setControls(form);
    rememberDesign(path);
    return true;
}

void frmmain::fillRecentMenu() {
    menurecent->clear();
    const QStringList designs = recentDesigns();
    for (qsizetype i = 0; i < designs.size(); ++i) {
        const QString path = designs[i];
        const bool missing = !QFileInfo::exists(path);
        QAction* entry = menurecent->addAction(q(recentDesignEntry(static_cast<std::size_t>(i), s(path), missing)));
        entry->setToolTip(path);
        // One that is gone is still offered, so that choosing it says why it does not open; then
        // it leaves the list. One that is there but cannot be read stays: it may be mended.
        connect(entry, &QAction::triggered, this, [this, path] {
            if (!openDesign(path, true) && !QFileInfo::exists(path)) forgetDesign(path);
        });
    }
    if (designs.isEmpty()) menurecent->addAction(QStringLiteral("(没有最近打开的设计)"))->setEnabled(false);
}

}  // namespace morvane::ui
