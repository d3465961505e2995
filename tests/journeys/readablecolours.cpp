/*
 * Measures contrast on a picture of the window. The commonest colour in an item's rectangle counts
 * as its ground. A text's colour is then worked out from its properties and blended over that
 * ground, while a symbol's colour is searched for among the pixels. Scene coordinates are used
 * directly as pixel positions, so the picture needs one pixel per scene unit.
 */
#include "readablecolours.h"

#include "sceneitems.h"

#include <QHash>
#include <QQuickItem>

namespace ReadableColours {
using namespace ColourContrast;

namespace {
// The item's own opacity times every ancestor's: what the window blends with.
double shownOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

QRect placeOf(const QImage &picture, const QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Rounds outward to whole pixels and cuts at the picture's edge; an item outside the picture
    // gives an empty rectangle.
    return scene.toAlignedRect().intersected(picture.rect());
}

bool isShown(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

// WCAG's large text: 18 points, or 14 points bold (24 and 18.66 pixels).
bool isLarge(const QQuickItem *text)
{
    const QFont font = text->property("font").value<QFont>();
    // pixelSize is -1 for a font set in points, which is then converted at 96 pixels to 72 points:
    // 18 points give 24 pixels.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    return pixels >= 24 || (font.bold() && pixels >= 18.66);
}
} // namespace

QColor groundOf(const QImage &picture, const QQuickItem *item)
{
    QHash<QRgb, int> counts;
    const QRect place = placeOf(picture, item);
    for (int y = place.top(); y <= place.bottom(); ++y) {
        // Alpha is forced to opaque, so pixels that differ in alpha alone count as one colour.
        for (int x = place.left(); x <= place.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    // An empty place leaves this 0, which QColor turns into black; unreadableTexts skips such
    // items beforehand.
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

QStringList unreadableTexts(const QImage &picture, QQuickItem *root)
{
    QStringList unreadable;
    QList<QQuickItem *> items = descendantItems(root);
    items.prepend(root);
    for (const QQuickItem *item : qAsConst(items)) {
        if (!item->inherits("QQuickText") || !isShown(item) || item->width() < 1 || item->height() < 1)
            continue;
        const QString text = item->property("text").toString().trimmed();
        if (text.isEmpty() || placeOf(picture, item).isEmpty())
            continue;
        const QColor ground = groundOf(picture, item);
        const QColor colour = item->property("color").value<QColor>();
        // Computed and not read from the picture, where smoothed edges mix text and ground. A
        // colour of alpha 0.5 in an item shown at opacity 0.8 is blended at 0.4.
        const QColor shown = over(colour, colour.alphaF() * shownOpacity(item), ground);
        const double measured = ratio(shown, ground);
        if (measured < (isLarge(item) ? LeastForLargeText : LeastForText))
            unreadable << QStringLiteral("%1: %2 : 1 (%3 on %4)")
                              .arg(text.left(40))
                              .arg(measured, 0, 'f', 2)
                              .arg(shown.name(), ground.name());
    }
    return unreadable;
}

double symbolRatio(const QImage &picture, const QQuickItem *image)
{
    // The symbol's own colour is where it stands out most: a thin stroke
    // blends into the ground along its edges.
    const QColor ground = groundOf(picture, image);
    const QRect place = placeOf(picture, image);
    // 1 is the ratio of two equal colours, so a symbol that drew nothing, or lies outside the
    // picture, gives 1.
    double most = 1;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            most = qMax(most, ratio(QColor(picture.pixel(x, y)), ground));
    }
    return most;
}
} // namespace ReadableColours
