// Random use of the unit converter's three windows (see common/ui/tests/monkey.h).
#include "common/ui/tests/monkey.h"
#include "unit/settings.h"
#include "unit/ui/frmmain.h"

#include <QDir>
#include <QFile>

namespace {

class UnitProgram : public monkey::Program {
public:
    QWidget* start(monkey::Monkey& m) override {
        const QDir dir(m.scratch);
        // Between runs the stored mode may be anything a disk can hold, and the help file may
        // be there or not.
        if (m.chance(0.3)) {
            QFile settings(dir.filePath(QString::fromLatin1(unit::kSettingsFileName)));
            if (settings.open(QIODevice::WriteOnly)) settings.write(m.text().toUtf8().left(64));
        }
        const QString help = dir.filePath(QStringLiteral("Unit.html"));
        if (m.chance(0.5)) QFile::copy(qEnvironmentVariable("SUITE_SOURCE_DIR") + "/unit/help/Unit.html", help);
        else QFile::remove(help);
        window_ = std::make_unique<unit::ui::frmMain>(m.boxes(), m.scratch);
        // No viewer is started: the help box says why instead.
        window_->helpViewers = {dir.filePath(QStringLiteral("no-such-viewer"))};
        window_->show();
        return window_.get();
    }
    void stop() override { window_.reset(); }

private:
    std::unique_ptr<unit::ui::frmMain> window_;
};

}  // namespace

int main(int argc, char** argv) {
    return monkey::run(argc, argv, "unit", 2000, [] { return std::make_unique<UnitProgram>(); });
}
