#pragma once

#include <QCoreApplication>
#include <QString>

// The name of a task, project or context, made fit to show and store,
// whichever way it comes in (typed, pasted, an add link, an import, a sync
// peer): tabs and line breaks (CR, LF, U+2028, U+2029) become spaces; the
// other control characters (C0, DEL, C1), the bidirectional embeddings,
// overrides and isolates, the zero-width space and the byte-order mark are
// removed, each without cutting what follows it; the joiners and
// directional marks that scripts and emoji need stay; the ends are trimmed.
// A name with nothing visible left is blank; one longer than MaxLength
// characters (code points, as PostgreSQL counts them) is too long. Each way
// in decides what a blank or too long name means for it.
class ItemName
{
    Q_DECLARE_TR_FUNCTIONS(ItemName)

public:
    enum class Verdict { Usable, Blank, TooLong };

    static constexpr int MaxLength = 4096;

    // The cleaned name; empty (never null) when blank.
    static ItemName clean(const QString &raw);
    // Characters as the limit counts them: code points, a surrogate pair one.
    static int lengthOf(const QString &text);
    // The column that holds the name of a task, project or context.
    static bool isNameColumn(const QString &table, const QString &column);

    const QString &text() const { return m_text; }
    Verdict verdict() const { return m_verdict; }
    bool isUsable() const { return m_verdict == Verdict::Usable; }
    // Why the name cannot be used, as a sentence for the user; empty when it can.
    QString refusalText() const;

private:
    ItemName(const QString &text, Verdict verdict)
        : m_text(text)
        , m_verdict(verdict)
    {
    }

    QString m_text;
    Verdict m_verdict;
};
