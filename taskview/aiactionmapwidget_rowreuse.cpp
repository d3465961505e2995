// Rows kept across rebuilds of one list: a rebuild of the list on show (after
// an edit, an add, a filter change) fills the rows it had instead of creating
// and destroying every row's scene objects. A row is kept only when the list
// is shown the same way, so everything a row takes at its creation holds.
// Kept rows stay where they are while the build places rows without a turn
// of the event loop; a build that goes on in batches moves those not yet
// taken out of the part of the map scrolling reaches, so that none of them is
// shown or clicked on with its old values.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "sceneproperties.h"
#include "viewstyles.h"
#include "xahelper.h"

#include <QQuickItem>

namespace {
// Above the list, where no scrolling reaches.
constexpr qreal KeptNodeY = -1e6;

QString reuseKey(const QString &nodeType, const QString &uid, const QString &projectUID)
{
    return nodeType + QLatin1Char('\n') + uid + QLatin1Char('\n') + projectUID;
}

bool flagSet(const QQuickItem *node, const char *name)
{
    return SceneProperties::read(node, name).toBool();
}

// A row in the middle of something the user does goes; the next build makes it anew.
bool reusable(const QQuickItem *node)
{
    return !flagSet(node, "isEditing") && !flagSet(node, "inDragOperation") && !flagSet(node, "inLongPressOperation")
           && !flagSet(node, "swipeOngoing");
}

// Writes the default of a state the row may have taken since the last build.
void resetState(QQuickItem *node, const char *name, const QVariant &value)
{
    if (SceneProperties::indexOf(node->metaObject(), name) >= 0)
        SceneProperties::setIfChanged(node, name, value);
}
} // namespace

bool AIActionMapWidget::NodeSetup::operator==(const NodeSetup &other) const
{
    return componentPath == other.componentPath && listUID == other.listUID && mapStyle == other.mapStyle
           && nodeStyle == other.nodeStyle && colorMarkerStyle == other.colorMarkerStyle
           && notePreviewLines == other.notePreviewLines && loadflag == other.loadflag && readOnly == other.readOnly
           && flatModel == other.flatModel && qFuzzyCompare(pixelScale, other.pixelScale)
           && fontRenderType == other.fontRenderType && displayDateSetting == other.displayDateSetting
           && notesFontName == other.notesFontName && notesFontSize == other.notesFontSize
           && notesFontFlag == other.notesFontFlag;
}

AIActionMapWidget::NodeSetup AIActionMapWidget::currentNodeSetup() const
{
    NodeSetup setup;
    setup.componentPath = _nodeComponentPath;
    setup.listUID = _currentProjectUID;
    setup.mapStyle = int(mapStyle());
    setup.nodeStyle = _nodeStyle;
    setup.colorMarkerStyle = _colorMarkerStyle;
    setup.notePreviewLines = _notePreviewLines;
    setup.loadflag = _model ? _model->loadflag() : 0;
    setup.readOnly = _projectIsReadOnly;
    setup.flatModel = _model && _model->isFlatModel();
    setup.pixelScale = pixelScaleFactor();
    setup.fontRenderType = globalFontRenderType();
    setup.displayDateSetting = PreferenceStore::intValue(QStringLiteral("itemListDisplayDate"), 0);
    setup.notesFontName = XAHelper::taskNotesFontName();
    setup.notesFontSize = XAHelper::taskNotesFontSize();
    setup.notesFontFlag = XAHelper::taskNotesFontFlag();
    return setup;
}

AIActionMapWidget::NodeSetup AIActionMapWidget::nodeSetupForCreation() const
{
    return _documentIsLoading ? _buildNodeSetup : currentNodeSetup();
}

void AIActionMapWidget::keepNodesForReuse(const QList<QQuickItem *> &nodes)
{
    QList<QQuickItem *> busy;
    // Sized once: the hashes would grow as rows are kept, and shrink as the build takes them.
    _reusableNodes.reserve(nodes.size());
    _nodesTakenThisBuild.reserve(nodes.size());
    for (QQuickItem *node : nodes) {
        if (!node)
            continue;
        if (!reusable(node)) {
            busy << node;
            continue;
        }
        _reusableNodes.insert(reuseKey(SceneProperties::read(node, "itemType").toString(),
                                       SceneProperties::read(node, "itemUID").toString(),
                                       SceneProperties::read(node, "itemProjectUID").toString()),
                              node);
    }
    retireNodesInSlices(busy);
}

QQuickItem *AIActionMapWidget::takeReusableNode(const QString &nodeType, const QString &uid,
                                                const QString &projectUID, int x, int y)
{
    if (_reusableNodes.isEmpty())
        return nullptr;
    QQuickItem *node = nullptr;
    const QString key = reuseKey(nodeType, uid, projectUID);
    while (!node && _reusableNodes.contains(key))
        node = _reusableNodes.take(key);
    if (!node)
        return nullptr;
    _nodesTakenThisBuild.insert(node);

    if (flagSet(node, "isSelected") || flagSet(node, "isPartOfMultiselection"))
        callScene(node, "deselect");
    if (flagSet(node, "accessoryButtonVisible"))
        callScene(node, "hideAccessoryButtons");
    // The layout sets the tree marks again; a model reset marked it loading until this build.
    resetState(node, "itemIsLoading", false);
    resetState(node, "itemCollapseIsTemporaryForDrag", false);
    resetState(node, "showDragOverMarker", false);
    resetState(node, "showDragOverMarkerInSegment", 0);
    node->setX(x);
    node->setY(y);
    return node;
}

void AIActionMapWidget::hideReusableNodesWithinReach()
{
    // A list is no longer than its rows placed so far while the build goes
    // on: rows past them and the view wait where they are, most of them for
    // a batch that places them there again. Moving a row costs a walk of its
    // scene-graph nodes, and hiding it a walk of its whole tree of items.
    const bool all = !viewStyle().listsRows;
    const QRectF reach = QRectF(0, 0, _mapWidth, _mapHeight).united(visibleMapRect());
    for (const QPointer<QQuickItem> &node : qAsConst(_reusableNodes)) {
        if (node && (all || reach.intersects(QRectF(node->x(), node->y(), node->width(), node->height()))))
            node->setY(KeptNodeY);
    }
}

void AIActionMapWidget::retireUnusedNodes()
{
    _nodesTakenThisBuild.clear();
    if (_reusableNodes.isEmpty())
        return;
    QList<QQuickItem *> unused;
    for (const QPointer<QQuickItem> &node : qAsConst(_reusableNodes)) {
        if (node)
            unused << node;
    }
    _reusableNodes.clear();
    retireNodesInSlices(unused);
}
