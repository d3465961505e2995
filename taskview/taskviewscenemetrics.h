#pragma once

#include "taskviewsceneaccess.h"

#include <QColor>
#include <QFont>
#include <QString>

// The sizes and fonts the task view's scenes lay out with: the row and
// spacing metrics in scene pixels (told to the scenes in logical pixels)
// and the program's fonts by weight. A layer of the task view
// controller: the scenes call these on it by name.
class TaskViewSceneMetrics : public TaskViewSceneAccess
{
    Q_OBJECT

public:
    using TaskViewSceneAccess::TaskViewSceneAccess;

    Q_INVOKABLE int itemSpacingX() const;
    Q_INVOKABLE int itemSpacingY() const;
    Q_INVOKABLE int treeItemSpacingX() const;
    Q_INVOKABLE QString platform() const;
    Q_INVOKABLE QFont baseFont(int pixelSize);
    Q_INVOKABLE QFont lightFont(int pixelSize);
    Q_INVOKABLE QFont thinFont(int pixelSize);
    Q_INVOKABLE QFont ultraLightFont(int pixelSize);
    Q_INVOKABLE QFont regularFont(int pixelSize);
    Q_INVOKABLE QFont semiBoldFont(int pixelSize);
    Q_INVOKABLE QString qmlBaseFont() const;
    Q_INVOKABLE QString qmlLightFont() const;
    Q_INVOKABLE QString qmlSemiBoldFont() const;
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;

    // The metrics the layout reads, in scene pixels.
    int nodeWidth() const { return _nodeWidth; }
    int nodeHeight() const { return _nodeHeight; }
    int nodeInset() const { return _nodeInset; }
    int wbsIndentX() const { return _wbsIndentX; }
    int wbsSpacingY() const { return _wbsSpacingY; }
    // A level's indent of the list's rows.
    int treeItemIndent() const { return _treeItemSpacingX; }

protected:
    // Every metric for a scale over the screen's pixel scale; a tiny screen
    // indents less, the flat node style has no inset.
    void scaleMetrics(double scale, bool tinyScreen, int nodeStyle);

    double _scaleFactor = 1.0;
    int _nodeWidth = 0;
    int _nodeHeight = 44;
    int _itemSpacingX = 0;
    int _itemSpacingY = 0;
    int _treeItemSpacingX = 0;
    int _nodeInset = 0;
    int _wbsIndentX = 0;
    int _wbsSpacingY = 0;
};
