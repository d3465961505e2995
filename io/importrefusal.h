#pragma once

#include <QString>

// Why a file was not imported, told to the user in the "not importable"
// message. The line, where there is one, counts from 1.
struct ImportRefusal
{
    enum class Reason {
        None,
        Empty,
        FileTooLarge,
        NotWellFormed,
        DeclaresDocumentType,
        BrokenCharacterReference,
        TooManyAttributes,
        NestedTooDeeply,
        TooManyNodes,
        ValueTooLong,
        NoteTooLong,
        WrongRoot,
        NotAnArchive,
        NoMapInArchive,
        MapInArchiveTooLarge,
        ArchiveDamaged,
        MapInArchiveUnreadable,
        NotAnExport,
        QuoteNotClosed,
        TooManyFields,
        FieldTooLong,
        RecordTooLong,
        TooManyRecords,
        NameTooLong,
    };

    ImportRefusal() = default;
    ImportRefusal(Reason reason, qint64 line = 0, qint64 limit = 0, const QString &name = QString())
        : reason(reason)
        , line(line)
        , limit(limit)
        , name(name)
    {
    }

    bool isSet() const { return reason != Reason::None; }
    // The reason as the end of a sentence ("it is not well-formed XML (line 3)").
    QString text() const;

    Reason reason = Reason::None;
    qint64 line = 0;
    // The limit that was passed (bytes, characters or a count).
    qint64 limit = 0;
    // The element a map must begin with, for WrongRoot.
    QString name;
};
