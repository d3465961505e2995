#pragma once

#include "itemname.h"

#include <QString>
#include <QVector>

// Names that pages, files and peers can send: each with what may be stored
// of it (empty when nothing is) and how the cleaning judges it.
struct HostileName
{
    QByteArray tag;
    QString sent;
    QString stored;
    ItemName::Verdict verdict;
};

inline QVector<HostileName> hostileNames()
{
    using V = ItemName::Verdict;
    const QChar nul(0);
    const QChar esc(0x1b);
    const QString zeroWidth(QChar(0x200b));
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
        {"zero-width inside", QStringLiteral("Pay") + zeroWidth + QStringLiteral("rent"),
         QStringLiteral("Pay") + zeroWidth + QStringLiteral("rent"), V::Usable},
        {"zero-width only", zeroWidth + zeroWidth + QChar(0xfeff), QString(), V::Blank},
        {"three spaces", QStringLiteral("   "), QString(), V::Blank},
        {"controls only", QString(nul) + esc + QChar(0x202e), QString(), V::Blank},
        {"at the bound", QString(ItemName::MaxLength, QLatin1Char('x')), QString(ItemName::MaxLength, QLatin1Char('x')),
         V::Usable},
        {"one beyond", QString(ItemName::MaxLength + 1, QLatin1Char('x')), QString(), V::TooLong},
        {"1 MB", QString(1 << 20, QLatin1Char('m')), QString(), V::TooLong},
    };
}
