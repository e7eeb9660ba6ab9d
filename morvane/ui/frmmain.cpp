#include "morvane/ui/frmmain.h"

#include "common/ui/application.h"
#include "common/ui/boxes.h"
#include "common/ui/twips.h"
#include "morvane/engine/design_file.h"
#include "morvane/engine/engine.h"
#include "morvane/ui/dialogs.h"
#include "morvane/ui/frmout.h"
#include "morvane/ui/frmpicshow.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace morvane::ui {
namespace {

using common::ui::makeControl;

const QString kInFilter = QStringLiteral("in格式文档|*.in");

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// A label to the left of its field, at the field's height.
QLabel* labelFor(QWidget* parent, const char* name, const QString& text, QWidget* field, int left, int fieldLeft,
                 int fieldTop, int fieldHeight) {
    const int height = 255;
    QLabel* l = makeControl<QLabel>(parent, name, left, fieldTop + (fieldHeight - height) / 2, fieldLeft - left - 60,
                                    height, text);
    l->setBuddy(field);
    return l;
}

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
    common::ui::fixWindowSize(this, 11730, 8355);
    buildControls();
    connectHandlers();
    common::ui::centreOnScreen(this);
}

void frmmain::buildControls() {
    Label1 = makeControl<QLabel>(this, "Label1", 600, 360, 1095, 255, QStringLiteral("工程名称："));
    text1 = makeControl<TextBox>(this, "text1", 2160, 240, 5535, 375);
    Label2 = makeControl<QLabel>(this, "Label2", 600, 840, 1095, 255, QStringLiteral("工程编号："));
    text2 = makeControl<TextBox>(this, "text2", 2160, 720, 5535, 375);
    Label3 = makeControl<QLabel>(this, "Label3", 600, 1320, 1095, 255, QStringLiteral("设计时间："));
    text3 = makeControl<TextBox>(this, "text3", 2160, 1200, 5535, 375);
    Label1->setBuddy(text1);
    Label2->setBuddy(text2);
    Label3->setBuddy(text3);

    cmdopen = makeControl<QPushButton>(this, "cmdopen", 7920, 240, 1095, 375, QStringLiteral("打开(&O)"));
    cmdsave = makeControl<QPushButton>(this, "cmdsave", 7920, 840, 1095, 375, QStringLiteral("保存(&S)"));
    cmdhelp = makeControl<QPushButton>(this, "cmdhelp", 9240, 240, 1095, 375, QStringLiteral("帮助(&H)"));
    cmdshow = makeControl<QPushButton>(this, "cmdshow", 9240, 840, 1095, 375, QStringLiteral("显示(&C)"));
    cmdexit = makeControl<QPushButton>(this, "cmdexit", 10440, 240, 1095, 375, QStringLiteral("关闭(&X)"));
    cmdquickshow = makeControl<QPushButton>(this, "cmdquickshow", 10440, 840, 1095, 375, QStringLiteral("快速显示"));
    Check1 = makeControl<QCheckBox>(this, "Check1", 8040, 1320, 2895, 255, QStringLiteral("屋面板能阻止檩条侧向失稳"));

    cmdtu = makeControl<QPushButton>(this, "cmdtu", 120, 1680, 975, 375, QStringLiteral("图例(&T)"));
    Picture1 = new SectionPicture(3615, 2655, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    common::ui::placeAt(Picture1, 240, 1920, 3615, 2655);

    Frame2 = makeControl<QGroupBox>(this, "Frame2", 4080, 1800, 3615, 2775, QStringLiteral("檁条截面参数(单位：mm)"));
    text4 = makeControl<TextBox>(Frame2, "text4", 2040, 360, 975, 375);
    text5 = makeControl<TextBox>(Frame2, "text5", 2040, 960, 975, 375);
    text6 = makeControl<TextBox>(Frame2, "text6", 2040, 1560, 975, 375);
    text7 = makeControl<TextBox>(Frame2, "text7", 2040, 2160, 975, 375);
    Label12 = labelFor(Frame2, "Label12", QStringLiteral("截面高h:"), text4, 120, 2040, 360, 375);
    Label13 = labelFor(Frame2, "Label13", QStringLiteral("翼缘宽b:"), text5, 120, 2040, 960, 375);
    Label14 = labelFor(Frame2, "Label14", QStringLiteral("自由翼缘a:"), text6, 120, 2040, 1560, 375);
    Label15 = labelFor(Frame2, "Label15", QStringLiteral("檩条板厚t:"), text7, 120, 2040, 2160, 375);

    Frame5 = makeControl<QGroupBox>(this, "Frame5", 7920, 1800, 3615, 735, QStringLiteral("设计规范"));
    Optcode1 = makeControl<QRadioButton>(Frame5, "Optcode1", 120, 360, 1815, 255, QStringLiteral("规程CECS102:98"));
    Optcode2 = makeControl<QRadioButton>(Frame5, "Optcode2", 1920, 360, 1575, 255, QStringLiteral("规范GBJ18-87"));

    Frame3 = makeControl<QGroupBox>(this, "Frame3", 7920, 2640, 3615, 1935, QStringLiteral("风荷载(单位:KN/m2)"));
    text8 = makeControl<TextBox>(Frame3, "text8", 2280, 360, 975, 375);
    text9 = makeControl<TextBox>(Frame3, "text9", 2280, 960, 975, 375);
    text10 = makeControl<TextBox>(Frame3, "text10", 2280, 1440, 975, 375);
    Label9 = labelFor(Frame3, "Label9", QStringLiteral("基本风压值:"), text8, 120, 2280, 360, 375);
    Label10 = labelFor(Frame3, "Label10", QStringLiteral("风压高度变化系数:"), text9, 120, 2280, 960, 375);
    Label11 = labelFor(Frame3, "Label11", QStringLiteral("风载体型系数:"), text10, 120, 2280, 1440, 375);

    Frame4 = makeControl<QGroupBox>(this, "Frame4", 240, 4800, 3615, 3375, QStringLiteral("计算几何参数(单位:m)"));
    Combo1 = makeControl<QComboBox>(Frame4, "Combo1", 2040, 345, 975, 360);
    Combo2 = makeControl<QComboBox>(Frame4, "Combo2", 2040, 840, 975, 360);
    Combo3 = makeControl<QComboBox>(Frame4, "Combo3", 2040, 1320, 975, 360);
    Label16 = labelFor(Frame4, "Label16", QStringLiteral("钢材型号:"), Combo1, 120, 2040, 345, 360);
    Label17 = labelFor(Frame4, "Label17", QStringLiteral("挠度限值:"), Combo2, 120, 2040, 840, 360);
    Label22 = labelFor(Frame4, "Label22", QStringLiteral("拉条数量"), Combo3, 120, 2040, 1320, 360);
    text11 = makeControl<TextBox>(Frame4, "text11", 2040, 1795, 975, 390);
    text12 = makeControl<TextBox>(Frame4, "text12", 2040, 2336, 975, 390);
    text13 = makeControl<TextBox>(Frame4, "text13", 2040, 2880, 975, 390);
    Label18 = labelFor(Frame4, "Label18", QStringLiteral("檩条跨度:"), text11, 120, 2040, 1795, 390);
    Label19 = labelFor(Frame4, "Label19", QStringLiteral("檩条间距:"), text12, 120, 2040, 2336, 390);
    Label20 = labelFor(Frame4, "Label20", QStringLiteral("屋面坡度i:"), text13, 120, 2040, 2880, 390);

    Frame1 = makeControl<QGroupBox>(this, "Frame1", 4080, 4800, 3615, 3375,
                                    QStringLiteral("屋面荷载标准值(单位：KN/m2,KN)"));
    Text14 = makeControl<TextBox>(Frame1, "Text14", 2040, 360, 975, 375);
    Text15 = makeControl<TextBox>(Frame1, "Text15", 2040, 1038, 975, 375);
    Text16 = makeControl<TextBox>(Frame1, "Text16", 2040, 1611, 975, 375);
    Text17 = makeControl<TextBox>(Frame1, "Text17", 2040, 2184, 975, 375);
    Text18 = makeControl<TextBox>(Frame1, "Text18", 2040, 2760, 975, 375);
    Label4 = labelFor(Frame1, "Label4", QStringLiteral("屋面恒载:"), Text14, 120, 2040, 360, 375);
    Label5 = labelFor(Frame1, "Label5", QStringLiteral("屋面活载:"), Text15, 120, 2040, 1038, 375);
    Label6 = labelFor(Frame1, "Label6", QStringLiteral("雪 荷 载:"), Text16, 120, 2040, 1611, 375);
    Label7 = labelFor(Frame1, "Label7", QStringLiteral("积灰荷载:"), Text17, 120, 2040, 2184, 375);
    // The longest caption takes two lines beside its field.
    Label8 = makeControl<QLabel>(Frame1, "Label8", 60, 2700, 1920, 510, QStringLiteral("  施工荷载: (作用在跨中)"));
    Label8->setWordWrap(true);
    Label8->setBuddy(Text18);

    Frame6 = makeControl<QGroupBox>(this, "Frame6", 7920, 4800, 3615, 3375, QStringLiteral("快速显示结果"));
    Labout = makeControl<QLabel>(Frame6, "Labout", 120, 360, 3375, 2895);
    Labout->setWordWrap(true);
    // Each progress message ends in a run of blanks sized to carry the next one onto a new
    // line; that needs half-width blanks.
    Labout->setFont(fixedPitchSongti());
    Labout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The lists offer their entries only; nothing can be typed into them.
    for (const char* grade : kSteelGrades) Combo1->addItem(QString::fromUtf8(grade));
    for (const char* limit : kDeflectionLimits) Combo2->addItem(QString::fromUtf8(limit));
    for (const char* rods : kSagRods) Combo3->addItem(QString::fromUtf8(rods));

    // Tab goes through the inputs in the order they are read.
    QWidget* order[] = {text1,  text2,  text3,  text4,  text5,  text6,  text7,   text8,   text9,   text10,
                        Combo1, Combo2, Combo3, text11, text12, text13, Text14,  Text15,  Text16,  Text17,
                        Text18, cmdshow, cmdopen, cmdsave, cmdhelp, cmdexit, cmdquickshow, Optcode1, Check1, cmdtu};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmmain::connectHandlers() {
    connect(cmdshow, &QPushButton::clicked, this, &frmmain::cmdshow_Click);
    connect(cmdopen, &QPushButton::clicked, this, &frmmain::cmdopen_Click);
    connect(cmdsave, &QPushButton::clicked, this, &frmmain::cmdsave_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmmain::cmdhelp_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmmain::cmdexit_Click);
    connect(cmdquickshow, &QPushButton::clicked, this, &frmmain::cmdquickshow_Click);
    connect(cmdtu, &QPushButton::clicked, this, &frmmain::cmdtu_Click);
    connect(Picture1, &SectionPicture::clicked, this, [this] { windows_.showDrawing(); });

    // Focus gained selects the text, so that typing replaces it; text1 selects only its
    // "****" placeholder.
    for (TextBox* t : {text2, text3, text4, text5, text6, text7, text8, text9, text10, text11, text12, text13, Text14,
                       Text15, Text16, Text17, Text18})
        t->onGotFocus = [t] { t->selectAll(); };
    // These run from focus events, which Qt also sends while the window is being destroyed (after
    // ~frmmain): they hold the field itself, never `this`.
    text1->onGotFocus = [t = text1] { t->setSelection(0, 4); };
    text4->onLostFocus = [t = text4] {
        t->deselect();
        t->setCursorPosition(0);
    };

    for (int i = 0; i < 15; ++i) {
        TextBox* t = numericField(static_cast<NumericField>(i));
        t->onEnter = [this, t] { enterPressed(t); };
    }
    for (TextBox* t : {text4, text5, text6, text7})
        connect(t, &QLineEdit::textChanged, this, &frmmain::sectionTextChanged);
}

void frmmain::load(const QDateTime& now) {
    const FormInputs defaults = FormInputs::defaults(s(timeText(now)));
    setControls(defaults);
    Optcode1->setChecked(true);
    Check1->setChecked(false);
    text13->setToolTip(QStringLiteral("坡度i取值为斜面高度除以斜面水平长"));
    cmdtu->click();
}

QString frmmain::timeText(const QDateTime& now) { return now.toString(QStringLiteral("yy-MM-dd HH:mm:ss")); }

TextBox* frmmain::numericField(NumericField field) const {
    switch (field) {
        case NumericField::text4: return text4;
        case NumericField::text5: return text5;
        case NumericField::text6: return text6;
        case NumericField::text7: return text7;
        case NumericField::text8: return text8;
        case NumericField::text9: return text9;
        case NumericField::text10: return text10;
        case NumericField::text11: return text11;
        case NumericField::text12: return text12;
        case NumericField::text13: return text13;
        case NumericField::Text14: return Text14;
        case NumericField::Text15: return Text15;
        case NumericField::Text16: return Text16;
        case NumericField::Text17: return Text17;
        case NumericField::Text18: return Text18;
    }
    return nullptr;
}

QWidget* frmmain::nextAfter(NumericField field) const {
    if (field == NumericField::Text18) return cmdshow;
    return numericField(static_cast<NumericField>(static_cast<int>(field) + 1));
}

void frmmain::enterPressed(TextBox* field) {
    const auto which = numericFieldByName(s(field->objectName()));
    if (!which) return;
    const EnterVerdict verdict = enterCheck(*which, s(field->text()));
    if (!verdict.accepted) {
        common::ui::boxes().message(this, q(verdict.message), QString::fromUtf8(kEnterCheckTitle),
                                    common::ui::BoxIcon::none);
        field->setFocus();
        field->selectAll();
        return;
    }
    const bool sectionField = *which == NumericField::text4 || *which == NumericField::text5 ||
                              *which == NumericField::text6 || *which == NumericField::text7;
    if (sectionField) cmdtu->click();
    QWidget* next = nextAfter(*which);
    next->setFocus();
    if (auto* t = qobject_cast<QLineEdit*>(next)) t->selectAll();
}

std::array<QString, 4> frmmain::sectionTexts() const {
    return {text4->text(), text5->text(), text6->text(), text7->text()};
}

void frmmain::cmdtu_Click() {
    DrawSectionLegend(*Picture1, sectionTexts(), record_);
}

void frmmain::sectionTextChanged() {
    // The dimensioned section drawing follows every change of the section fields, loaded unshown.
    windows_.loadDrawing().Command1_Click();
}

// ---- Host ----

FormInputs frmmain::controls() const {
    FormInputs f;
    f.text1 = s(text1->text());
    f.text2 = s(text2->text());
    f.text3 = s(text3->text());
    f.text4 = s(text4->text());
    f.text5 = s(text5->text());
    f.text6 = s(text6->text());
    f.text7 = s(text7->text());
    f.text8 = s(text8->text());
    f.text9 = s(text9->text());
    f.text10 = s(text10->text());
    f.text11 = s(text11->text());
    f.text12 = s(text12->text());
    f.text13 = s(text13->text());
    f.Text14 = s(Text14->text());
    f.Text15 = s(Text15->text());
    f.Text16 = s(Text16->text());
    f.Text17 = s(Text17->text());
    f.Text18 = s(Text18->text());
    f.Combo1 = Combo1->currentIndex();
    f.Combo2 = Combo2->currentIndex();
    f.Combo3 = Combo3->currentIndex();
    return f;
}

void frmmain::setControls(const FormInputs& f) {
    text1->setText(q(f.text1));
    text2->setText(q(f.text2));
    text3->setText(q(f.text3));
    text4->setText(q(f.text4));
    text5->setText(q(f.text5));
    text6->setText(q(f.text6));
    text7->setText(q(f.text7));
    text8->setText(q(f.text8));
    text9->setText(q(f.text9));
    text10->setText(q(f.text10));
    text11->setText(q(f.text11));
    text12->setText(q(f.text12));
    text13->setText(q(f.text13));
    Text14->setText(q(f.Text14));
    Text15->setText(q(f.Text15));
    Text16->setText(q(f.Text16));
    Text17->setText(q(f.Text17));
    Text18->setText(q(f.Text18));
    Combo1->setCurrentIndex(f.Combo1);
    Combo2->setCurrentIndex(f.Combo2);
    Combo3->setCurrentIndex(f.Combo3);
}

bool frmmain::optcode1() const { return Optcode1->isChecked(); }
bool frmmain::check1() const { return Check1->isChecked(); }

void frmmain::message(const std::string& text, const std::string& title, bool exclamation) {
    common::ui::boxes().message(this, q(text), q(title),
                                exclamation ? common::ui::BoxIcon::exclamation : common::ui::BoxIcon::none);
}

std::optional<std::string> frmmain::prompt(const std::string& text, const std::string& title) {
    const auto answer = common::ui::boxes().prompt(this, q(text), q(title), QString());
    if (!answer) return std::nullopt;
    return s(*answer);
}

void frmmain::setLabout(const std::string& text) { Labout->setText(q(text)); }

// ---- commands ----

void frmmain::cmdshow_Click() {
    DesignEngine engine(record_, *this);
    if (engine.run() != RunResult::report) return;
    windows_.showReport(q(record_.filestring));
}

void frmmain::cmdhelp_Click() {
    common::ui::boxes().message(this,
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
    const std::string problem = prepareSave(record_, controls(), optcode1(), check1(), file);
    if (!problem.empty()) {
        common::ui::boxes().message(this, q(problem), QString::fromUtf8(kAppTitle), common::ui::BoxIcon::none);
        return;
    }
    const auto choice = dialogs().saveFile(this, kInFilter, QStringLiteral("in"), q(proposedFileName(s(text1->text()))));
    if (!choice) return;
    const FileOutcome written = writeDesignFile(s(choice->path), file);
    if (!written.ok)
        common::ui::boxes().message(this, q(written.message), QString::fromUtf8(kAppTitle),
                                    common::ui::BoxIcon::exclamation);
}

void frmmain::cmdopen_Click() {
    const auto path = dialogs().openFile(this, kInFilter, QStringLiteral("in"));
    if (!path) return;
    const ReadOutcome read = readDesignFile(s(*path));
    if (!read.file) {
        common::ui::boxes().message(this, q(read.message), QString::fromUtf8(kAppTitle),
                                    common::ui::BoxIcon::exclamation);
        return;
    }
    FormInputs form = controls();
    bool code1 = optcode1();
    bool restrained = check1();
    applyDesignFile(*read.file, record_, form, code1, restrained);
    setControls(form);
    if (code1) Optcode1->setChecked(true); else Optcode2->setChecked(true);
    Check1->setChecked(restrained);
}

}  // namespace morvane::ui
