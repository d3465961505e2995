#pragma once

#include "csvrecordreader.h"
#include "importrefusal.h"
#include "notelimits.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ImportProgress;
class ImportRowWriter;
class QDomElement;
class QFile;

// Brings FreeMind maps, MindManager maps and OmniFocus CSV exports into the
// database as new projects, tasks and contexts. Each import runs to its end
// inside the call, in one transaction: a file that cannot be read or a write
// that fails leaves the database as it was and tells the user. Between
// pieces of work the event loop runs under a progress dialog, whose cancel
// also leaves the database as it was.
class XAImportManager : public QObject
{
    Q_OBJECT

public:
    explicit XAImportManager(QObject *parent = nullptr);

    // Each returns the uid of the (top) project made, or the empty text.
    QString processMindMapFile(const QString &fileName);
    QString processMindManagerMapFile(const QString &fileName);
    QString processOmniFocusCSVFile(const QString &fileName);

    // Splits off the record at position and moves position behind it. A
    // record whose quotes are not closed, with a field longer than
    // MaxFieldLength or with more than MaxCSVFields fields clears wellFormed
    // and tells which in reason.
    static QStringList parseCSVRecord(const QString &text, int &position, bool *wellFormed = nullptr,
                                      ImportRefusal::Reason *reason = nullptr);

    // Limits far above real exports and maps. A file beyond them is refused
    // before a map's DOM is built or a row is written, instead of exhausting
    // memory; a larger map file, or map inside a MindManager archive, is not
    // read.
    static constexpr qint64 MaxImportFileBytes = 64 << 20;
    // Characters of one CSV field, one map attribute or one map text: the
    // characters a note may hold, as a note may be made of any of them.
    static constexpr int MaxFieldLength = NoteLimits::MaxCharacters;
    // An OmniFocus export has 11 columns; its largest databases hold tens of
    // thousands of items. Exports are read in pieces, so their limits are
    // set by the time a user would wait and by what the import keeps of each
    // record (its id and task uid).
    static constexpr int MaxCSVFields = 1000;
    static constexpr int MaxCSVRecords = 2000000;
    static constexpr qint64 MaxCSVFileBytes = qint64(1) << 30;
    // A task's duration in minutes, as the duration column holds it.
    static constexpr int MaxDurationMinutes = 9999999;
    static constexpr int MaxMapDepth = 1000;
    // Elements, attributes and texts of a map: the parsed document takes
    // some 450 bytes and a few microseconds for each.
    static constexpr int MaxMapNodes = 500000;

signals:
    void importCompleted();

public slots:
    QString startMindManagerMapImport();
    QString startMindMapImport();
    void startOmniFocusImport();

private:
    enum class MapKind { FreeMind, MindManager };
    enum class Outcome { Imported, NotImportable, WriteFailed, Cancelled };

    // The result of one import: the uid made, or why there is none.
    struct Ending
    {
        Outcome outcome = Outcome::NotImportable;
        ImportRefusal refusal;
    };

    // Imports started from the event loop that a running import lets turn
    // would write into its transaction: they are refused.
    bool refuseNestedImport() const;
    // Checks and parses the map, then walks it in one transaction; an empty
    // map was not read for the reason given.
    QString importMap(const QByteArray &xml, const ImportRefusal &notRead, const QString &fileName, MapKind kind);
    Ending importMapDocument(const QByteArray &xml, MapKind kind, ImportProgress &progress, QString *projectUID);
    // How the rows of an import ended: committed, or rolled back and why.
    static Ending committed(ImportRowWriter &rows);
    // What an export's import tells the user besides its outcome.
    struct CSVRecordNotes
    {
        CSVRecordReader::RecordLines windows1252;
        // Actions whose task name is blank: left out, never a task without a name.
        CSVRecordReader::RecordLines unnamed;
    };
    Ending importOmniFocusExport(QFile &file, const QString &fileName, ImportProgress &progress,
                                 QString *topProject, CSVRecordNotes *notes);
    static void reportCSVRecordNotes(const QString &fileName, const CSVRecordNotes &notes);
    QString processMindMapTree(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                               ImportRowWriter &rows);
    QString processMindManagerMapTree(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                                      ImportRowWriter &rows);
    QString processMindManagerMapTopic(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                                       ImportRowWriter &rows);

    // The whole file; nothing, with the reason, when it is empty or larger
    // than MaxImportFileBytes.
    static QByteArray readWithinLimit(QFile &file, ImportRefusal *refusal);
    static QString progressLabel(const QString &fileName);
    // Tells the user what became of an import; the uid when it was imported.
    static QString reportOutcome(const Ending &ending, const QString &uid, const QString &fileName,
                                 const QString &formatName);
    static QString documentsFolder();
    // The element as XML text, indented by 4 spaces per level up to a depth
    // (deeper notes are written one element a line, unindented, so that
    // their text stays about as long as their part of the file); a text
    // longer than MaxFieldLength refuses the import.
    static QString noteText(const QDomElement &element, ImportRowWriter &rows);
    static QString chooseFile(const QString &caption, const QString &filter, const QString &startPath,
                              const QString &extension);
    static void reportUnreadableFile(const QString &errorText);
    static void reportNotImportable(const QString &fileName, const QString &formatName,
                                    const ImportRefusal &refusal);
    static void reportWriteFailure();

    bool m_importRunning = false;
};
