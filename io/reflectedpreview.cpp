/*
 * Draws an image and, two pixels below it, the top quarter of its upside-down copy, faded by a
 * gradient mask. An image that cannot be loaded gives a null pixmap.
 */
#include "reflectedpreview.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

QPixmap reflectedPreviewPixmap(const QString &imagePath)
{
    const QImage source(imagePath);
    if (source.isNull())
        return QPixmap();
    const int width = source.width();
    const int height = source.height();

    QImage mask(width, height, QImage::Format_ARGB32);
    {
        // Brightness becomes opacity: #cccccc is 204 of 255, or 80 percent, falling to black,
        // fully transparent, a quarter of the way down.
        QLinearGradient gradient(0, 0, 0, height);
        gradient.setColorAt(0, QColor(QStringLiteral("#cccccc")));
        gradient.setColorAt(0.25, Qt::black);
        QPainter painter(&mask);
        painter.fillRect(mask.rect(), gradient);
    }
    QImage mirrored = source.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
    mirrored.setAlphaChannel(mask);

    // An image 400 high gives a pixmap 500 high.
    QPixmap result(width, int(height * 1.25));
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source);
    // Qt 5.15 has no separate high-quality antialiasing; Antialiasing is it.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Multiplies with the mask, so the reflection starts at about 0.8 * 0.24 = 19 percent.
    painter.setOpacity(0.24);
    painter.drawImage(QPointF(0, height + 2), mirrored, QRectF(0, 0, width, height * 0.25),
                      Qt::ThresholdDither);
    return result;
}
