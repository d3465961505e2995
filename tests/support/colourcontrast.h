#pragma once

#include <QColor>

// How well a colour stands out from the colour behind it, as WCAG 2 measures
// it: the ratio of the lighter colour's relative luminance to the darker's
// (each plus 0.05), from 1 : 1 to 21 : 1.
namespace ColourContrast {
constexpr double LeastForText = 4.5;
constexpr double LeastForLargeText = 3.0;
constexpr double LeastForSymbols = 3.0;

double relativeLuminance(const QColor &colour);
double ratio(const QColor &first, const QColor &second);

// What the window shows where top, at opacity alpha, is drawn over ground.
QColor over(const QColor &top, double alpha, const QColor &ground);
} // namespace ColourContrast
