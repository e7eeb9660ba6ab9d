#include "common/ui/application.h"

#include "common/console.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace common::ui {
namespace {

// Copies objectName into accessibleDescription when a widget is first polished. The accessible
// name stays free for the visible caption a screen reader should announce.
class ControlNameDescriber : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                if (!w->objectName().isEmpty() && w->accessibleDescription().isEmpty())
                    w->setAccessibleDescription(w->objectName());
            }
        }
        return false;
    }
};

// Users coming from Windows expect Enter to press the button that has the focus; Qt leaves that
// to dialogs (and only for their default button). Text fields and lists keep their own Enter.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || key->isAutoRepeat()) return false;
        button->click();
        return true;
    }
};

// Every text of these programs is Chinese, so the toolkit's own texts (message-box buttons, the
// file, print and input dialogs) are Chinese too, whatever the user's locale says.
void loadChineseToolkitTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// Waits for the first paint of the widget it watches, then lets that paint finish (and reach the
// screen) before the work runs.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !scheduled_) {
            scheduled_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::function<void()> work = std::move(work_);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool scheduled_ = false;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work) { new FirstPaintWatcher(window, std::move(work)); }

QFont songti(double pointSize) {
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(pointSize);
    return f;
}

void setUpApplication(QApplication& app, double pointSize) {
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("AR PL UMing CN")});
    app.setFont(songti(pointSize));
    app.installEventFilter(new ControlNameDescriber(&app));
    app.installEventFilter(new EnterPressesFocusedButton(&app));
    loadChineseToolkitTexts(app);
}

QIcon programIcon(const QString& program) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(program).arg(size), QSize(size, size));
    return icon;
}

void setProgramIcon(const QString& program) {
    QApplication::setWindowIcon(programIcon(program));
    QGuiApplication::setDesktopFileName(program);
}

int runWindowProgram(int argc, char** argv, const WindowProgram& program,
                     const std::function<int(QApplication& app, const QStringList& files)>& body) {
    const std::string name(program.name);
    WindowStart start = planWindowStart(program, std::vector<std::string>(argv, argv + argc), [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::string(value ? value : "");
    });
    if (!start.proceeds()) {
        if (!start.out.empty()) {
            StandardOutput output;
            std::cout << start.out;
            if (!output.finish(name.c_str())) return kUsageError;
        }
        std::fputs(start.err.c_str(), stderr);
        return start.exitStatus;
    }
    // The application keeps argc and argv for its whole life.
    std::vector<char*> toolkitArgv;
    for (std::string& argument : start.toolkitArguments) toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(start.toolkitArguments.size());
    QApplication app(toolkitArgc, toolkitArgv.data());
    setUpApplication(app);
    setProgramIcon(QString::fromStdString(name));
    QStringList files;
    for (const std::string& file : start.files) files << QFile::decodeName(QByteArray::fromStdString(file));
    return body(app, files);
}

}  // namespace common::ui
