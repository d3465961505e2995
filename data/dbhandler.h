#pragma once

#include "databasefilelock.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ActionModel;
class QWidget;

// Doubles single quotes for a value placed between quotes in SQL text. Kept
// for callers that compose text; every statement of this program binds its
// values instead.
QString escapeSQLQuotes(const QString &value);

// The "MASTER" connection, the schema, its upgrades, reserved rows and resets.
class DBHandler : public QObject
{
    Q_OBJECT

public:
    static const char *const MasterConnectionName;
    static const int CurrentSchemaVersion = 5;

    // The "MASTER" connection as it is, without opening it.
    static QSqlDatabase masterDatabase();


    explicit DBHandler(QObject *parent = nullptr);

    // "MASTER" on SQLite opened anew on the file at that path, which becomes
    // the database of the preferences; false when it cannot be opened there.
    static bool reopenMasterAt(const QString &path);
    // A whole copy of what "MASTER" holds now, written to that path (a file
    // there is replaced only once the copy is complete); false with the
    // database's words when it could not be written.
    static bool copyMasterTo(const QString &path, QString *error);

    // True when "MASTER" is open on a usable database with the current schema;
    // false when the user chose "Quit".
    bool createAndOpenMasterDBConnection(QWidget *parent);

    // Schema (all-or-nothing: false and no change when a statement fails).
    bool createSQLiteTablesOnConnection(QSqlDatabase db);
    QString getConfigValue(QSqlDatabase db, const QString &key);
    QString setConfigValue(QSqlDatabase db, const QString &value, const QString &key);

    // Upgrades: every version step, the change-log repair and the check of
    // every table and column commit together, or nothing changes. False also
    // for a database made by a newer version, or whose version this program
    // cannot read, which is left untouched.
    bool fixupDB(QSqlDatabase db);
    // The stored schema version; 0 when it is missing, UnknownVersion when
    // its text is not a plain number (digits only, as this program writes it).
    static const int UnknownVersion = -1;
    int storedSchemaVersion(QSqlDatabase db);
    bool checkTableExists(QSqlDatabase db, const QString &table);
    bool checkColumnExists(QSqlDatabase db, const QString &table, const QString &column);
    bool fixupDateTimeColumn(QSqlDatabase db, const QString &table, const QString &column);
    bool fixupDurationColumn(QSqlDatabase db, const QString &table, const QString &column);

    // Reserved rows and resets.
    bool preloadTablesOnConnection(QSqlDatabase db);
    bool resetAllTables(QSqlDatabase db);
    bool resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID, QWidget *confirmDialogAttachedTo);

    // Project template files (".qvt"): one project with its live sub-projects
    // and tasks. Imports add copies under new uids, whole or not at all.
    bool exportProjectToTemplateFile(ActionModel *model, const QString &projectuid, const QString &filename);
    bool importProjectFromTemplateFile(ActionModel *model, const QString &projectuid, const QString &filename);
    bool importProjectFromIncludedTemplateFile(ActionModel *model, const QString &projectuid,
                                               const QString &templatename);

private:
    // Why a database can or cannot serve as "MASTER"; each refusal has its own
    // message in the failure dialog, and the choices that fit it.
    enum class DatabaseState {
        Usable,
        NotAccessible,
        MadeByNewerVersion,
        VersionNotKnown,
        ReadOnly,
        Incomplete,
        InUse,
        Damaged,
        NotADatabase, // another kind of file, or one damaged beyond its header
        DiskFull,
        OtherProgram, // holds tables, none of them ours: asked before ours are added
        OpenInAnotherProgram, // the file is another Quorvane's database now
        DriverMissing, // Qt's driver for the chosen kind of database is not installed
        ServerUnreachable, // no database server answers at the address of the preferences
        NoSuchDatabase,    // the server has no database of that name
        LoginRefused,      // the server refused the user name or the password
        NoRights,          // the user may not connect to the database or use its tables
        FolderNotWritable, // no file yet, and its folder cannot be made or written (a read-only home)
        EmptyFile, // a file of no bytes, or an SQLite file without any table: asked before it becomes a database
    };
    // What the user chose to do after a refusal.
    enum class NextStep { Quit, SelectFile, CreateFile, Retry, AddTables };

    struct OpenResult
    {
        DatabaseState state;
        QString databaseName;
        QStringList missingParts;
        QString storedVersion;
        QString missingPackage; // the Debian package of a missing driver
        DatabaseFileLock::Holder holder; // of the file, when it is open in another program
        QString serverAddress; // of a server database: "host:port"
        QString userName;
        QString reason; // what the server or its driver said, when it refused
        QString folder; // where a new file cannot be written
        bool fileExisted = false; // an SQLite file was there before the open
    };

    // adoptedDatabase: a database of another program that the user agreed
    // to add this program's tables to.
    OpenResult openMasterConnection(const QString &adoptedDatabase);
    NextStep askAfterFailedOpen(const OpenResult &result);
    void explainServerRefusal(QSqlDatabase db, OpenResult *result);
    bool isUsableDatabase(QSqlDatabase db);
    DatabaseState prepareSchema(QSqlDatabase db, OpenResult *result, bool adoptTables);
    DatabaseState upgradeSchema(QSqlDatabase db, QStringList *missingParts);
    bool applyVersionSteps(QSqlDatabase db);
    bool acceptsWrites(QSqlDatabase db);
    // Tables and columns of the current schema that the database lacks, as
    // "table" or "table.column".
    QStringList missingSchemaParts(QSqlDatabase db);
};
