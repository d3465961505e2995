#pragma once

#include <QtTest>

// How an attachment tile shortens the link it shows: one table for every
// tile that shows one (the inspector's list and the preview window).
namespace AttachmentLinkCases {

inline void addRows()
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

} // namespace AttachmentLinkCases
