/*
 * Turns a URL into the values of a new task and back. parse() tests the prefix before it reads the
 * query, and build() writes the triple-slash form, percent-encoding name and note so that parse()
 * can tell them apart again.
 */
#include "addlink.h"

#include "itemname.h"

#include <QUrlQuery>

namespace {
const QString SchemePrefix = QStringLiteral("quorvane://");
const QString TripleSlashPrefix = QStringLiteral("quorvane:///add?");
const QString DoubleSlashPrefix = QStringLiteral("quorvane://add/?");
const QString HTMLType = QStringLiteral("HTML");

QString queryValue(const QUrlQuery &query, const QString &key)
{
    // Encoded as it came, then decoded exactly once: "%2520" stays "%20".
    return QUrl::fromPercentEncoding(query.queryItemValue(key, QUrl::FullyEncoded).toUtf8());
}
} // namespace

AddLink AddLink::parse(const QUrl &url)
{
    AddLink link;
    const QString text = url.toString();
    link.isOwnScheme = text.startsWith(SchemePrefix);
    // Another link of the scheme leaves here with only isOwnScheme set; name and note stay empty.
    if (!text.startsWith(TripleSlashPrefix) && !text.startsWith(DoubleSlashPrefix))
        return link;
    link.isAddLink = true;
    const QUrlQuery query(url);
    const ItemName name = ItemName::clean(queryValue(query, QStringLiteral("name")));
    link.name = name.text();
    link.nameRefusal = name.refusalText();
    link.note = queryValue(query, QStringLiteral("note"));
    // The match is exact: a missing type, or "html" in small letters, leaves noteIsHTML false.
    link.noteIsHTML = queryValue(query, QStringLiteral("type")) == HTMLType;
    return link;
}

QString AddLink::build(const QString &name, const QString &note, bool noteIsHTML, bool forHTML)
{
    if (name.isEmpty())
        return QString();
    const QString separator = forHTML ? QStringLiteral("&amp;") : QStringLiteral("&");
    QString link = TripleSlashPrefix + QStringLiteral("name=") + QString::fromLatin1(QUrl::toPercentEncoding(name));
    // The type describes the note, so both are written or neither: name "A&B" without a note ends
    // in "name=A%26B".
    if (!note.isEmpty()) {
        link += separator + QStringLiteral("note=") + QString::fromLatin1(QUrl::toPercentEncoding(note)) + separator
            + QStringLiteral("type=") + (noteIsHTML ? HTMLType : QStringLiteral("TEXT"));
    }
    return link;
}
