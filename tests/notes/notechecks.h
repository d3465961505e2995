#pragma once

#include "fakedialogs.h"
#include "openedurls.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <functional>

// Checks both note editors' handlers share: what a document holds, how a
// clicked link opens.
namespace NoteChecks {

// The anchors of the document; href and text are the last one's.
inline int anchorCount(const QTextDocument *document, QString *href, QString *text)
{
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                ++count;
                *href = it.fragment().charFormat().anchorHref();
                *text = it.fragment().text();
            }
        }
    }
    return count;
}

// Web pages and mail open at once; a local file or share only after the
// user's yes, with the address shown.
inline void addLinkRows()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web page") << "https://example.org/a" << int(DialogPresenter::Cancel) << false << true;
    QTest::newRow("plain web page") << "http://example.org/" << int(DialogPresenter::Cancel) << false << true;
    QTest::newRow("mail") << "mailto:anna@example.org" << int(DialogPresenter::Cancel) << false << true;
    QTest::newRow("local file refused") << "file:///usr/bin/env" << int(DialogPresenter::Cancel) << true << false;
    QTest::newRow("local file confirmed") << "file:///tmp/a.txt" << int(DialogPresenter::Confirm) << true << true;
    QTest::newRow("share refused") << "smb://server/share" << int(DialogPresenter::Cancel) << true << false;
}

// Clicks the row's link and checks what was asked and opened.
inline void checkLinkRow(const std::function<void(const QUrl &)> &click)
{
    QFETCH(QString, url);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    FakeDialogPresenter dialogs;
    dialogs.answers << answer;
    OpenedUrls desktop;
    click(QUrl(url));
    QCOMPARE(!dialogs.askedTitles.isEmpty(), asked);
    if (asked)
        QCOMPARE(dialogs.askedTexts.constFirst(), url);
    QCOMPARE(desktop.urls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
}

} // namespace NoteChecks
