#include "unit/ui/frmjinzhi.h"
#include "unit/ui/result_field.h"

#include "common/ui/form_binding.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"
#include "unit/ui/frames.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace unit::ui {

using common::ui::makeControl;

// A typing limit that, unlike QLineEdit::setMaxLength, leaves a longer text already there alone:
// it refuses only edits that make the text longer than the limit and longer than it was.
class LengthCap : public QValidator {
public:
    LengthCap(QLineEdit* edit) : QValidator(edit), accepted_(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { accepted_ = t.size(); });
    }
    void setLimit(int limit) { limit_ = limit; }
    State validate(QString& input, int&) const override {
        if (limit_ > 0 && input.size() > limit_ && input.size() > accepted_) return Invalid;
        return Acceptable;
    }

private:
    qsizetype accepted_;
    int limit_ = 0;
};

namespace {

const char* const kBaseCaptions[] = {"十进制", "八进制", "十六进制", "二进制"};
constexpr int kOptionTop[] = {960, 1320, 1680, 2040};

}  // namespace

frmJinzhi::frmJinzhi(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmJinzhi");
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads; cmdClose only hides
    setWindowTitle(QStringLiteral("进制转换"));

    auto* fraInput = makeControl<QGroupBox>(this, "fraInput", 120, 120, 2415, 2535, QStringLiteral("输入区"));
    txtInput = makeControl<QLineEdit>(fraInput, "txtInput", 240, 480, 1935, 270);
    auto* fraOutput = makeControl<QGroupBox>(this, "fraOutput", 2640, 120, 2415, 2535, QStringLiteral("输出区"));
    txtOutput = makeControl<QLineEdit>(fraOutput, "txtOutput", 240, 480, 1935, 270);
    showAsResultField(txtOutput);
    for (int i = 0; i < 4; ++i) {
        const QString caption = QString::fromUtf8(kBaseCaptions[i]);
        optInput[i] = makeControl<QRadioButton>(fraInput, ("optInput" + std::to_string(i)).c_str(), 360,
                                                kOptionTop[i], 1215, 255, caption);
        optOutput[i] = makeControl<QRadioButton>(fraOutput, ("optOutput" + std::to_string(i)).c_str(), 480,
                                                 kOptionTop[i], 1215, 255, caption);
    }
    captionOnBorder(fraInput);
    captionOnBorder(fraOutput);
    cmdClose = makeControl<QPushButton>(this, "cmdClose", 3480, 2760, 1455, 375, QStringLiteral("关闭(&C)"));

    cap_ = new LengthCap(txtInput);
    txtInput->setValidator(cap_);

    for (int i = 0; i < 4; ++i) {
        connect(optInput[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) binding_.handle([this, i] { form_.optInput_Click(i); });
        });
        connect(optOutput[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) binding_.handle([this, i] { form_.optOutput_Click(i); });
        });
    }
    connect(txtInput, &QLineEdit::textChanged, this, [this] { binding_.handle([this] { form_.txtInput_Change(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    binding_.texts({{txtInput, &form_.txtInput}, {txtOutput, &form_.txtOutput}});
    for (int i = 0; i < 4; ++i) binding_.checks({{optInput[i], &form_.optInput[i]}, {optOutput[i], &form_.optOutput[i]}});
    binding_.alsoShow([this] { cap_->setLimit(form_.inputMaxLength); });
    common::ui::fitFixedLayout(this, 5175, 3255, parent);
    // The options the record starts with; loading converts nothing.
    binding_.push();
}

}  // namespace unit::ui
