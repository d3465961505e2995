#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

class QTextDocument;

// The formatting every rich-text note editor applies and reads, whatever
// interface it offers to its scene: one rule for what bold is, how a link or
// the date goes in, how lists start and end and how far indents go.
namespace RichTextFormat {

constexpr int BoldWeight = 75;
constexpr int NormalWeight = 50;
// Sizes below this are unreadable on screen.
constexpr int SmallestPointSize = 6;

// A cursor selecting selectionStart to selectionEnd (its position the end),
// or standing at selectionStart when they are equal. Positions from a scene
// whose text changed meanwhile are kept inside the text. A null cursor
// without a document.
QTextCursor rangeCursor(QTextDocument *document, int selectionStart, int selectionEnd);

// Formats holding one property each, to merge into a selection.
QTextCharFormat boldFormat(bool bold);
QTextCharFormat italicFormat(bool italic);
QTextCharFormat underlineFormat(bool underline);
QTextCharFormat familyFormat(const QString &family);
QTextCharFormat pointSizeFormat(int pointSize);
QTextCharFormat colorFormat(const QColor &color);

// Bold is exactly the bold weight: lighter and heavier weights are not.
bool isBold(const QTextCharFormat &format);
// The size in points; text sized in pixels reads as its size at 96 dpi.
int pointSize(const QTextCharFormat &format);

// A stored note names, in its body's style, the default font of the editor
// that wrote it. Opened in an editor with another default, that font would
// turn into formats of all its text and be written into every run. Without
// it the text takes the opening editor's own font; the formats the user gave
// (in the text's own runs) stay.
QString withoutWritersFont(const QString &html);

// The date and time now, in the user's short form, replacing the selection.
void insertDate(QTextCursor &cursor);
// The link goes in as an anchor whose text is the address, looking like a
// link read from HTML; it is never read as markup.
void insertLink(QTextCursor &cursor, const QString &link);

// Indent of the cursor's blocks, never below 0.
void setIndent(QTextCursor &cursor, int indent);
void setAlignment(QTextCursor &cursor, Qt::Alignment alignment);
// A new list of that style from the blocks of the cursor's range.
void startList(QTextCursor &cursor, QTextListFormat::Style style);
// Takes the block at the cursor out of its list, if it is in one, and gives
// the range its format without an indent.
void endList(QTextCursor &cursor);
bool isInList(const QTextCursor &cursor, QTextListFormat::Style style);

} // namespace RichTextFormat
