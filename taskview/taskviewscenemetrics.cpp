#include "taskviewscenemetrics.h"

#include "pixelscale.h"
#include "scenefonts.h"

void TaskViewSceneMetrics::scaleMetrics(double scale, bool tinyScreen, int nodeStyle)
{
    _scaleFactor = scale;
    const int b = int(pixelScaleFactor() * scale);
    _nodeWidth = 300 * b;
    _nodeHeight = 40 * b;
    _itemSpacingX = 40 * b;
    _itemSpacingY = 20 * b;
    _treeItemSpacingX = (tinyScreen ? 16 : 18) * b;
    _nodeInset = nodeStyle == 1 ? 0 : 4 * b;
    _wbsIndentX = 32 * b;
    _wbsSpacingY = 20 * b;
}

int TaskViewSceneMetrics::itemSpacingX() const
{
    return int(_itemSpacingX / pixelScaleFactor());
}

int TaskViewSceneMetrics::itemSpacingY() const
{
    return int(_itemSpacingY / pixelScaleFactor());
}

int TaskViewSceneMetrics::treeItemSpacingX() const
{
    return int(_treeItemSpacingX / pixelScaleFactor());
}

QString TaskViewSceneMetrics::platform() const
{
    return QStringLiteral("windows");
}

QFont TaskViewSceneMetrics::baseFont(int pixelSize)
{
    return SceneFonts::base(pixelSize);
}

QFont TaskViewSceneMetrics::lightFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QColor TaskViewSceneMetrics::addAlphaToColor(const QColor &color, int alpha) const
{
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

QFont TaskViewSceneMetrics::thinFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QFont TaskViewSceneMetrics::ultraLightFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QFont TaskViewSceneMetrics::regularFont(int pixelSize)
{
    return SceneFonts::semiLight(pixelSize);
}

QFont TaskViewSceneMetrics::semiBoldFont(int pixelSize)
{
    return SceneFonts::semiBold(pixelSize);
}

QString TaskViewSceneMetrics::qmlBaseFont() const
{
    return QStringLiteral(".Helvetica Neue DeskInterface");
}

QString TaskViewSceneMetrics::qmlLightFont() const
{
    return QStringLiteral("Helvetica Neue");
}

QString TaskViewSceneMetrics::qmlSemiBoldFont() const
{
    return QStringLiteral("Helvetica Neue Medium");
}
