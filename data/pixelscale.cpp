/*
 * Works out the screen's pixel scale afresh on each call, and derives the scaled size and the
 * image suffix from it.
 */
#include "pixelscale.h"

#include <QGuiApplication>
#include <QScreen>

double pixelScaleFactor()
{
    // Lets tests lay out for 2 and 3 on any screen.
    bool overridden = false;
    const int forced = qEnvironmentVariableIntValue("QUORVANE_PIXEL_SCALE", &overridden);
    if (overridden && forced >= 1 && forced <= 3)
        return forced;
    // The cast yields null both without an application and with one that has no GUI.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const qreal dpi = screen->logicalDotsPerInch();
    if (dpi > 248)
        return 3;
    if (dpi > 148)
        return 2;
    return 1;
}

int scaledPixels(int size)
{
    return int(size * pixelScaleFactor());
}

const char *pixelScaleSuffix()

{
    return pixelScaleFactor() != 1 ? "@2x" : "";
}
