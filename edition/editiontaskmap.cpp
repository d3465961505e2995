/*
 * Connects the task map's rows to the container scene: finds the scroll view and the node item by
 * name, reads the visible part from the scene and turns layout requests into one pass per frame. A
 * new column width only marks a layout as due; the window's afterAnimating signal then runs the
 * layout function, sizes the node item and emits laidOut. Without a window the same pass runs at
 * once.
 */
#include "editiontaskmap.h"

#include "editionlogging.h"
#include "namedcalls.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Gives 0 when the answer does not convert to a number.
double sceneNumber(QQuickItem *item, const char *function)
{
    QVariant answer;
    invokeSceneFunction(item, function, {}, &answer);
    return answer.toDouble();
}
} // namespace

EditionTaskMap::EditionTaskMap(QObject *parent)
    : QObject(parent)
{
}

EditionTaskMap::~EditionTaskMap()
{
    disconnect(m_frames);
}

void EditionTaskMap::attach(QQuickItem *container)
{
    // The old container's connections go first: otherwise, after a second attach(), its moves
    // would still arrive as viewMoved() and its window's frames would still run layouts. This also
    // empties m_frames, which requestLayout() tests.
    disconnect(m_frames);
    if (m_scrollView)
        disconnect(m_scrollView, nullptr, this, nullptr);
    m_container = container;
    m_scrollView = container ? container->findChild<QQuickItem *>(QStringLiteral("mapScrollView")) : nullptr;
    m_nodes = container ? container->findChild<QQuickItem *>(QStringLiteral("mapContainer")) : nullptr;
    if (container && !m_nodes)
        qCWarning(lcEdition) << "The task map container has no item \"mapContainer\"";
    if (m_scrollView) {
        for (const char *change : {SIGNAL(scrollViewMoved()), SIGNAL(viewportWidthChanged()),
                                   SIGNAL(viewportHeightChanged())})
            connectNamed(m_scrollView, change, this, SIGNAL(viewMoved()));
    }
    if (container && container->window())
        m_frames = connect(container->window(), &QQuickWindow::afterAnimating, this, &EditionTaskMap::layOutIfDue);
    // The width asked for before there was a container to lay out.
    if (container && m_columnWidth > 0)
        requestLayout();
}

void EditionTaskMap::serve(RowsOnShow::Owner &owner)
{
    owner.viewport = [this] { return viewport(); };
    owner.scrollToTop = [this](double top) { scrollToTop(top); };
    owner.sizeChanged = [this](const QSize &size) { setContentSize(size); };
}

QRectF EditionTaskMap::viewport() const
{
    if (!m_scrollView)
        return QRectF();
    return QRectF(sceneNumber(m_scrollView, "mapX"), sceneNumber(m_scrollView, "mapY"),
                  m_scrollView->property("viewportWidth").toDouble(),
                  m_scrollView->property("viewportHeight").toDouble());
}

void EditionTaskMap::scrollToTop(double top)
{
    if (m_scrollView)
        invokeSceneFunction(m_scrollView, "mapSetY", {top});
}

void EditionTaskMap::takeFocus()
{
    invokeSceneFunction(m_nodes, "setFocus");
}

void EditionTaskMap::setContentSize(const QSize &size)
{
    if (!m_nodes)
        return;
    const QRectF shown = viewport();
    // Rows of 300 by 200 in a visible part of 400 by 600 give a size of 400 by 600.
    m_nodes->setSize(QSizeF(qMax(double(size.width()), shown.width()), qMax(double(size.height()), shown.height())));
}

void EditionTaskMap::setColumnWidth(int width)
{
    if (width == m_columnWidth && !m_layoutDue)
        return;
    m_columnWidth = width;
    requestLayout();
}

void EditionTaskMap::requestLayout()
{
    m_layoutDue = true;
    QQuickWindow *window = m_container ? m_container->window() : nullptr;
    // Without a window no frame comes: the map is laid out at once.
    if (!window || !m_frames) {
        layOutIfDue();
        return;
    }
    window->update();
}

void EditionTaskMap::layOutIfDue()
{
    if (!m_layoutDue)
        return;
    // Cleared before the layout runs, so that a width set from the layout function or from a
    // laidOut slot marks a new pass instead of being lost.
    m_layoutDue = false;
    const QSize size = m_layout ? m_layout(m_columnWidth) : QSize(m_columnWidth, 0);
    setContentSize(size);
    qCDebug(lcEdition) << "task map laid out for a column of" << m_columnWidth << "to" << size;
    emit laidOut(m_columnWidth, size);
}
