#pragma once

#include <QPixmap>
#include <QString>

// The image with a faded mirror image below it, for report and template previews.
QPixmap reflectedPreviewPixmap(const QString &imagePath);
