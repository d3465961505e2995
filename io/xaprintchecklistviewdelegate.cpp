/*
 * Paints one checklist row for print: a section row becomes a centred heading, a task row a
 * rounded frame with the base class's parts laid inside it. printSizeHint gives the row's height
 * and paint fills the rectangle placed for it, both multiplying layout units by scale, so scale
 * has to stay the same between the two. For a task, the facts are read once and shared by the
 * attachment, title and token steps, which have to agree on the room they divide.
 */
#include "xaprintchecklistviewdelegate.h"

#include "actionmodel.h"

#include <QPainter>

namespace {
const QString SectionType = QStringLiteral("I");
// In layout units: 3 above the frame, 36 for the frame and 3 below, so a row is 168 dots high at
// scale 4.
constexpr int RowUnits = 42;
constexpr int FrameRadius = 3;
} // namespace

XAPrintChecklistViewDelegate::XAPrintChecklistViewDelegate(QObject *parent)
    : XAPrintItemDelegate(parent)
{
}

// Sizes are in points, so a change of scale resizes the boxes and images but leaves the text as it
// is.
QFont XAPrintChecklistViewDelegate::fontForRole(FontRole role) const
{
    QFont font(QStringLiteral("Open Sans"));
    font.setItalic(false);
    switch (role) {
    case FontRole::Title:
        font.setPointSize(9);
        font.setWeight(75);
        break;
    case FontRole::ContextTokens:
        font.setPointSize(8);
        font.setWeight(50);
        break;
    case FontRole::Note:
    case FontRole::ProjectLine:
        font.setPointSize(7);
        font.setWeight(50);
        break;
    case FontRole::SectionHeading:
        font.setPointSize(10);
        font.setWeight(75);
        break;
    }
    return font;
}

QSize XAPrintChecklistViewDelegate::printSizeHint(QPainter *, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    return QSize(rowWidth(option, index), RowUnits * scale);
}

void XAPrintChecklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const RowFrame frame = rowFrame(option, scale);
    const qreal s = frame.s;
    beginRow(painter);
    const QRect box = rectOf(frame.left, frame.top, frame.w - 12 * s, 36 * s);
    // A section row returns before the frame and the task parts are drawn, so its heading stands
    // without a border.
    if (column(index, ActionModel::TypeColumn) == SectionType) {
        paintSectionRow(painter, box, index);
        return;
    }
    painter->setPen(QPen(QColor(QStringLiteral("gray")), 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box, FrameRadius, FrameRadius);
    painter->setBackgroundMode(Qt::TransparentMode);

    paintCheckBoxAndPriority(painter, frame, index);
    const RowFacts facts = rowFacts(index);
    paintAttachmentMark(painter, frame, facts);
    paintTitle(painter, frame, facts, column(index, ActionModel::NameColumn), titleTop(frame, facts), 14 * s);
    // Tokens start 19 units down, clear of the title, which titleTop has then raised to 2 and
    // which ends at 16.
    if (!facts.contextLinks.isEmpty())
        paintContextTokens(painter, rectOf(frame.titleX + s, frame.top + 19 * s, frame.titleWidth, 13 * s),
                           facts.contextLinks);
    ProjectLinePlaces places;
    places.projectImage = rectOf(frame.projectX, frame.top + 2 * s, 14 * s, 14 * s);
    places.projectText = QRectF(frame.projectX + 17 * s, frame.top + 3 * s, 128 * s, 14 * s);
    places.clockImage = rectOf(frame.projectX - s, frame.top + 18 * s, 15 * s, 14 * s);
    places.reviewText = QRectF(frame.projectX + 17 * s, frame.top + 19 * s, 154 * s, 14 * s);
    paintProjectLine(painter, frame, places, index);
    paintFlag(painter, frame, index);
}

void XAPrintChecklistViewDelegate::paintSectionRow(QPainter *painter, const QRect &box, const QModelIndex &index) const
{
    painter->setFont(fontForRole(FontRole::SectionHeading));
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, column(index, ActionModel::NameColumn));
}
