#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCursor>

class QMimeData;
class QTextDocument;

// Pasted and dropped data going into a note, in place of the selection.
// Rich text comes in with its formatting while the editor takes it in about
// a tenth of a second; larger rich text only as plain text, once the user
// has agreed. Plain text comes in piece by piece, a piece a turn of the event
// loop, so that the program keeps answering: a piece is smaller where the
// note is long and each takes longer to come in. No paste makes a note
// longer than a note may be: such a paste is refused with a word to the
// user, and the note stays as it was.
class NotePaste : public QObject
{
    Q_OBJECT

public:
    // Measured in the note window: HTML of this many characters takes about
    // 80 ms to come in and show, and so does plain text of this many.
    static constexpr int MaxRichHtmlCharacters = 100000;
    static constexpr int PlainPieceCharacters = 8192;
    // A piece takes about this long to come in, however long the note is.
    static constexpr int PieceMs = 12;
    static constexpr int SmallestPieceCharacters = 256;

    explicit NotePaste(QObject *parent = nullptr);

    // The data goes in at once (rich text), in pieces from the next turn of
    // the event loop on (plain text), or not at all (false). The question to
    // the user runs its own event loop: the document may change meanwhile,
    // or go.
    bool insert(QTextDocument *document, int selectionStart, int selectionEnd, const QMimeData *data);
    bool isInserting() const { return _done < _text.size(); }
    // What is still to come goes in now, at once: the note is about to be
    // read (its window closes, the program ends).
    void finish();

signals:
    // The last piece of a paste is in.
    void inserted();

private:
    bool insertRichText(QTextDocument *document, int selectionStart, int selectionEnd, const QString &html);
    bool insertPlainText(QTextDocument *document, int selectionStart, int selectionEnd, const QString &text);
    // False, with a word to the user, when the note would be too long.
    static bool fitsInANote(const QTextDocument *document, int selectionStart, int selectionEnd, int pasted);
    void insertNextPiece();
    // Inserts up to that many characters; true when the paste is complete.
    bool insertPiece(int characters);

    QPointer<QTextDocument> _document;
    // Moves with the text typed meanwhile, so the pieces stay together.
    QTextCursor _cursor;
    QString _text;
    // How much of _text is in, and how much the next piece takes.
    int _done = 0;
    int _pieceCharacters = PlainPieceCharacters;
};
