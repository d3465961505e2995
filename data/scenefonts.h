#pragma once

#include <QFont>
#include <QStringList>

// The interface families that scenes ask their controllers for, at a pixel
// size; families that are not installed go through Qt's substitution.
class SceneFonts
{
public:
    static QFont base(int pixelSize);
    static QFont light(int pixelSize);
    static QFont semiLight(int pixelSize);
    static QFont semiBold(int pixelSize);
    // The text sizes the note editor offers, smallest first, as texts.
    static QStringList noteTextSizes();

private:
    static QFont withPixelSize(const QString &family, const QString &style, int pixelSize);
};
