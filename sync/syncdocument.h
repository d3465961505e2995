#pragma once

#include <QString>
#include <QXmlStreamWriter>

// A change document being written: the XML writer and the text it writes
// into, so that record lines, which need no escaping, go into the text
// directly.
struct SyncDocument
{
    SyncDocument()
        : writer(&text)
    {
    }
    SyncDocument(const SyncDocument &) = delete;
    SyncDocument &operator=(const SyncDocument &) = delete;

    QString text;
    QXmlStreamWriter writer;
};
