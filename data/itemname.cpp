#include "itemname.h"

#include <QLocale>

#include <algorithm>

namespace {
// The line and paragraph separators break a line as LF does.
bool becomesSpace(ushort c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

// Controls (C0, DEL, C1), the bidirectional embeddings, overrides and
// isolates, which can make a name read backwards, and the zero-width space
// and byte-order mark, which hide a name's difference from another. The
// joiners and the directional marks stay: scripts and emoji need them.
bool isRemoved(ushort c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)
        || c == 0x200b || c == 0xfeff;
}

// Spaces and characters of no width (the joiners, the directional marks)
// show nothing on their own.
bool showsNothing(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}
} // namespace

ItemName ItemName::clean(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        if (becomesSpace(c.unicode()))
            text += QLatin1Char(' ');
        else if (!isRemoved(c.unicode()))
            text += c;
    }
    text = text.trimmed();
    // Empty, not null: a name is never NULL.
    if (std::all_of(text.cbegin(), text.cend(), showsNothing))
        return ItemName(QStringLiteral(""), Verdict::Blank);
    if (lengthOf(text) > MaxLength)
        return ItemName(text, Verdict::TooLong);
    return ItemName(text, Verdict::Usable);
}

int ItemName::lengthOf(const QString &text)
{
    int pairs = 0;
    for (int at = 1; at < text.size(); ++at) {
        if (text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
            ++pairs;
    }
    return text.size() - pairs;
}

bool ItemName::isNameColumn(const QString &table, const QString &column)
{
    if (table.compare(QLatin1String("aicontexts"), Qt::CaseInsensitive) == 0)
        return column.compare(QLatin1String("subject"), Qt::CaseInsensitive) == 0;
    return (table.compare(QLatin1String("aiitems"), Qt::CaseInsensitive) == 0
            || table.compare(QLatin1String("aiprojects"), Qt::CaseInsensitive) == 0)
           && column.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0;
}

QString ItemName::refusalText() const
{
    switch (m_verdict) {
    case Verdict::Usable:
        break;
    case Verdict::Blank:
        return tr("The name is empty or shows no visible character.");
    case Verdict::TooLong:
        return tr("The name has %1 characters; a name may have at most %2.")
            .arg(QLocale().toString(lengthOf(m_text)), QLocale().toString(MaxLength));
    }
    return QString();
}
