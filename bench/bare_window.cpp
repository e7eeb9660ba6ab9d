// The yardstick of the start-time benchmark: the least a Qt program does to show a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("标签"));
    label.setWindowTitle(QStringLiteral("bare"));
    label.show();
    return app.exec();
}
