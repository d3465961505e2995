/*
 * Holds the row properties and the press and click state that the mouse handlers of the subclasses
 * work with. A handler calls beginPress() on a press, stopLongPress() when the long press is off,
 * and forgetPress() and takeDoubleClick() on a release. If the timer runs out first,
 * longPressDetected goes out.
 */
#include "xaquickitemclickbase.h"

#include "pixelscale.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

XAQuickItemClickBase::XAQuickItemClickBase(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // One press gives at most one long press.
    _longPressTimer.setSingleShot(true);
    connect(&_longPressTimer, &QTimer::timeout, this, &XAQuickItemClickBase::longPressTriggered);
}

void XAQuickItemClickBase::setLabel(const QString &label)
{
    if (_label == label)
        return;
    _label = label;
    emit labelChanged();
}

void XAQuickItemClickBase::setMultiSelection(bool multiSelection)
{
    if (_multiSelection == multiSelection)
        return;
    _multiSelection = multiSelection;
    emit multiSelectionChanged();
}

void XAQuickItemClickBase::setIndex(const QModelIndex &index)
{
    // A plain QModelIndex does not follow its row when the model inserts or removes rows.
    if (_index == index)
        return;
    _index = index;
    emit indexChanged();
}

void XAQuickItemClickBase::setKeys(const QStringList &keys)
{
    if (_keys == keys)
        return;
    _keys = keys;
    emit keysChanged();
}

void XAQuickItemClickBase::setMimeData(const QVariantMap &mimeData)
{
    if (_mimeData == mimeData)
        return;
    _mimeData = mimeData;
    emit mimeDataChanged();
}

void XAQuickItemClickBase::setDragEnabled(bool enabled)
{
    if (_dragEnabled == enabled)
        return;
    _dragEnabled = enabled;
    emit dragEnabledChanged();
}

int XAQuickItemClickBase::scale()
{
    // Cuts the fraction off: a factor of 1.5 gives 1.
    return int(pixelScaleFactor());
}

void XAQuickItemClickBase::longPressTriggered()
{
    _longPressTimer.stop();
    emit longPressDetected();
}

void XAQuickItemClickBase::beginPress(QMouseEvent *event)
{
    _pressPosition = event->pos();
    _longPressTimer.start(QGuiApplication::styleHints()->startDragTime());
}

void XAQuickItemClickBase::forgetPress()
{
    // A negative position marks that no press is pending; XAQuickItemViewDrag tests x for it.
    _pressPosition = QPoint(-20 * scale(), -20 * scale());
}

bool XAQuickItemClickBase::takeDoubleClick()
{
    // The first click is never a double click, however soon after the item
    // was made: rows are made as they come on show, right under the pointer.
    const bool isDouble = _sinceLastClick.isValid()
        && _sinceLastClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Restarted on double clicks as well, so the next release is measured from this one.
    _sinceLastClick.restart();
    return isDouble;
}
