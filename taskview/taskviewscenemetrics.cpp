/*
 * Computes the layout's sizes as integers and hands out fonts by weight. scaleMetrics() fills all
 * the size fields in scene pixels; the spacing getters divide the pixel scale out again for the
 * scenes. takeNodeSize() and setNodeStyle() then replace single values, which last until the next
 * scaleMetrics() call.
 */
#include "taskviewscenemetrics.h"

#include "pixelscale.h"
#include "scenefonts.h"

void TaskViewSceneMetrics::scaleMetrics(double scale, bool tinyScreen, int nodeStyle)
{
    m_scaleFactor = scale;
    // The product is cut to a whole number before it multiplies the base sizes: pixel scale 2 with
    // scale 1.25 gives 2, so a row is 600 by 80.
    const int b = int(pixelScaleFactor() * scale);
    m_nodeWidth = 300 * b;
    m_nodeHeight = 40 * b;
    m_itemSpacingX = 40 * b;
    m_itemSpacingY = 20 * b;
    m_treeItemSpacingX = (tinyScreen ? 16 : 18) * b;
    // Style 1 is the one without an inset; with b at 2 the others get 8.
    m_nodeInset = nodeStyle == 1 ? 0 : 4 * b;
    m_wbsIndentX = 32 * b;
    m_wbsSpacingY = 20 * b;
}

void TaskViewSceneMetrics::takeNodeSize(int width, int height)
{
    m_nodeWidth = width;
    m_nodeHeight = height;
}

void TaskViewSceneMetrics::setNodeStyle(int nodeStyle)
{
    m_nodeInset = nodeStyle == 1 ? 0 : int(4 * m_scaleFactor);
}

int TaskViewSceneMetrics::itemSpacingX() const
{
    // Removes the pixel scale but keeps the view's own scale: at pixel scale 1.5 and scale 2 the
    // field holds 120 and the scene is told 80.
    return int(m_itemSpacingX / pixelScaleFactor());
}

int TaskViewSceneMetrics::itemSpacingY() const
{
    return int(m_itemSpacingY / pixelScaleFactor());
}

int TaskViewSceneMetrics::treeItemSpacingX() const
{
    return int(m_treeItemSpacingX / pixelScaleFactor());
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

QColor TaskViewSceneMetrics::addAlphaToColor(const QColor &color, int alpha)
{
    // Changes a copy, so the caller's colour keeps its alpha. The range is 0 (transparent) to 255
    // (opaque).
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

QFont TaskViewSceneMetrics::thinFont(int pixelSize)
{
    // Thin and ultra light both resolve to the light font, so the three look the same.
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
