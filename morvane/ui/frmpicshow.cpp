#include "morvane/ui/frmpicshow.h"

#include "common/ui/form_binding.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"
#include "morvane/ui/section_picture.h"
#include "morvane/ui/windows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvane::ui {
namespace {

using common::ui::makeControl;

// The window's client area: the controls' extent with the same 120-twip margin they keep
// from the top edge.
constexpr int kClientWidth = 7845;
constexpr int kClientHeight = 5655;

}  // namespace

frmpicshow::frmpicshow(QWidget* mainWindow, SectionTexts mainTexts)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), mainTexts_(std::move(mainTexts)) {
    setObjectName(QStringLiteral("frmpicshow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("檁条图例(单位:mm2)"));

    Label1 = makeControl<QLabel>(this, "Label1", 0, 180, 1335, 255, QStringLiteral("檁条高度h"));
    Text1 = makeControl<QLineEdit>(this, "Text1", 1440, 120, 855, 375);
    Label2 = makeControl<QLabel>(this, "Label2", 0, 660, 1335, 255, QStringLiteral("翼缘宽度b"));
    Text2 = makeControl<QLineEdit>(this, "Text2", 1440, 600, 855, 375);
    Label3 = makeControl<QLabel>(this, "Label3", 0, 1140, 1215, 255, QStringLiteral("自由边长a"));
    Text3 = makeControl<QLineEdit>(this, "Text3", 1440, 1080, 855, 375);
    Label4 = makeControl<QLabel>(this, "Label4", 0, 1620, 1215, 255, QStringLiteral("檁条厚度t"));
    Text4 = makeControl<QLineEdit>(this, "Text4", 1440, 1560, 855, 375);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Label4->setBuddy(Text4);
    Command1 = makeControl<QPushButton>(this, "Command1", 120, 2160, 975, 375, QStringLiteral("显示图例"));
    Command2 = makeControl<QPushButton>(this, "Command2", 1440, 2160, 975, 375, QStringLiteral("返回(&P)"));
    Frame1 = makeControl<QGroupBox>(this, "Frame1", 120, 2760, 2415, 2775, QStringLiteral("檁条截面信息"));
    Label5 = makeControl<QLabel>(Frame1, "Label5", 0, 240, 2415, 2295);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setWordWrap(true);
    Picture1 = new SectionPicture(diagrams::kLargeWidth, diagrams::kLargeHeight, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    common::ui::placeAt(Picture1, 2760, 120, diagrams::kLargeWidth, diagrams::kLargeHeight);

    common::ui::fitFixedLayout(this, kClientWidth, kClientHeight, mainWindow);

    showForm();
    connect(Command1, &QPushButton::clicked, this, &frmpicshow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmpicshow::Command2_Click);

    // The drawing is made as the window loads, so that it is there before the window is shown.
    Command1->click();
}

void frmpicshow::showBeside() {
    common::ui::showPlaced(this, [this] {
        return mainWindow_ ? besideWindow(*mainWindow_, *this) : pos();
    });
    form_.text = mainSectionTexts();
    showForm();
}

std::array<std::string, 4> frmpicshow::mainSectionTexts() const {
    if (!mainTexts_) return form_.text;  // no main window to follow: the window's own texts
    const std::array<QString, 4> texts = mainTexts_();
    return {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(), texts[3].toStdString()};
}

void frmpicshow::showForm() {
    common::ui::pushTexts({{Text1, &form_.text[0]}, {Text2, &form_.text[1]}, {Text3, &form_.text[2]},
                           {Text4, &form_.text[3]}});
    Label5->setText(QString::fromStdString(form_.label5));
}

void frmpicshow::Command1_Click() {
    common::ui::pullTexts({{Text1, &form_.text[0]}, {Text2, &form_.text[1]}, {Text3, &form_.text[2]},
                           {Text4, &form_.text[3]}});
    const diagrams::Drawing drawing =
        form_.onCommand1(mainSectionTexts(), Picture1->widthTwips(), Picture1->heightTwips());
    showForm();
    Picture1->draw(drawing);
}

void frmpicshow::Command2_Click() { close(); }

void frmpicshow::closeEvent(QCloseEvent* event) {
    if (mainWindow_) common::ui::bringToFront(mainWindow_);
    event->accept();
}

}  // namespace morvane::ui
