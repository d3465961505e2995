/*
 * Turns the pointer's actions on a row into signals and runs the drag. A press records its
 * position, a move far enough from it calls startDrag(), and a release becomes a click or double
 * click. startDrag() collects the data from the scene, paints the card and blocks until the drop.
 * The card painting is static, so it also works without a row.
 */
#include "xaquickitemviewdrag.h"

#include "taskviewlogging.h"
#include "xahelper.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>

namespace {
const QColor CardEdgeColor(QStringLiteral("#444444"));
} // namespace

XAQuickItemViewDrag::XAQuickItemViewDrag(QQuickItem *parent)
    : XAQuickItemClickBase(parent)
{
}

void XAQuickItemViewDrag::setInSwipeAction(bool inSwipeAction)
{
    if (_inSwipeAction == inSwipeAction)
        return;
    _inSwipeAction = inSwipeAction;
    emit inSwipeActionChanged();
}

bool XAQuickItemViewDrag::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        // True only says that the event was handled here; whether the press was taken is in its
        // accepted flag, set by mousePressEvent().
        return true;
    }
    return XAQuickItemClickBase::event(event);
}

void XAQuickItemViewDrag::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the items below.
        event->ignore();
        return;
    }
    stopLongPress();
    beginPress(event);
    emit pressDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    event->accept();
}

void XAQuickItemViewDrag::mouseMoveEvent(QMouseEvent *event)
{
    // Any move ends a long press: it needs a still pointer.
    stopLongPress();
    emit positionChangeDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    if (_inSwipeAction || !dragEnabled() || !(event->buttons() & Qt::LeftButton) || _dragInProgress)
        return;
    // No press since the last release or drag.
    if (_pressPosition.x() <= 0)
        return;
    // Measured on each axis by itself: with a distance of 10, a move of 7 and 7 starts nothing,
    // one of 10 and 0 does.
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    if (qAbs(event->pos().y() - _pressPosition.y()) >= distance
        || qAbs(event->pos().x() - _pressPosition.x()) >= distance)
        startDrag(event);
}

void XAQuickItemViewDrag::startDrag(QMouseEvent *event)
{
    // The scene fills mimeData in its handler.
    emit needsMimeDataForDrag();
    auto *data = new QMimeData;
    // The getter returns by value, so a single named copy has to back both iterators of the loop.
    const QVariantMap formats = mimeData();
    for (auto it = formats.constBegin(); it != formats.constEnd(); ++it)
        data->setData(it.key(), it.value().toString().toUtf8());

    // The drag is a child of this item and dies with it.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(composeDragIconForLabel(label(), multiSelection() ? 2 : 1));
    drag->setHotSpot(dragCardHotSpot(scale()));
    // Set before events are processed below, so a move delivered meanwhile cannot start a second
    // drag.
    _dragInProgress = true;
    emit dragStarted();
    // The scene may rebuild its rows while the drag runs its own event loop.
    const QPointer<XAQuickItemViewDrag> self(this);
    QCoreApplication::processEvents();
    const Qt::DropAction action = self ? drag->exec(Qt::MoveAction) : Qt::IgnoreAction;
    // With the item gone, neither its members nor the drag, its child, may be touched.
    if (!self)
        return;
    drag->deleteLater();
    _dragInProgress = false;
    forgetPress();
    event->accept();
    // Sent last, when the item is ready for a new press again.
    emit dragFinished(int(action));
}

void XAQuickItemViewDrag::mouseReleaseEvent(QMouseEvent *event)
{
    stopLongPress();
    emit longPressReleased();
    // A release during a swipe is no click and does not count towards a double click.
    if (_inSwipeAction)
        return;
    forgetPress();
    if (takeDoubleClick())
        emit doubleClicked(int(event->modifiers()));
    else
        emit clicked(int(event->modifiers()));
    event->accept();
}

void XAQuickItemViewDrag::dragEnterEvent(QDragEnterEvent *event)
{
    Q_UNUSED(event)
    qCDebug(lcTaskView) << "void XAQuickItemViewDrag::dragEnterEvent(QDragEnterEvent *event)";
}

QPixmap XAQuickItemViewDrag::composeDragIconForLabel(const QString &label, int numberOfItems) const
{
    return dragCard(label, numberOfItems, scale());
}

QPoint XAQuickItemViewDrag::dragCardHotSpot(int scale)
{
    // Negative, so the card hangs clear of the pointer: at scale 1 its corner is 20 to the right
    // and 10 below.
    return QPoint(-20 * scale, -10 * scale);
}

QPixmap XAQuickItemViewDrag::dragCard(const QString &label, int numberOfItems, int scale)
{
    const int s = scale;
    const int w = 180 * s;
    const int h = 32 * s;
    const int k = 12 * s;
    const int v = 6 * s;
    // Room for the stacked edge: two items at scale 1 give a pixmap of 192 by 44. The number of
    // items must be at least 1.
    const int extra = (numberOfItems - 1) * k;
    QPixmap pixmap(w + extra, h + extra);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.fillRect(0, 0, w, h, Qt::white);
    painter.setPen(CardEdgeColor);
    // The card has no right edge.
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, h - 1, w, h - 1);
    // However many items there are, only one further edge is drawn.
    if (numberOfItems > 1) {
        painter.fillRect(k, h, w - k, k, Qt::white);
        painter.drawLine(k, h, k, h + k);
        painter.drawLine(k, h + k - 1, w, h + k - 1);
    }
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The checkbox, a square as high as the card less its margins: 32 - 2 * 6 = 20 at scale 1.
    painter.drawRect(v, v, h - 2 * v, h - 2 * v);
    QFont font(XAHelper::defaultFontFamily());
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(QRect(h + 2 * s, 2 * s, w - 4 * s, h - 4 * s), Qt::AlignLeft | Qt::AlignVCenter, label);
    return pixmap;
}
