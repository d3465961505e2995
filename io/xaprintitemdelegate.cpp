/*
 * Supplies the measuring, reading and drawing steps from which a print layout builds its rows. A
 * layout calls beginRow, derives a RowFrame from the option rectangle and passes it to the paint
 * steps, which read their columns through the model index. Attachment counts, context links and
 * project names come from the preloaded facts if set, otherwise from the model. Two caches save
 * work across rows: images by resource for the whole process, and formatted texts per delegate.
 * Text is measured with the painter's current font, so the font has to be set before any fitting
 * or eliding.
 */
#include "xaprintitemdelegate.h"

#include "actionmodel.h"
#include "printtaskfacts.h"
#include "xahelper.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int TokenGap = 16;
constexpr int TokenScale = 4;
constexpr int FallbackIndentPerLevel = 14;
const QColor TitleColour(0, 18, 44);
const QString PrintImages = QStringLiteral(":/ICD/icons2/AIDelegate/Print/");
const QString AttachmentImage = QStringLiteral(":/ICD/icons2/AIDelegate/PreviewAttachmentIconMono14px.png");
const QString ProjectImage = QStringLiteral(":/ICD/icons2/AIDelegate/PreviewFolderMonoNew14px.png");
const QString ClockImage = QStringLiteral(":/ICD/icons2/AIDelegate/PreviewClockMono14px.png");

// One image object per resource for the whole run, so a printer that keeps
// each image once keeps it once for all rows.
const QPixmap &printImage(const QString &resource)
{
    // The returned reference points into this hash, so use it at once and don't hold it across
    // another lookup.
    static QHash<QString, QPixmap> images;
    auto found = images.find(resource);
    if (found == images.end())
        found = images.insert(resource, QPixmap(resource));
    return *found;
}

// The text elided to the width; a text that surely fits is not measured.
QString elidedToWidth(QPainter *painter, const QString &text, int width)
{
    if (XAPrintItemDelegate::surelyFits(painter, text, width))
        return text;
    return painter->fontMetrics().elidedText(text, Qt::ElideRight, width);
}

// Null when the index belongs to another kind of model, such as a proxy; callers have to check.
ActionModel *actionModelOf(const QModelIndex &index)
{
    // The single-task queries are not const; they only read.
    return const_cast<ActionModel *>(qobject_cast<const ActionModel *>(index.model()));
}
} // namespace

XAPrintItemDelegate::XAPrintItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize XAPrintItemDelegate::printSizeHint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(20, 20);
}

int XAPrintItemDelegate::rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.rect.width() > 0)
        return option.rect.width();
    // With a fallbackWidth of 2000, a row at level 2 gets 2000 - 28 = 1972.
    return int(fallbackWidth) - FallbackIndentPerLevel * XAHelper::levelOfIndex(index);
}

// The order matters, as later values build on earlier ones. For x 0, y 100, width 2000 and s 4:
// left 28, titleX 176, right 2008, projectX 1408, flagX 1840, titleWidth 1200, top 112. titleWidth
// comes to w - 200 * s, so at scale 4 a row has to be wider than 800 to leave any room for a
// title. The width is read from the option alone; fallbackWidth plays no part here.
XAPrintItemDelegate::RowFrame XAPrintItemDelegate::rowFrame(const QStyleOptionViewItem &option, qreal s)
{
    RowFrame frame;
    frame.s = s;
    frame.x = option.rect.x();
    frame.w = option.rect.width();
    frame.left = frame.x + 7 * s;
    frame.titleX = frame.left + 37 * s;
    frame.right = frame.left + frame.w - 5 * s;
    frame.projectX = frame.right - 150 * s;
    frame.flagX = frame.right - 42 * s;
    frame.titleWidth = frame.projectX - frame.titleX - 8 * s;
    frame.top = option.rect.y() + 3 * s;
    frame.secondLine = frame.top + 17 * s;
    return frame;
}

QRect XAPrintItemDelegate::rectOf(qreal x, qreal y, qreal width, qreal height)
{
    return QRect(int(x), int(y), int(width), int(height));
}

QString XAPrintItemDelegate::column(const QModelIndex &index, int column)
{
    // A column the model doesn't have gives an invalid index and so an empty string, which callers
    // treat as a value not set.
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

XAPrintItemDelegate::RowFacts XAPrintItemDelegate::rowFacts(const QModelIndex &index) const
{
    const QString uid = column(index, ActionModel::UIDColumn);
    RowFacts facts;
    // Preloaded facts win over the model. With neither, the defaults stand: no links and no
    // attachments.
    if (_facts) {
        facts.contextLinks = _facts->contextLinks(uid);
        facts.attachmentCount = _facts->attachmentCount(uid);
    } else if (ActionModel *model = actionModelOf(index)) {
        facts.contextLinks = model->getContextRACIUIDListForUID(uid, QStringLiteral("ALL"));
        facts.attachmentCount = model->getAttachmentCountForUID(uid);
    }
    return facts;
}

QString XAPrintItemDelegate::projectName(const QModelIndex &index) const
{
    const QString project = column(index, ActionModel::ProjectUIDColumn);
    if (_facts)
        return _facts->projectName(project);
    ActionModel *model = actionModelOf(index);
    return model ? model->getProjectNameForProjectUID(project, true) : QString();
}

void XAPrintItemDelegate::beginRow(QPainter *painter)
{
    // Qt 5.15 has no separate high-quality antialiasing; Antialiasing is it.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The painter is shared by the rows, so an opacity left by earlier drawing would otherwise
    // carry over.
    painter->setOpacity(1);
}

void XAPrintItemDelegate::drawImage(QPainter *painter, const QRect &target, const QString &resource)
{
    const QPixmap &image = printImage(resource);
    painter->drawPixmap(target, image, image.rect());
}

QSize XAPrintItemDelegate::imageSize(const QString &resource)
{
    return printImage(resource).size();
}

bool XAPrintItemDelegate::surelyFits(QPainter *painter, const QString &text, qreal width)
{
    // No glyph is wider than the font's widest for letters of the Latin
    // blocks, which the print font has, without control characters.
    for (const QChar c : text) {
        // Surrogate halves lie above this range too, so text outside the basic plane is left to
        // real measuring.
        if (c.unicode() < 0x20 || c.unicode() >= 0x250)
            return false;
    }
    // Ten letters with a widest glyph of 30 need at most 300, so they pass for a width of 512.
    // False means unknown, not too wide.
    return text.size() * QFontMetricsF(painter->font(), painter->device()).maxWidth() <= width;
}

void XAPrintItemDelegate::drawLineOfText(QPainter *painter, const QRectF &rect, const QString &text, bool fitsWidth)
{
    // Left and top aligned in the rectangle, as one line that fits it (the
    // texts are elided or short): drawn at its baseline, without the layout
    // a rectangle asks for, which a long list would wait for.
    const QFontMetricsF metrics(painter->font(), painter->device());
    // The width is measured last, and not at all when the caller vouches for it. Text too tall or
    // too wide goes through the rectangle overload, which keeps it within the rectangle.
    if (metrics.height() > rect.height() || (!fitsWidth && metrics.horizontalAdvance(text) > rect.width())) {
        painter->drawText(rect, Qt::AlignLeft, text);
        return;
    }
    // This overload takes the baseline, hence the ascent: top 112 with ascent 30 draws at 142.
    painter->drawText(QPointF(rect.left(), rect.top() + metrics.ascent()), text);
}

XAPrintItemDelegate::SharedLine XAPrintItemDelegate::sharedLine(QPainter *painter, const QString &text, qreal width,
                                                                bool elide, QString (*format)(const QString &)) const
{
    // The key is the unformatted text alone, so the same text asked for with another font, width
    // or format replaces the entry. Since the result is reused, format must depend on nothing but
    // its argument.
    SharedLine &line = _sharedLines[text];
    if (line.font == painter->font() && line.width == width && line.elided == elide && line.format == format)
        return line;
    line.font = painter->font();
    line.width = width;
    line.elided = elide;
    line.format = format;
    line.text = format ? format(text) : text;
    if (elide) {
        line.text = elidedToWidth(painter, line.text, int(width));
        line.fitsWidth = true;
    } else {
        line.fitsWidth = QFontMetricsF(painter->font(), painter->device()).horizontalAdvance(line.text) <= width;
    }
    // Returned as a copy, so a caller can keep one line while a second lookup changes the hash.
    return line;
}

void XAPrintItemDelegate::paintCheckBoxAndPriority(QPainter *painter, const RowFrame &frame, const QModelIndex &index)
{
    const qreal s = frame.s;
    // Any stored text counts as completed, whatever it says.
    const bool completed = !column(index, ActionModel::CompletedColumn).isEmpty();
    drawImage(painter, rectOf(frame.left + 5 * s, frame.top + 8 * s, 20 * s, 21 * s),
              PrintImages + (completed ? QStringLiteral("ActionCheckboxTaskOn.png")
                                       : QStringLiteral("ActionCheckboxTaskOff.png")));
    bool numeric = false;
    const int priority = column(index, ActionModel::PriorityColumn).toInt(&numeric);
    // The numeric check keeps an empty priority, which also converts to 0, from being drawn as
    // priority 0. A stored "2" picks xaPreviewPriority2.png; "7" draws nothing.
    if (numeric && priority >= 0 && priority <= 3)
        drawImage(painter, rectOf(frame.left + 28 * s, frame.top + 11 * s, 8 * s, 16 * s),
                  PrintImages + QStringLiteral("xaPreviewPriority%1.png").arg(priority));
}

void XAPrintItemDelegate::paintAttachmentMark(QPainter *painter, const RowFrame &frame, const RowFacts &facts) const
{
    if (facts.attachmentCount <= 0)
        return;
    const qreal s = frame.s;
    // Sits in the 14 units paintTitle gives up at the end of the title column. With titleX 176,
    // titleWidth 1200 and s 4, the title ends at 1320 and the image starts at 1324.
    drawImage(painter, rectOf(frame.titleX + frame.titleWidth - 14 * s + 4, frame.top + 11 * s, 14 * s, 14 * s),
              AttachmentImage);
}

qreal XAPrintItemDelegate::titleTop(const RowFrame &frame, const RowFacts &facts)
{
    // Without tokens, 11 units down centres a title 14 high in a frame 36 high.
    return frame.top + (facts.contextLinks.isEmpty() ? 11 : 2) * frame.s;
}

void XAPrintItemDelegate::paintTitle(QPainter *painter, const RowFrame &frame, const RowFacts &facts,
                                     const QString &title, qreal top, qreal height) const
{
    const qreal s = frame.s;
    const qreal attachmentWidth = facts.attachmentCount > 0 ? 14 * s : 0;
    const qreal width = frame.titleWidth - attachmentWidth - 2 * s;
    // Set before eliding, which measures with the painter's font.
    painter->setFont(fontForRole(FontRole::Title));
    painter->setPen(TitleColour);
    const QString elided = elidedToWidth(painter, title, int(width));
    drawLineOfText(painter, QRectF(frame.titleX + 2 * s, top, width, height), elided, true);
}

void XAPrintItemDelegate::paintContextTokens(QPainter *painter, const QRect &area,
                                             const QList<QStringList> &links) const
{
    // The clip would otherwise cut off whatever is painted after the tokens.
    painter->save();
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QFont font = fontForRole(FontRole::ContextTokens);
    int x = area.left() + TokenGap;
    for (const QStringList &link : links) {
        if (x >= area.right())
            break;
        // Elements 1 and 2 are read below; a shorter link is skipped and takes up no space.
        if (link.size() < 3)
            continue;
        const QRect place(x, area.top(), area.right() - x, area.height());
        const QSize token = XAHelper::paintContextToken(painter, font, place, link.at(1), link.at(2), false, false,
                                                        TokenScale);
        // A token 200 wide at x 196 puts the next one at 412.
        x += token.width() + TokenGap;
    }
    painter->restore();
}

void XAPrintItemDelegate::paintProjectLine(QPainter *painter, const RowFrame &frame, const ProjectLinePlaces &places,
                                           const QModelIndex &index) const
{
    const qreal s = frame.s;
    painter->setFont(fontForRole(FontRole::ProjectLine));
    painter->setPen(Qt::black);
    drawImage(painter, places.projectImage, ProjectImage);
    // Elided to 128 units and not to the place's own width, so a layout has to make projectText at
    // least that wide: the line is then drawn without being measured again.
    const SharedLine project = sharedLine(painter, projectName(index), 128 * s, true, nullptr);
    drawLineOfText(painter, places.projectText, project.text, project.fitsWidth);
    drawImage(painter, places.clockImage, ClockImage);
    // The lambda captures nothing, so it converts to a plain function pointer that compares equal
    // from row to row and lets the cached date match.
    const SharedLine review = sharedLine(painter, column(index, ActionModel::ReviewColumn),
                                          places.reviewText.width(), false,
                                          [](const QString &stored) { return XAHelper::localeStringFromSQLString(stored); });
    // Without a date the clock image stands alone.
    if (!review.text.isEmpty())
        drawLineOfText(painter, places.reviewText, review.text, review.fitsWidth);
}

void XAPrintItemDelegate::paintFlag(QPainter *painter, const RowFrame &frame, const QModelIndex &index)
{
    // Empty or non-numeric text converts to 0 and counts as not flagged.
    if (column(index, ActionModel::FlaggedColumn).toInt() == 0)
        return;
    const QString flag = PrintImages + QStringLiteral("PreviewFlagNewOn.png");
    const QSize size = imageSize(flag);
    // One image pixel becomes one layout unit: an image 10 by 12 would cover 40 by 48 dots at
    // scale 4.
    drawImage(painter, rectOf(frame.flagX, frame.top, size.width() * frame.s, size.height() * frame.s), flag);
}
