/*
 * Loads a note's HTML into a text document, finds the wanted text and compares its formats
 * character by character.
 */
#include "noteruns.h"

#include <QTextCursor>
#include <QTextDocument>

namespace NoteRuns {

namespace {
QString letters(const QTextCharFormat &format)
{
    QString shown;
    if (format.fontWeight() > QFont::Normal)
        shown += QLatin1Char('b');
    if (format.fontItalic())
        shown += QLatin1Char('i');
    if (format.fontUnderline())
        shown += QLatin1Char('u');
    return shown;
}
} // namespace

QString formats(const QString &html, const QString &text)
{
    QTextDocument note;
    note.setHtml(html);
    // Takes the first match and ignores case, as QTextDocument::find does by default.
    const QTextCursor found = note.find(text);
    if (found.isNull())
        return QStringLiteral("missing");
    QTextCursor at(&note);
    QString first;
    // A cursor's format is that of the character before it, so a match selected from 3 to 6 is
    // read at positions 4, 5 and 6.
    for (int position = found.selectionStart() + 1; position <= found.selectionEnd(); ++position) {
        at.setPosition(position);
        // The format of the character before the position.
        const QString shown = letters(at.charFormat());
        if (position > found.selectionStart() + 1 && shown != first)
            return QStringLiteral("mixed");
        first = shown;
    }
    return first;
}

} // namespace NoteRuns
