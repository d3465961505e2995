/*
 * Turns a stored refusal into the translated end of a sentence. A switch over the reason picks a
 * fixed text, and the refusal's line, limit and name fill its placeholders. The texts are marked
 * for extraction where they stand and looked up at run time, so the result follows the translators
 * installed at the moment of the call.
 */
#include "importrefusal.h"

#include <QCoreApplication>

namespace {
// The context has to equal the one in the QT_TRANSLATE_NOOP marks below. With a different one the
// lookup finds nothing and the English source text comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("XAImportManager", text);
}

// The shift divides by 1048576 and rounds down: 52428800 bytes give 50, and a limit below 1048576
// would be shown as 0.
qint64 megabytes(qint64 bytes)
{
    return bytes >> 20;
}
} // namespace

QString ImportRefusal::text() const
{
    // With no default label, a compiler that warns about unhandled enumerators can point out a new
    // reason that has no text yet.
    switch (reason) {
    case Reason::None:
        break;
    case Reason::Empty:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it is empty"));
    case Reason::FileTooLarge:
        // The L in a marker makes arg() format the number by the default locale, with its group
        // separators. The limit is in bytes here, hence the conversion.
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it is larger than %L1 MB")).arg(megabytes(limit));
    case Reason::NotWellFormed:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it is not well-formed XML (line %L1)")).arg(line);
    case Reason::DeclaresDocumentType:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "it declares a document type of its own (line %L1), which is not read"))
            .arg(line);
    case Reason::BrokenCharacterReference:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "a character reference in line %L1 is only one half of a character"))
            .arg(line);
    case Reason::TooManyAttributes:
        // Each arg() fills the lowest-numbered marker still left, so the line has to be passed
        // before the limit.
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "an element in line %L1 has more than %L2 attributes"))
            .arg(line)
            .arg(limit);
    case Reason::NestedTooDeeply:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "its elements are nested more than %L2 levels deep (line %L1)"))
            .arg(line)
            .arg(limit);
    case Reason::TooManyNodes:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "it has more than %L2 elements, attributes and texts (line %L1)"))
            .arg(line)
            .arg(limit);
    case Reason::ValueTooLong:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "a text or value in line %L1 is longer than %L2 characters"))
            .arg(line)
            .arg(limit);
    case Reason::NoteTooLong:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "a note is longer than %L1 characters")).arg(limit);
    case Reason::WrongRoot:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it does not begin with a \"%1\" element")).arg(name);
    case Reason::NotAnArchive:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it is not a zip archive"));
    case Reason::NoMapInArchive:
        // The name is shown for this reason too, so a refusal that carries it needs the name
        // filled in, or the quotes enclose nothing.
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "its archive holds no map (\"%1\")")).arg(name);
    case Reason::MapInArchiveTooLarge:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "its map is larger than %L1 MB")).arg(megabytes(limit));
    case Reason::ArchiveDamaged:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "its archive is damaged"));
    case Reason::MapInArchiveUnreadable:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "its map is encrypted or compressed in a way that is not read"));
    case Reason::NotAnExport:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "its first line is not the header of an OmniFocus export"));
    case Reason::QuoteNotClosed:
        return translated(QT_TRANSLATE_NOOP("XAImportManager",
                                            "a quoted field that begins in line %L1 is never closed"))
            .arg(line);
    case Reason::TooManyFields:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "a record in line %L1 has more than %L2 fields"))
            .arg(line)
            .arg(limit);
    case Reason::FieldTooLong:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "a field in line %L1 is longer than %L2 characters"))
            .arg(line)
            .arg(limit);
    case Reason::RecordTooLong:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "a record in line %L1 is longer than %L2 characters"))
            .arg(line)
            .arg(limit);
    case Reason::NameTooLong:
        if (line == 0)
            return translated(QT_TRANSLATE_NOOP("XAImportManager", "a name is longer than %L1 characters")).arg(limit);
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "a name in line %L1 is longer than %L2 characters"))
            .arg(line)
            .arg(limit);
    case Reason::TooManyRecords:
        return translated(QT_TRANSLATE_NOOP("XAImportManager", "it has more than %L1 records")).arg(limit);
    }
    // Reached for None, which has no text; isSet() tells beforehand whether there is one.
    return QString();
}
