#pragma once

#include <QFont>

// The interface families that scenes ask their controllers for, at a pixel
// size; families that are not installed go through Qt's substitution.
class SceneFonts
{
public:
    static QFont base(int pixelSize);
    static QFont light(int pixelSize);
    static QFont semiLight(int pixelSize);
    static QFont semiBold(int pixelSize);

private:
    static QFont withPixelSize(const QString &family, const QString &style, int pixelSize);
};
