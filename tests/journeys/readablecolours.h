#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

class QQuickItem;

// How well what the window draws stands out from what lies behind it, as
// WCAG 2 measures it: the ratio of the lighter colour's relative luminance
// to the darker's (each plus 0.05), from 1 : 1 to 21 : 1.
namespace ReadableColours {
constexpr double LeastForText = 4.5;
constexpr double LeastForLargeText = 3.0;
constexpr double LeastForSymbols = 3.0;

double relativeLuminance(const QColor &colour);
double ratio(const QColor &first, const QColor &second);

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
