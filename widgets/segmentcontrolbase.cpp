/*
 * Keeps a row of segments, each with its text, icon, menu and state, and paints them as equal
 * cells. There are no segments until setCount makes them, and the public methods that take an
 * index ignore one out of range or answer with false or an empty text. A request to switch one
 * segment passes through select, which a variant calls with its own choice about signals. If the
 * segment already has the wanted state, select changes nothing and leaves the answer to the
 * variant's selectionUnchanged.
 */
#include "segmentcontrolbase.h"

#include <QMenu>
#include <QPainter>

namespace {
constexpr int SegmentPadding = 8;
} // namespace

// The header only declares this type. The destructor deletes the segments and needs the full
// definition, so it has to stay below this one instead of moving to the header.
struct SegmentControlBase::Segment
{
    QString text;
    QIcon icon;
    std::unique_ptr<QMenu> menu;
    bool selected = false;
    bool enabled = true;
};

SegmentControlBase::SegmentControlBase(QWidget *parent)
    : QWidget(parent)
{
}

SegmentControlBase::~SegmentControlBase() = default;

// Under SelectOne with segment 0 on, a request for segment 2 turns 2 on and 0 off, and emits
// segmentSelected(2) alone; segment 0 gets no signal.
void SegmentControlBase::select(int index, bool selected, bool emitSignals)
{
    if (!isValid(index))
        return;
    if (_segments[index]->selected == selected) {
        selectionUnchanged(index, emitSignals);
        return;
    }
    _segments[index]->selected = selected;
    _lastSelected = index;
    if (_behavior == SelectOne) {
        for (int other = 0; other < count(); ++other) {
            if (other != index && _segments[other]->selected) {
                _segments[other]->selected = false;
                update(segmentRect(other));
            }
        }
    }
    update();
    // Comes last, so that a slot asking isSegmentSelected finds the new states. Switching a
    // segment off emits it too.
    if (emitSignals)
        emit segmentSelected(index);
}

void SegmentControlBase::setSelectionBehavior(SelectionBehavior behavior)
{
    if (behavior == _behavior)
        return;
    _behavior = behavior;
    if (behavior == SelectOne) {
        select(_lastSelected, true, true);
    } else if (behavior == SelectNone) {
        _lastSelected = -1;
        for (const auto &segment : _segments)
            segment->selected = false;
        update();
    }
}

// A negative count becomes 0. Going from 5 to 3 deletes the last two segments with their menus,
// and _lastSelected falls back to -1 if it was 3 or 4.
void SegmentControlBase::setCount(int count)
{
    const int wanted = qMax(0, count);
    while (int(_segments.size()) > wanted)
        _segments.pop_back();
    while (int(_segments.size()) < wanted)
        _segments.push_back(std::make_unique<Segment>());
    if (_lastSelected >= wanted)
        _lastSelected = -1;
    // The focus index stays while its segment exists; otherwise it moves to the first enabled
    // segment, or to -1 if there is none.
    if (!isValid(_focusIndex)) {
        _focusIndex = -1;
        for (int index = 0; index < wanted && _focusIndex < 0; ++index) {
            if (_segments[index]->enabled)
                _focusIndex = index;
        }
    }
    updateGeometry();
    update();
}

void SegmentControlBase::setIconSize(const QSize &size)
{
    if (size == _iconSize)
        return;
    _iconSize = size;
    updateGeometry();
    update();
}

bool SegmentControlBase::isSegmentSelected(int index) const
{
    return isValid(index) && _segments[index]->selected;
}

void SegmentControlBase::setSegmentText(int index, const QString &text)
{
    if (!isValid(index))
        return;
    _segments[index]->text = text;
    // The text's width is part of sizeHint, so the layout has to ask again. A new icon needs only
    // a repaint, as its space comes from _iconSize.
    updateGeometry();
    update();
}

QString SegmentControlBase::segmentText(int index) const
{
    return isValid(index) ? _segments[index]->text : QString();
}

void SegmentControlBase::setSegmentIcon(int index, const QIcon &icon)
{
    if (!isValid(index))
        return;
    _segments[index]->icon = icon;
    update();
}

void SegmentControlBase::setSegmentEnabled(int index, bool enabled)
{
    if (!isValid(index))
        return;
    _segments[index]->enabled = enabled;
    update();
}

bool SegmentControlBase::isSegmentEnabled(int index) const
{
    return isValid(index) && _segments[index]->enabled;
}

void SegmentControlBase::setSegmentMenu(int index, QMenu *menu)
{
    // Deletes the menu set before. With an index out of range the menu is not taken over and stays
    // the caller's.
    if (isValid(index))
        _segments[index]->menu.reset(menu);
}

QSize SegmentControlBase::sizeHint() const
{
    int width = 0;
    for (const auto &segment : _segments)
        width += fontMetrics().horizontalAdvance(segment->text) + _iconSize.width() + 2 * SegmentPadding;
    const int height = qMax(fontMetrics().height(), _iconSize.height()) + SegmentPadding;
    return QSize(width, height);
}

QRect SegmentControlBase::segmentRect(int index) const
{
    // Guards the division below. With 3 segments in 100 pixels each gets 33, starting at 0, 33 and
    // 66.
    if (count() == 0)
        return QRect();
    const int width = this->width() / count();
    return QRect(index * width, 0, width, height());
}

// Equal segments side by side, the selected ones darker.
void SegmentControlBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int index = 0; index < count(); ++index) {
        const Segment &segment = *_segments[index];
        // An outline drawn by drawRect reaches one pixel beyond the rectangle's size; shrinking it
        // keeps the right and bottom lines inside the cell.
        const QRect area = segmentRect(index).adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().color(segment.selected ? QPalette::Mid : QPalette::Button));
        painter.drawRect(area);
        painter.setPen(palette().color(segment.enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter, segment.text);
    }
}
