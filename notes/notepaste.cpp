/*
 * Chooses how pasted data enters a document by its form and size, and checks the resulting length
 * first. insert() prefers HTML: up to the bound, insertRichText() has it in before returning;
 * beyond that, the user's consent leads to insertPlainText(), as does data without HTML. That
 * method removes the selection and stores the text, then zero timers run insertNextPiece() until
 * insertPiece() reports the end. _text and _done carry the progress between turns, and finish()
 * takes the whole rest in one piece.
 */
#include "notepaste.h"

#include "dialogpresenter.h"
#include "notelimits.h"
#include "noteslogging.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {
// A range of the document as the editor gives it, inside the text.
QTextCursor rangeOf(QTextDocument *document, int selectionStart, int selectionEnd)
{
    // characterCount() includes the closing paragraph separator, so an empty document gives 1 and
    // the last valid position is 0.
    const int last = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.setPosition(qBound(0, selectionStart, last));
    cursor.setPosition(qBound(0, selectionEnd, last), QTextCursor::KeepAnchor);
    return cursor;
}
} // namespace

NotePaste::NotePaste(QObject *parent)
    : QObject(parent)
{
}

bool NotePaste::insert(QTextDocument *document, int selectionStart, int selectionEnd, const QMimeData *data)
{
    // The members describe a single paste, so another is refused while pieces remain.
    if (!document || !data || isInserting())
        return false;
    const QString html = data->hasHtml() ? data->html() : QString();
    // Taken now: the clipboard may change while the user is asked.
    const QString text = data->hasText() ? data->text() : QString();
    if (html.isEmpty())
        return insertPlainText(document, selectionStart, selectionEnd, text);
    if (html.size() <= MaxRichHtmlCharacters)
        return insertRichText(document, selectionStart, selectionEnd, html);
    qCDebug(lcNotes) << "formatted paste of" << html.size() << "characters: asking";
    // Becomes null if the document is deleted while the dialog runs; the positions may be outdated
    // by then, and rangeOf() bounds them.
    const QPointer<QTextDocument> target(document);
    const QString heading = tr("Paste as plain text?");
    const int answer = DialogPresenter::current()->execDialog(
        heading, heading,
        tr("The copied text is too large to paste with its formatting (%1 characters of formatted text). It can "
           "be pasted as plain text, without its formatting.")
            .arg(QLocale().toString(html.size())),
        QString(), QString(), tr("Cancel"), tr("Paste as Plain Text"));
    if (answer != DialogPresenter::Confirm || !target)
        return false;
    if (text.isEmpty()) {
        DialogPresenter::current()->showMessage(
            tr("Nothing to paste"), tr("The copied text has no plain text form. Nothing was pasted."), tr("Close"));
        return false;
    }
    return insertPlainText(target, selectionStart, selectionEnd, text);
}

bool NotePaste::insertRichText(QTextDocument *document, int selectionStart, int selectionEnd, const QString &html)
{
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(html, document);
    // The length that counts is that of the visible text, not of the markup.
    if (fragment.isEmpty() || !fitsInANote(document, selectionStart, selectionEnd, fragment.toPlainText().size()))
        return false;
    rangeOf(document, selectionStart, selectionEnd).insertFragment(fragment);
    emit inserted();
    return true;
}

bool NotePaste::insertPlainText(QTextDocument *document, int selectionStart, int selectionEnd, const QString &text)
{
    if (text.isEmpty() || !fitsInANote(document, selectionStart, selectionEnd, text.size()))
        return false;
    _document = document;
    _cursor = rangeOf(document, selectionStart, selectionEnd);
    // Runs only after the checks for empty and too long text, so a refused paste keeps the
    // selection.
    _cursor.removeSelectedText();
    _text = text;
    _done = 0;
    // From the next turn on: a question just answered closes first.
    QTimer::singleShot(0, this, &NotePaste::insertNextPiece);
    return true;
}

bool NotePaste::fitsInANote(const QTextDocument *document, int selectionStart, int selectionEnd, int pasted)
{
    // The selection will be replaced, so it does not count: 1000 characters with 100 to 300
    // selected keep 800, and pasting 500 gives 1300. qAbs allows a selection made backwards.
    const qint64 kept = document->characterCount() - 1 - qAbs(selectionEnd - selectionStart);
    const qint64 length = kept + pasted;
    if (length <= NoteLimits::MaxCharacters)
        return true;
    qCDebug(lcNotes) << "paste refused: the note would have" << length << "characters";
    DialogPresenter::current()->showMessage(
        tr("Too long for a note"),
        tr("A note holds up to %1 characters. With the copied text this note would have %2. Nothing was pasted.")
            .arg(QLocale().toString(NoteLimits::MaxCharacters), QLocale().toString(length)),
        tr("Close"));
    return false;
}

void NotePaste::insertNextPiece()
{
    QElapsedTimer took;
    took.start();
    if (insertPiece(_pieceCharacters))
        return;
    // The next piece comes in within about PieceMs, as this one would have.
    const qint64 ms = qMax<qint64>(1, took.elapsed());
    // Scales the size by the time just measured: 8192 characters in 48 ms give 8192 * 12 / 48 =
    // 2048 next. The least of 1 ms above avoids a division by zero.
    _pieceCharacters = int(qBound<qint64>(SmallestPieceCharacters, _pieceCharacters * PieceMs / ms,
                                          PlainPieceCharacters));
    QTimer::singleShot(0, this, &NotePaste::insertNextPiece);
}

void NotePaste::finish()
{
    if (isInserting())
        insertPiece(_text.size() - _done);
}

bool NotePaste::insertPiece(int characters)
{
    // With the document gone the rest is dropped: true ends the timer chain, and inserted() is not
    // emitted.
    if (!_document) {
        _text.clear();
        _done = 0;
        return true;
    }
    int size = qMin(characters, _text.size() - _done);
    // A piece never ends between the two halves of a character.
    if (_done + size < _text.size() && _text.at(_done + size - 1).isHighSurrogate())
        --size;
    _cursor.insertText(_text.mid(_done, size));
    _done += size;
    if (isInserting())
        return false;
    // Reset before the signal, so its receivers find isInserting() false and the next paste starts
    // at full piece size.
    _text.clear();
    _done = 0;
    _pieceCharacters = PlainPieceCharacters;
    emit inserted();
    return true;
}
