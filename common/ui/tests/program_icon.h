// Checking what a program's main() gives its windows: its own icon, drawn in every size its menu
// entry's icons come in, and the menu entry the desktop joins the windows to.
#pragma once

#include "common/ui/application.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace common::ui {

// Inside a Qt Test slot: sets the icon as main() does, then checks `window` shows it.
inline void verifyProgramIcon(const QWidget& window, const QString& program) {
    setProgramIcon(program);
    QCOMPARE(QGuiApplication::desktopFileName(), program);
    const QIcon icon = window.windowIcon();
    QVERIFY2(!icon.isNull(), qPrintable(program + QStringLiteral(": the window shows no icon")));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(program).arg(size);
        QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" is not built into the program")));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // drawn, not one flat colour
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 2, qPrintable(file + QStringLiteral(" is blank")));
    }
}

}  // namespace common::ui
