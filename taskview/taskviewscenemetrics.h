#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The sizes and fonts the task view's scenes lay out with: the row and
// spacing metrics in scene pixels (told to the scenes in logical pixels)
// and the program's fonts by weight. Kept apart from the scene so that the
// layout and the parts that size rows read them without a scene.
class TaskViewSceneMetrics
{
public:
    // Every metric for a scale over the screen's pixel scale; a tiny screen
    // indents less, the flat node style has no inset.
    void scaleMetrics(double scale, bool tinyScreen, int nodeStyle);
    // The inset for another node style at the scale in force, without the
    // pixel scale factor, unlike the other metrics.
    void setNodeStyle(int nodeStyle);
    // The size of a node as its scene was built, which the layout places the others by.
    void takeNodeSize(int width, int height);

    // The spacings in logical pixels, as the scenes lay out with them.
    int itemSpacingX() const;
    int itemSpacingY() const;
    int treeItemSpacingX() const;
    QString platform() const;
    static QFont baseFont(int pixelSize);
    static QFont lightFont(int pixelSize);
    static QFont thinFont(int pixelSize);
    static QFont ultraLightFont(int pixelSize);
    static QFont regularFont(int pixelSize);
    static QFont semiBoldFont(int pixelSize);
    QString qmlBaseFont() const;
    QString qmlLightFont() const;
    QString qmlSemiBoldFont() const;
    static QColor addAlphaToColor(const QColor &color, int alpha);

    // The metrics the layout reads, in scene pixels.
    double scaleFactor() const { return m_scaleFactor; }
    int nodeWidth() const { return m_nodeWidth; }
    int nodeHeight() const { return m_nodeHeight; }
    int nodeInset() const { return m_nodeInset; }
    int wbsIndentX() const { return m_wbsIndentX; }
    int wbsSpacingY() const { return m_wbsSpacingY; }
    int sceneItemSpacingX() const { return m_itemSpacingX; }
    int sceneItemSpacingY() const { return m_itemSpacingY; }
    int sceneTreeItemSpacingX() const { return m_treeItemSpacingX; }

private:
    double m_scaleFactor = 1.0;
    int m_nodeWidth = 0;
    int m_nodeHeight = 44;
    int m_itemSpacingX = 0;
    int m_itemSpacingY = 0;
    int m_treeItemSpacingX = 0;
    int m_nodeInset = 0;
    int m_wbsIndentX = 0;
    int m_wbsSpacingY = 0;
};
