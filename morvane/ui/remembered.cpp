#include "morvane/ui/remembered.h"

#include "morvane/files/recent_designs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace morvane::ui {
namespace {

const QString kRecentKey = QStringLiteral("recent/designs");

QSettings settings() { return QSettings(QStringLiteral("engineering-calculators"), QStringLiteral("morvane")); }

std::vector<std::string> toStd(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

QStringList fromStd(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list) out << QString::fromStdString(s);
    return out;
}

}  // namespace

QStringList recentDesigns() {
    return fromStd(withRecentDesign(toStd(settings().value(kRecentKey).toStringList()), {}));
}

void rememberDesign(const QString& path) {
    QSettings s = settings();
    const std::string absolute = QFileInfo(path).absoluteFilePath().toStdString();
    s.setValue(kRecentKey, fromStd(withRecentDesign(toStd(s.value(kRecentKey).toStringList()), absolute)));
}

void forgetDesign(const QString& path) {
    QSettings s = settings();
    s.setValue(kRecentKey, fromStd(withoutRecentDesign(toStd(s.value(kRecentKey).toStringList()), path.toStdString())));
}

QString lastFolder(const QString& dialog) {
    const QString folder = settings().value(QStringLiteral("folders/") + dialog).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolder(const QString& dialog, const QString& file) {
    settings().setValue(QStringLiteral("folders/") + dialog, QFileInfo(file).absolutePath());
}

}  // namespace morvane::ui
