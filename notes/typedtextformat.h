#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

// A character format chosen with nothing selected (Bold, Italic, a font),
// waiting for the text typed next at that place, as in any rich-text editor:
// the typed text takes it, in the same undo step as the typing. Choices made
// at the same place add up, so a second press of Bold takes the first back.
// Moving the insertion point, or any other change of the document, gives the
// waiting format up.
class TypedTextFormat : public QObject
{
    Q_OBJECT

public:
    explicit TypedTextFormat(QObject *parent = nullptr);

    // The format waits at position of document, merged with what waits there already.
    void keep(QTextDocument *document, int position, const QTextCharFormat &format);
    // The format at the cursor, with the waiting format merged in when the
    // cursor stands at its place.
    QTextCharFormat formatAt(const QTextCursor &cursor) const;
    // Ends the wait when the cursor of its document selects text or stands
    // elsewhere.
    void followCursor(const QTextCursor &cursor);
    void drop();

private:
    void contentsChanged(int position);

    QPointer<QTextDocument> m_document;
    int m_position = -1;
    // The document's length when the format was chosen: what comes in
    // beyond it is the typed text.
    int m_characters = 0;
    QTextCharFormat m_format;
};
