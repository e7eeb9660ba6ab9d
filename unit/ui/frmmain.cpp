#include "unit/ui/frmmain.h"

#include "common/ui/form_binding.h"
#include "common/ui/screen_fit.h"
#include "common/ui/twips.h"
#include "unit/modmain.h"
#include "unit/ui/frames.h"
#include "unit/ui/frmjinzhi.h"
#include "unit/ui/frmjs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace unit::ui {

using common::ui::makeControl;

namespace {

// The mode heights are outer heights; the window frame and caption take this much of them.
constexpr int kFrameTwips = 375;
constexpr int kWidthTwips = 5895;

// Where a quantity button stands: its frame (none: the window), column x and row y, width.
struct ButtonPlace {
    int index;
    int frame;  // -1 window, 0 famForce, 1 famElec, 2 famLight
    int x, y, width;
};
constexpr int kCol[] = {0, 120, 1200, 2280, 3360, 4440};
constexpr int kRow[] = {0, 240, 600, 960};
constexpr int kButtonHeight = 375;

constexpr ButtonPlace kPlaces[] = {
    {0, -1, 240, 1200, 1095}, {1, -1, 1320, 1200, 1095}, {2, -1, 2400, 1200, 1095}, {3, -1, 3480, 1200, 1095},
    // 力、热学
    {4, 0, kCol[1], kRow[1], 1095}, {5, 0, kCol[2], kRow[1], 1095}, {6, 0, kCol[3], kRow[1], 1095},
    {7, 0, kCol[4], kRow[1], 1095}, {8, 0, kCol[5], kRow[1], 1095}, {9, 0, kCol[1], kRow[2], 1095},
    {10, 0, kCol[2], kRow[2], 1095}, {11, 0, kCol[3], kRow[2], 1215}, {12, 0, 3480, kRow[2], 975},
    {31, 0, kCol[5], kRow[2], 1095},
    // 电磁学
    {13, 1, kCol[1], kRow[1], 1095}, {14, 1, kCol[2], kRow[1], 1095}, {15, 1, kCol[3], kRow[1], 1095},
    {16, 1, kCol[4], kRow[1], 1095}, {17, 1, kCol[5], kRow[1], 1095}, {18, 1, kCol[1], kRow[2], 1095},
    {19, 1, kCol[2], kRow[2], 1095}, {20, 1, kCol[3], kRow[2], 1095}, {21, 1, kCol[4], kRow[2], 1095},
    {22, 1, kCol[5], kRow[2], 1095}, {23, 1, kCol[1], kRow[3], 1095},
    // 光度学、辐射学
    {24, 2, kCol[1], kRow[1], 1095}, {25, 2, kCol[2], kRow[1], 1095}, {26, 2, kCol[3], kRow[1], 1095},
    {27, 2, kCol[4], kRow[1], 1215}, {30, 2, 4560, kRow[1], 975}, {28, 2, kCol[1], kRow[2], 1095},
    {29, 2, kCol[2], kRow[2], 1095},
};

// The small picture at the top left: a ruler.
QPixmap rulerPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(1, QColor(222, 176, 60));
    const QRectF body(0.5, size.height() * 0.25, size.width() - 1.0, size.height() * 0.7);
    p.setBrush(g);
    p.setPen(QColor(120, 80, 10));
    p.drawRoundedRect(body, 2, 2);
    for (int i = 1; i * 5 < size.width() - 2; ++i) {
        const double x = i * 5 + 0.5;
        const double len = i % 10 == 0 ? body.height() * 0.7 : (i % 2 == 0 ? body.height() * 0.45 : body.height() * 0.25);
        p.drawLine(QPointF(x, body.top()), QPointF(x, body.top() + len));
    }
    return pm;
}

}  // namespace

frmMain::frmMain(common::ui::Boxes& boxes, const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      boxes_(boxes),
      programDir_(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir),
      form_(QDir(programDir_).filePath(QString::fromLatin1(kSettingsFileName)).toStdString()) {
    setObjectName("frmMain");
    setWindowTitle(QStringLiteral("科学Sorvind"));

    auto* image1 = makeControl<QLabel>(this, "Image1", 360, 140, 945, 405);
    image1->setPixmap(rulerPicture(common::ui::twipsSize(945, 405)));
    auto* frame1 = makeControl<QGroupBox>(this, "Frame1", 1680, 0, 3615, 615);
    optSta = makeControl<QRadioButton>(frame1, "optSta", 360, 240, 1455, 255, QStringLiteral("标准型(&S)"));
    optSci = makeControl<QRadioButton>(frame1, "optSci", 2040, 240, 1335, 255, QStringLiteral("科学型(&C)"));
    makeControl<QLabel>(this, "Label1", 240, 840, 2055, 255, QStringLiteral("请选择要换算的单位："));
    cmdHelp = makeControl<QPushButton>(this, "cmdHelp", 3120, 720, 1215, 375, QStringLiteral("帮助(&H)"));
    cmdExit = makeControl<QPushButton>(this, "cmdExit", 4440, 720, 1215, 375, QStringLiteral("退出(&X)"));
    cmdSys = makeControl<QPushButton>(this, "cmdSys", 4680, 1200, 1095, 375, QStringLiteral("进位制"));
    QGroupBox* frames[] = {
        makeControl<QGroupBox>(this, "famForce", 120, 1680, 5655, 1095, QStringLiteral("力、热学")),
        makeControl<QGroupBox>(this, "famElec", 120, 2880, 5655, 1455, QStringLiteral("电磁学")),
        makeControl<QGroupBox>(this, "famLight", 120, 4440, 5655, 1095, QStringLiteral("光度学、辐射学")),
    };
    for (QGroupBox* f : frames) captionOnBorder(f);
    for (const ButtonPlace& b : kPlaces) {
        QWidget* parent = b.frame < 0 ? static_cast<QWidget*>(this) : frames[b.frame];
        const QString caption = QString::fromUtf8(catalogue()[b.index].caption);
        cmdUnit[b.index] = makeControl<QPushButton>(parent, ("cmdUnit" + std::to_string(b.index)).c_str(), b.x, b.y,
                                                    b.width, kButtonHeight, caption);
        connect(cmdUnit[b.index], &QPushButton::clicked, this, [this, i = b.index] { cmdUnit_Click(i); });
    }

    connect(optSta, &QRadioButton::toggled, this, [this](bool on) {
        if (on) binding_.handle([this] { form_.optSta_Click(); });
    });
    connect(optSci, &QRadioButton::toggled, this, [this](bool on) {
        if (on) binding_.handle([this] { form_.optSci_Click(); });
    });
    connect(cmdSys, &QPushButton::clicked, this, &frmMain::cmdSys_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    binding_.checks({{optSta, &form_.optSta}, {optSci, &form_.optSci}});
    binding_.alsoShow([this] {
        // The standard mode's window is the top of the scientific one: its client ends above the
        // quantities it does not offer.
        common::ui::fitFixedLayout(this, kWidthTwips, windowHeightTwips(form_.mode) - kFrameTwips);
        for (int i = 0; i < 32; ++i) cmdUnit[i]->setEnabled(form_.quantityEnabled(i));
    });
    form_.Form_Load();
    binding_.push();
}

QString frmMain::settingsPath() const { return QString::fromStdString(form_.settingsPath); }

QString frmMain::helpPath() const { return QDir(programDir_).filePath(QStringLiteral("Unit.html")); }

void frmMain::cmdUnit_Click(int index) {
    const auto texts = form_.cmdUnit_Click(index);
    if (!texts) return;
    if (!frmJS_) frmJS_ = new frmJS(form_.converter, this);
    common::ui::showPlaced(frmJS_, [this] { return common::ui::centredOnScreen(frmJS_); });
    frmJS_->quantityChosen(cmdUnit[index]->text(), *texts);
}

void frmMain::cmdSys_Click() {
    if (!frmJinzhi_) frmJinzhi_ = new frmJinzhi(this);
    common::ui::showPlaced(frmJinzhi_, [this] { return common::ui::centredOnScreen(frmJinzhi_); });
}

void frmMain::cmdHelp_Click() {
    const QString path = QDir::toNativeSeparators(helpPath());
    if (!QFileInfo(path).isFile()) {
        boxes_.message(this, QStringLiteral("找不到帮助文件：\n") + path, QStringLiteral("帮助"),
                       common::ui::BoxIcon::exclamation);
        return;
    }
    startHelpViewer(0, path);
}

// The window goes on while the viewer runs; what becomes of it arrives later, as signals.
// A viewer may run as long as the browser it becomes. Its QProcess has no parent and is deleted
// only when it ends: one still running when the window goes is left running (a QProcess
// destroyed then would kill it, and the help with it).
void frmMain::startHelpViewer(int index, const QString& path) {
    if (index >= helpViewers.size()) {
        cannotShowHelp(QStringLiteral("本机没有能显示帮助文件的程序（") + helpViewers.join(QStringLiteral("、")) +
                           QStringLiteral("）"),
                       path);
        return;
    }
    auto* viewer = new QProcess;
    viewer->setProgram(helpViewers[index]);
    viewer->setArguments({path});  // never through a shell: the path is one argument, whatever it holds
    viewer->setStandardInputFile(QProcess::nullDevice());
    viewer->setProcessChannelMode(QProcess::ForwardedChannels);
    const QPointer<frmMain> self(this);
    const QString name = helpViewers[index];
    connect(viewer, &QProcess::errorOccurred, viewer, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the other errors end in finished()
        viewer->deleteLater();
        if (self) self->startHelpViewer(index + 1, path);
    });
    connect(viewer, &QProcess::finished, viewer, [=](int code, QProcess::ExitStatus status) {
        viewer->deleteLater();
        if (!self) return;
        if (status == QProcess::NormalExit && code == 0) return;
        self->cannotShowHelp(status == QProcess::NormalExit
                                 ? QStringLiteral("%1 没有显示帮助文件（退出码 %2）").arg(name).arg(code)
                                 : QStringLiteral("%1 异常结束，没有显示帮助文件").arg(name),
                             path);
    });
    viewer->start();
}

void frmMain::cannotShowHelp(const QString& why, const QString& path) {
    boxes_.message(this, QStringLiteral("无法打开帮助：") + why + QStringLiteral("。\n请用网页浏览器打开：\n") + path,
                   QStringLiteral("帮助"), common::ui::BoxIcon::exclamation);
}

void frmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        common::ui::centreOnScreen(this);
        centred_ = true;
    }
}

// Closing the main window ends the program: every window goes with it, without a question.
void frmMain::closeEvent(QCloseEvent* event) {
    if (frmJS_) frmJS_->close();
    if (frmJinzhi_) frmJinzhi_->close();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace unit::ui
