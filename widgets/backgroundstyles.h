#pragma once

#include <QColor>
#include <QString>

// The background styles of the task view: one number turned into the
// appearance choices the dock hands to the task view.
struct BackgroundStyle
{
    QColor color;  // used when image is empty or not installed
    QString image;
    bool repeats = false;
    QString barColor;
    bool darkText = false;
    int inspectorStyle = 1;
    int inspectorBackground = 0;
    int nodeStyle = 2;
    int markerStyle = 1;
};

// The styles are numbered from 0; any other number takes the look of the
// photo styles without a photo.
constexpr int BackgroundStyleCount = 37;

BackgroundStyle backgroundStyle(int style);
