/*
 * Measures and paints one task row of the printed task sheet, with the task's note below it. The
 * caller asks printSizeHint() for the height, sets the rectangle and then calls paint() with the
 * same option. Both take the note from noteText() and its width from noteWidth(), and this
 * agreement keeps a long note out of the next row. Font size and note size are separate settings:
 * one picks fonts and offsets, the other how many lines of the note are kept.
 */
#include "xaprinttasklistviewdelegate.h"

#include "actionmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QPainter>

#include <algorithm>

namespace {
// Height of a row without a note, in units of the scale: 42 at scale 3 is 126 device pixels.
constexpr int RowUnits = 42;
// Only an upper bound for laying out text; the height used is the one boundingRect() returns.
constexpr int MeasureHeight = 2000;
// Appended when measuring, not when painting, so a note of two lines reserves the height of three
// and leaves a gap below it.
const QString SpareLine = QStringLiteral("\nxxx");
const QColor RuleColour(176, 180, 191);
const QColor NoteGrey(160, 160, 164);

// The offsets that follow the font size; sizes beyond Small take Normal's.
struct SizeOffsets
{
    int adjustment;         // a
    int noteTopUnits;       // note top, T + n·s
    int contextTopPixels;   // context area top, Y17 + 2s (Large, Normal) or s (Small) + these
    int contextTopUnits;
    qreal projectImageTop;  // from T, in device pixels
    int clockTopPixels;     // from Y17
    int reviewTopPixels;    // from Y17
};

// The adjustment is cut towards zero: at scale 3, Large gives -4 (from -4.5), Normal -3 (from
// -3.3) and Small 0 (from -0.3).
SizeOffsets offsetsFor(int fontSize, qreal s)
{
    switch (fontSize) {
    case XAPrintTasklistViewDelegate::Large:
        return {int(s * -1.5), 35, 5, 2, 16, 12, 5};
    case XAPrintTasklistViewDelegate::Small:
        return {int(s * -0.1), 34, 0, 1, 10, 5, 7};
    default:
        return {int(s * -1.1), 34, 0, 2, 3 * s, 5, 5};
    }
}

int noteLines(int noteSize)
{
    switch (noteSize) {
    case XAPrintTasklistViewDelegate::Large:
        return 6;
    case XAPrintTasklistViewDelegate::Normal:
        return 4;
    case XAPrintTasklistViewDelegate::Small:
        return 2;
    default:
        return 0;
    }
}
} // namespace

XAPrintTasklistViewDelegate::XAPrintTasklistViewDelegate(QObject *parent)
    : XAPrintItemDelegate(parent)
{
}

// Title and note are one point above the base: 10 for Large, 8 for Normal, 7 for Small. The
// context tokens stay at 7 points whatever the size.
QFont XAPrintTasklistViewDelegate::fontForRole(FontRole role) const
{
    int base = 7;
    if (fontSize == Large)
        base = 9;
    else if (fontSize == Small)
        base = 6;
    QFont font(QStringLiteral("Open Sans"));
    font.setItalic(false);
    font.setWeight(50);
    switch (role) {
    case FontRole::Title:
    case FontRole::Note:
        font.setPointSize(base + 1);
        break;
    case FontRole::ContextTokens:
        font.setPointSize(7);
        break;
    case FontRole::ProjectLine:
    case FontRole::SectionHeading:
        font.setPointSize(base);
        break;
    }
    return font;
}

QString XAPrintTasklistViewDelegate::noteText(const QModelIndex &index) const
{
    const int lines = noteLines(noteSize);
    if (lines == 0)
        return QString();
    // A non-zero value in DelegatedToColumn marks a note to be converted from HTML. The conversion
    // comes before the cut, so that lines of text are counted and not lines of markup.
    QString note = column(index, ActionModel::CommentColumn).trimmed();
    if (column(index, ActionModel::DelegatedToColumn).toInt() != 0)
        note = XADBHelper::htmlToPlainText(note, true);
    return XAHelper::firstLinesOfText(note, lines).trimmed();
}

qreal XAPrintTasklistViewDelegate::noteWidth(const RowFrame &frame)
{
    // Takes the margin off both sides: with scale 3, a left of 40 and a width of 2360, the note
    // gets 2360 - 2 * (93 + 40) = 2094.
    return frame.w - 2 * (31 * frame.s + frame.left);
}

qreal XAPrintTasklistViewDelegate::measuredNoteHeight(QPainter *painter, const QString &note, qreal width) const
{
    // The font has to be set first, as the fit test, heightOfLines() and boundingRect() all
    // measure with the painter's current font.
    painter->setFont(fontForRole(FontRole::Note));
    const QString measured = note + SpareLine;
    // Lines that surely fit are not wrapped: the note is as high as as many
    // lines of any text in its font.
    const QStringList lines = measured.split(QLatin1Char('\n'));
    if (std::all_of(lines.cbegin(), lines.cend(),
                    [painter, width](const QString &line) { return surelyFits(painter, line, width); }))
        return heightOfLines(painter, lines.size(), width);
    return painter->boundingRect(QRectF(0, 0, width, MeasureHeight), Qt::TextWordWrap | Qt::AlignLeft, measured)
        .height();
}

qreal XAPrintTasklistViewDelegate::heightOfLines(QPainter *painter, int lines, qreal width) const
{
    // The cache is keyed by line count alone, so it holds for one font on one device and is
    // emptied when either changes. The width is no part of the key, because lines of a single "x"
    // are not expected to wrap.
    if (_linesFont != painter->font() || _linesDevice != painter->device()) {
        _linesFont = painter->font();
        _linesDevice = painter->device();
        _linesHeights.clear();
    }
    auto found = _linesHeights.constFind(lines);
    if (found != _linesHeights.constEnd())
        return *found;
    // For three lines the sample is "x\nx\nx". Measuring them together includes the spacing
    // between lines, which a multiple of one line's height could miss.
    QString sample = QStringLiteral("x");
    for (int line = 1; line < lines; ++line)
        sample += QStringLiteral("\nx");
    const qreal height =
        painter->boundingRect(QRectF(0, 0, width, MeasureHeight), Qt::TextWordWrap | Qt::AlignLeft, sample).height();
    return *_linesHeights.insert(lines, height);
}

QSize XAPrintTasklistViewDelegate::printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const qreal s = scale;
    const int width = rowWidth(option, index);
    const QString note = noteText(index);
    qreal noteHeight = 0;
    if (!note.isEmpty()) {
        // Measured at the width it is painted with, so a nested row's note
        // does not run into the row below.
        QStyleOptionViewItem measured = option;
        measured.rect.setWidth(width);
        noteHeight = measuredNoteHeight(painter, note, noteWidth(rowFrame(measured, s)));
    }
    // At scale 3 a note measured at 150.7 gives int(126 + 150.7) = 276. The note starts 34 or 35
    // units down, inside the fixed 42.
    return QSize(width, int(RowUnits * s + noteHeight));
}

void XAPrintTasklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const RowFrame frame = rowFrame(option, scale);
    const qreal s = frame.s;
    const SizeOffsets offsets = offsetsFor(fontSize, s);
    const int a = offsets.adjustment;
    beginRow(painter);

    const QString note = noteText(index);
    const qreal noteTop = frame.top + offsets.noteTopUnits * s;

    painter->setPen(QPen(RuleColour, 1, Qt::SolidLine));
    painter->drawLine(QPointF(frame.left, frame.top), QPointF(frame.left + frame.w, frame.top));
    painter->setBackgroundMode(Qt::TransparentMode);

    paintCheckBoxAndPriority(painter, frame, index);
    const RowFacts facts = rowFacts(index);
    paintAttachmentMark(painter, frame, facts);
    // A negative adjustment lifts the title and makes its box taller to suit the larger font: for
    // Normal at scale 3, three pixels up and 19 * 3 = 57 high instead of 48.
    paintTitle(painter, frame, facts, column(index, ActionModel::NameColumn), titleTop(frame, facts) + a,
               (16 - a) * s);
    if (!facts.contextLinks.isEmpty())
        paintContextTokens(painter,
                           rectOf(frame.titleX + s,
                                  frame.secondLine + offsets.contextTopUnits * s + offsets.contextTopPixels,
                                  frame.titleWidth, 16 * s),
                           facts.contextLinks);
    // These places mix scaled units with plain device pixels; a change of scale moves the first
    // kind only, so the pixel offsets have to be checked with it.
    ProjectLinePlaces places;
    places.projectImage = rectOf(frame.projectX, frame.top + offsets.projectImageTop, 14 * s, 14 * s);
    places.projectText = QRectF(frame.projectX + 17 * s, frame.top + 3 * s + a, 128 * s, (4 * s + 14 - a) * s);
    places.clockImage = rectOf(frame.projectX - s, frame.secondLine + offsets.clockTopPixels, 15 * s, 14 * s);
    places.reviewText =
        QRectF(frame.projectX + 17 * s, frame.secondLine + offsets.reviewTopPixels, 154 * s, (14 - a) * s);
    paintProjectLine(painter, frame, places, index);
    paintFlag(painter, frame, index);

    if (note.isEmpty())
        return;
    painter->setPen(noteBlack ? QColor(Qt::black) : NoteGrey);
    painter->setFont(fontForRole(FontRole::Note));
    // The note runs down as far as its lines go: a box measured for it, three
    // times its height, would never cut it either, and costs a layout.
    painter->drawText(QRectF(frame.titleX + 2 * s, noteTop, noteWidth(frame), MeasureHeight),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::TextDontClip, note);
}
