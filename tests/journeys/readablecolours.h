#pragma once

#include "colourcontrast.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

class QQuickItem;

// How well what the window draws stands out from what lies behind it, by
// the ratio of ColourContrast, measured on a picture of the window.
namespace ReadableColours {
// The colour that most pixels of the item's place in the picture have: the
// ground its text or symbol stands on.
QColor groundOf(const QImage &picture, const QQuickItem *item);

// The texts below root that are on show and stand out from their ground
// less than the least ratio for their size, each as "text: ratio".
QStringList unreadableTexts(const QImage &picture, QQuickItem *root);

// A symbol's (an image's) ratio: its colour where it stands out most in
// the picture over its ground there.
double symbolRatio(const QImage &picture, const QQuickItem *image);
} // namespace ReadableColours
