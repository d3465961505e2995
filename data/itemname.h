#pragma once

#include <QCoreApplication>
#include <QString>

// The name of a task, project or context that comes from outside the
// program (an add link, an import, a sync peer), made fit to show and
// store: line breaks and tabs become spaces; other control characters, DEL
// and the bidirectional overrides and isolates (which can make a name read
// backwards) are removed; the ends are trimmed. A name with nothing visible
// left is blank; one longer than MaxLength is too long. Each source decides
// what a blank or too long name means for it.
class ItemName
{
    Q_DECLARE_TR_FUNCTIONS(ItemName)

public:
    enum class Verdict { Usable, Blank, TooLong };

    static constexpr int MaxLength = 4096;

    // The cleaned name; empty (never null) when blank.
    static ItemName clean(const QString &raw);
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
