/*
 * Builds the fonts of the scenes by looking up a family and style and then setting a pixel size,
 * all through one helper, and lists the note text sizes.
 */
#include "scenefonts.h"

#include <QFontDatabase>

namespace {
constexpr int FontPointSize = 11;
constexpr int SmallestPixelSize = 6;
} // namespace

QFont SceneFonts::withPixelSize(const QString &family, const QString &style, int pixelSize)
{
    // The lookup demands a point size, but setPixelSize below replaces it, so it has no say in the
    // final size.
    QFont font = QFontDatabase().font(family, style, FontPointSize);
    // Zero and negative sizes, which Qt refuses, become 6.
    font.setPixelSize(qMax(SmallestPixelSize, pixelSize));
    return font;
}

QFont SceneFonts::base(int pixelSize)
{
    return withPixelSize(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), pixelSize);
}

QFont SceneFonts::light(int pixelSize)
{
    return withPixelSize(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont SceneFonts::semiLight(int pixelSize)
{
    return withPixelSize(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
}

QFont SceneFonts::semiBold(int pixelSize)
{
    return withPixelSize(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Demi Bold"), pixelSize);
}

QStringList SceneFonts::noteTextSizes()
{
    QStringList sizes;
    for (int size = 8; size <= 26; ++size)
        sizes << QString::number(size);
    // Above 26 the steps widen.
    for (int size : {28, 30, 32, 38, 42, 48, 52})
        sizes << QString::number(size);
    return sizes;
}
