/*
 * Computes contrast from linearised channels weighted into a luminance; ratio takes its colours as
 * opaque, so translucent ones go through over first.
 */
#include "colourcontrast.h"

#include <QtMath>

namespace ColourContrast {
namespace {
double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double ratio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return qMax(a, b) / qMin(a, b);
}

// The alpha channels of both colours are ignored: a caller multiplies top's own into the argument.
// The result is opaque.
QColor over(const QColor &top, double alpha, const QColor &ground)
{
    const auto mix = [alpha](double a, double b) { return a * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(mix(top.redF(), ground.redF()), mix(top.greenF(), ground.greenF()),
                            mix(top.blueF(), ground.blueF()));
}
} // namespace ColourContrast
