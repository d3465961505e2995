/*
 * Holds one character format for one position of one document until text arrives there. keep
 * stores it and listens to contentsChange; the next change ends the wait through drop, and the
 * format is merged into the new characters if the change began at that position and made the
 * document longer.
 */
#include "typedtextformat.h"

#include <QTextCursor>
#include <QTextDocument>

TypedTextFormat::TypedTextFormat(QObject *parent)
    : QObject(parent)
{
}

void TypedTextFormat::keep(QTextDocument *document, int position, const QTextCharFormat &format)
{
    if (!document)
        return;
    if (m_document == document && m_position == position) {
        m_format.merge(format);
        return;
    }
    drop();
    m_document = document;
    m_position = position;
    m_characters = document->characterCount();
    m_format = format;
    connect(document, &QTextDocument::contentsChange, this, &TypedTextFormat::contentsChanged);
}

QTextCharFormat TypedTextFormat::formatAt(const QTextCursor &cursor) const
{
    QTextCharFormat format = cursor.charFormat();
    if (m_document && cursor.document() == m_document && !cursor.hasSelection() && cursor.position() == m_position)
        format.merge(m_format);
    return format;
}

void TypedTextFormat::followCursor(const QTextCursor &cursor)
{
    if (m_document && cursor.document() == m_document && (cursor.hasSelection() || cursor.position() != m_position))
        drop();
}

void TypedTextFormat::drop()
{
    if (m_document)
        disconnect(m_document, &QTextDocument::contentsChange, this, &TypedTextFormat::contentsChanged);
    m_document = nullptr;
    m_position = -1;
    m_characters = 0;
    m_format = QTextCharFormat();
}

void TypedTextFormat::contentsChanged(int position)
{
    QPointer<QTextDocument> document = m_document;
    const int waitingAt = m_position;
    // Growth since keep: 11 characters then and 12 now means one was typed. A deletion gives a
    // negative count and formats nothing.
    const int typed = document ? document->characterCount() - m_characters : 0;
    const QTextCharFormat format = m_format;
    // Dropped before the merge below, which changes the document and would otherwise call this
    // slot again.
    drop();
    if (!document || position != waitingAt || typed <= 0)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.setPosition(position + typed, QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock();
    cursor.mergeCharFormat(format);
    cursor.endEditBlock();
}
