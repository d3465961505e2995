/*
 * Lists names as they may arrive from outside, next to the text that may be kept and the verdict
 * expected, so that one table can check any place that takes names in. The rows cover characters
 * that are dropped, characters that turn into spaces, joiners that must survive, names with
 * nothing to show, and lengths on both sides of the bound. The long rows are built from
 * ItemName::MaxLength and so move with it.
 */
#pragma once

#include "itemname.h"

#include <QString>
#include <QVector>

// Names that pages, files and peers can send: each with what may be stored
// of it (empty when nothing is) and how the cleaning judges it.
struct HostileName
{
    // Differs from row to row, so it can tell which one failed.
    QByteArray tag;
    QString sent;
    // Empty in exactly the rows whose verdict is not Usable: a name too long is refused whole, not
    // cut to fit.
    QString stored;
    ItemName::Verdict verdict;
};

// count times U+1F680, each a surrogate pair of UTF-16.
inline QString rockets(int count)
{
    // QString::size() counts UTF-16 units, so rockets(3) has size 6 but is three characters; a
    // length check by size() would refuse half the allowed number.
    return QString::fromUtf8("\xF0\x9F\x9A\x80").repeated(count);
}

// Builds the whole table anew on each call, the row of a million letters included, so a loop does
// better to keep the result.
inline QVector<HostileName> hostileNames()
{
    using V = ItemName::Verdict;
    const QChar nul(0);
    const QChar esc(0x1b);
    const QString zeroWidth(QChar(0x200b));
    // A family of three: man, joiner, woman, joiner, girl.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    // "I want" in Persian: mi, a zero-width non-joiner, khaham.
    const QString persian = QString::fromUtf8("\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85");
    // Dropped characters leave no gap: "Pay", U+202E, "rent" becomes "Payrent". A tab, a line
    // break, U+2028 or U+2029 becomes one space each, so "\r\n" leaves two. U+0085, vertical tab
    // and form feed are dropped instead. Of a terminal sequence only the ESC goes, and its "[31m"
    // stays as plain text. Joiners and directional marks are kept inside a name, because emoji and
    // Persian words need the joiners, but joiners and spaces alone make a blank one.
    return {
        {"plain", QStringLiteral("Café ü"), QStringLiteral("Café ü"), V::Usable},
        {"NUL inside", QStringLiteral("Buy") + nul + QStringLiteral(" milk"), QStringLiteral("Buy milk"), V::Usable},
        {"ESC sequences", esc + QStringLiteral("[31mRed") + esc + QStringLiteral("[0m alert") + esc + QStringLiteral("]0;title")
                              + QChar(7),
         QStringLiteral("[31mRed[0m alert]0;title"), V::Usable},
        {"right-to-left override", QStringLiteral("invoice") + QChar(0x202e) + QStringLiteral("fdp.exe"),
         QStringLiteral("invoicefdp.exe"), V::Usable},
        {"isolates and embeddings",
         QChar(0x2066) + QStringLiteral("left") + QChar(0x2069) + QChar(0x202a) + QStringLiteral("right") + QChar(0x202c),
         QStringLiteral("leftright"), V::Usable},
        {"DEL and controls", QStringLiteral("a") + QChar(0x7f) + QChar(1) + QStringLiteral("b"), QStringLiteral("ab"),
         V::Usable},
        {"line breaks and tabs", QStringLiteral("first\nsecond\r\nthird\tfourth"),
         QStringLiteral("first second  third fourth"), V::Usable},
        {"zero-width inside", QStringLiteral("Pay") + zeroWidth + QStringLiteral("rent"), QStringLiteral("Payrent"),
         V::Usable},
        {"NUL", QStringLiteral("Pay") + nul + QStringLiteral("rent"), QStringLiteral("Payrent"), V::Usable},
        {"U+202E", QStringLiteral("Pay") + QChar(0x202e) + QStringLiteral("rent"), QStringLiteral("Payrent"), V::Usable},
        {"U+2066", QStringLiteral("Pay") + QChar(0x2066) + QStringLiteral("rent"), QStringLiteral("Payrent"), V::Usable},
        {"ESC", QStringLiteral("Pay") + esc + QStringLiteral("rent"), QStringLiteral("Payrent"), V::Usable},
        {"U+2028 and U+2029", QStringLiteral("Pay") + QChar(0x2028) + QStringLiteral("the") + QChar(0x2029)
                                  + QStringLiteral("rent"),
         QStringLiteral("Pay the rent"), V::Usable},
        {"TAB", QStringLiteral("Pay\trent"), QStringLiteral("Pay rent"), V::Usable},
        {"LF", QStringLiteral("Pay\nrent"), QStringLiteral("Pay rent"), V::Usable},
        {"U+FEFF", QChar(0xfeff) + QStringLiteral("Pay") + QChar(0xfeff) + QStringLiteral("rent"),
         QStringLiteral("Payrent"), V::Usable},
        {"U+0085", QStringLiteral("Pay") + QChar(0x85) + QStringLiteral("rent"), QStringLiteral("Payrent"), V::Usable},
        {"C1 and vertical space", QStringLiteral("a") + QChar(0x80) + QChar(0x9f) + QChar(0x0b) + QChar(0x0c)
                                      + QStringLiteral("b"),
         QStringLiteral("ab"), V::Usable},
        {"emoji ZWJ sequence", family, family, V::Usable},
        {"Persian ZWNJ word", persian, persian, V::Usable},
        {"directional marks", QStringLiteral("A") + QChar(0x200e) + QStringLiteral("B") + QChar(0x200f),
         QStringLiteral("A") + QChar(0x200e) + QStringLiteral("B") + QChar(0x200f), V::Usable},
        {"joiners only", QString(QChar(0x200d)) + QChar(0x200c) + QLatin1Char(' '), QString(), V::Blank},
        {"zero-width only", zeroWidth + zeroWidth + QChar(0xfeff), QString(), V::Blank},
        {"three spaces", QStringLiteral("   "), QString(), V::Blank},
        {"controls only", QString(nul) + esc + QChar(0x202e), QString(), V::Blank},
        {"at the bound", QString(ItemName::MaxLength, QLatin1Char('x')), QString(ItemName::MaxLength, QLatin1Char('x')),
         V::Usable},
        {"one beyond", QString(ItemName::MaxLength + 1, QLatin1Char('x')), QString(), V::TooLong},
        // Counted as characters, as PostgreSQL counts them: a rocket is one.
        {"astral at the bound", rockets(ItemName::MaxLength), rockets(ItemName::MaxLength), V::Usable},
        {"astral one beyond", rockets(ItemName::MaxLength + 1), QString(), V::TooLong},
        {"1 MB", QString(1 << 20, QLatin1Char('m')), QString(), V::TooLong},
    };
}
