/*
 * Builds and applies formatting on QTextCursor ranges. A caller takes a cursor from rangeCursor,
 * then merges one of the single-property formats into it or passes it to the insert, indent and
 * list functions, which edit the document behind it. Because such a format sets just one property,
 * a merge leaves the text's other formatting alone.
 */
#include "richtextformat.h"

#include "clock.h"

#include <QBrush>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace RichTextFormat {

QTextCursor rangeCursor(QTextDocument *document, int selectionStart, int selectionEnd)
{
    if (!document)
        return QTextCursor();
    QTextCursor cursor(document);
    // characterCount includes the closing paragraph separator, so the last valid position is one
    // less: for "abc" it is 4 and last is 3, and a request for 2 to 10 selects 2 to 3.
    const int last = document->characterCount() - 1;
    const int start = qBound(0, selectionStart, last);
    const int end = qBound(0, selectionEnd, last);
    cursor.setPosition(start);
    if (end != start)
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

QTextCharFormat boldFormat(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? BoldWeight : NormalWeight);
    return format;
}

QTextCharFormat italicFormat(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    return format;
}

QTextCharFormat underlineFormat(bool underline)
{
    QTextCharFormat format;
    // Off is written as an explicit NoUnderline; a format without the property would leave merged
    // text underlined.
    format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    return format;
}

QTextCharFormat familyFormat(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    return format;
}

QTextCharFormat pointSizeFormat(int pointSize)
{
    QTextCharFormat format;
    format.setFontPointSize(qMax(SmallestPointSize, pointSize));
    return format;
}

QTextCharFormat colorFormat(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    return format;
}

bool isBold(const QTextCharFormat &format)
{
    return format.property(QTextFormat::FontWeight).toInt() == BoldWeight;
}

int pointSize(const QTextCharFormat &format)
{
    const QFont font = format.font();
    if (font.pointSize() > 0)
        return font.pointSize();
    // A font sized in pixels has a pointSize of -1; 16 pixels give 12 points. 0 means neither size
    // is set.
    return font.pixelSize() > 0 ? qRound(font.pixelSize() * 0.75) : 0;
}

void insertDate(QTextCursor &cursor)
{
    cursor.insertText(QLocale().toString(Clock::current()->now(), QLocale::ShortFormat));
}

void insertLink(QTextCursor &cursor, const QString &link)
{
    // Starts from the format at the cursor, so the link keeps the font and size around it.
    QTextCharFormat format = cursor.charFormat();
    format.setAnchor(true);
    format.setAnchorHref(link);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    format.setForeground(QGuiApplication::palette().link());
    cursor.insertText(link, format);
}

void setIndent(QTextCursor &cursor, int indent)
{
    QTextBlockFormat format;
    format.setIndent(qMax(0, indent));
    cursor.mergeBlockFormat(format);
}

void setAlignment(QTextCursor &cursor, Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
}

void startList(QTextCursor &cursor, QTextListFormat::Style style)
{
    QTextListFormat format;
    format.setStyle(style);
    cursor.createList(format);
}

void endList(QTextCursor &cursor)
{
    if (QTextList *list = cursor.currentList())
        list->remove(cursor.block());
    // Read after the removal: before it the format still names the list, and setting it would put
    // the block back. Removal also turns the list's indent into a block indent, which is why it is
    // zeroed.
    QTextBlockFormat plain = cursor.blockFormat();
    plain.setIndent(0);
    cursor.setBlockFormat(plain);
}

bool isInList(const QTextCursor &cursor, QTextListFormat::Style style)
{
    const QTextList *list = cursor.currentList();
    return list && list->format().style() == style;
}

QString withoutWritersFont(const QString &html)
{
    static const QRegularExpression bodyStyle(QStringLiteral("<body\\b[^>]*\\bstyle\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontDeclaration(QStringLiteral("\\s*font-(family|size|weight|style)\\s*:[^;]*;?"),
                                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch body = bodyStyle.match(html);
    if (!body.hasMatch())
        return html;
    QString style = body.captured(1);
    // Of font-family:Arial; font-size:9pt; color:red; just the colour is left.
    style.remove(fontDeclaration);
    QString cleaned = html;
    // Offsets from the match on html fit cleaned, which is still an identical copy here.
    return cleaned.replace(body.capturedStart(1), body.capturedLength(1), style);
}

} // namespace RichTextFormat
