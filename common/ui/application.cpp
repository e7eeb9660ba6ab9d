#include "common/ui/application.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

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

}  // namespace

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
}

}  // namespace common::ui
