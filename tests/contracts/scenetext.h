#pragma once

#include <QString>
#include <QStringList>

// The text of one scene file (QML or JavaScript) in the forms the contract
// scanner reads: as written, without comments, and as code only (comments
// and the contents of string literals blanked). Every form has the same
// length and line breaks, so an offset means the same place in each.
class SceneText
{
public:
    SceneText(const QString &path, const QString &text);

    QString path() const { return m_path; }
    const QString &noComments() const { return m_noComments; }
    const QString &code() const { return m_code; }

    int lineAt(int offset) const;

    // A letter, digit, "_" or "$": a character of a JavaScript identifier.
    static bool isIdentifierChar(QChar c);

    // The offset just past the bracket that closes the one at open ("(",
    // "[" or "{"), counting every kind of bracket; -1 when it never closes.
    int closingBracket(int open) const;
    // The opening bracket of the ")" at close; -1 when there is none.
    int openingBracket(int close) const;
    // The top-level arguments between the "(" at open and its ")", as
    // [start, end) ranges; empty for "()".
    QList<QPair<int, int>> arguments(int open) const;
    // The string literals written in [start, end), without their quotes.
    QStringList stringsIn(int start, int end) const;
    // The code in [start, end) with the blanks at both ends trimmed.
    QString codeIn(int start, int end) const { return m_code.mid(start, end - start).trimmed(); }

    // The first offset at or after from that is not blank (line breaks count
    // as blanks); the text's length when there is none.
    int skipBlanks(int from) const;
    // The last offset before from that is not blank; -1 when there is none.
    int skipBlanksBack(int from) const;

private:
    void blank();

    QString m_path;
    QString m_text;
    QString m_noComments;
    QString m_code;
    QList<int> m_lineStarts;
};
