#pragma once

#include "sceneitems.h"

#include <QQuickItem>
#include <QtTest>

#include <algorithm>

// The attachment tiles of the scenes that list a task's attachments (the
// task inspector's list and the preview window): one helper to find them,
// one table of how they shorten the link they show.
namespace AttachmentTiles {

// The tiles below a grid of attachments, top to bottom.
inline QList<QQuickItem *> of(QQuickItem *grid)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : descendantItems(grid)) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("AIAttachmentsBrowserDelegate")))
            found << item;
    }
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return found;
}

inline void addShortLinkRows()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::newRow("web page") << "https://example.org/plans/q3.pdf" << "example.org";
    QTest::newRow("plain http") << "http://example.org/a" << "example.org";
    QTest::newRow("host only") << "https://example.org" << "example.org";
    QTest::newRow("one character host") << "https://x" << "x";
    QTest::newRow("eight characters") << "http://a" << "http://a";
    QTest::newRow("scheme alone") << "https://" << "https://";
    QTest::newRow("rest starting with a slash") << "http:///srv/file" << "/srv/file";
    QTest::newRow("capital scheme") << "HTTPS://example.org/x" << "HTTPS://example.org/x";
    QTest::newRow("mail link") << "message:<1234@example.org>" << "message:<1234@example.org>";
    QTest::newRow("other scheme") << "ftp://example.org/file" << "ftp://example.org/file";
    QTest::newRow("file path") << "/home/ann/Documents/report.pdf" << "/home/ann/Documents/report.pdf";
}

} // namespace AttachmentTiles
