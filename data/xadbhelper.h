#pragma once

#include "sqlstatement.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// Static helpers of the database: change log, SQL runners, database files,
// folders and backups. No state.
class XADBHelper
{
    Q_DECLARE_TR_FUNCTIONS(XADBHelper)

public:
    // Change log. A change with an empty uid leaves no row.
    static void addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                 const QString &UID, QSqlDatabase db);
    // Runs the statement and its change-log row in one transaction on "MASTER".
    static bool addChangeOnTableForUID(const SqlStatement &sql, const QString &changetype,
                                       const QString &table, const QString &uid);
    static bool runSQLNoLog(const SqlStatement &sql);
    static bool runSQLOnDatabase(const SqlStatement &sql, QSqlDatabase db);
    static QVariant getValueFromSQL(const SqlStatement &sql);
    static QStringList getStringListFromSQL(const SqlStatement &sql);
    static QStringList getStringListFromSQLVerbose(const SqlStatement &sql);
    static bool addWebAttachmentToUID(const QString &weburl, const QString &uid);

    // Files, folders and backups.
    static QString baseName();
    static QString defaultDataFolderPath();
    static QString defaultDatabaseFilePath(bool createIfNotExists);
    static QString defaultBackupFolderPath(bool createIfNotExists);
    static QString pathForActiveDatabaseFile(bool createIfNotExists);
    static QString pathForBackupFolder(bool createIfNotExists);
    static bool checkBackupPath(const QString &folder);
    // A consistent copy of the local database file into the backup folder;
    // a name already taken gets " (2)", " (3)" ... False, with the reason
    // in *problem, when no copy was written.
    static bool backupDatabase(QString *problem = nullptr);
    // The file dialogs of the database choice. The chosen file is stored as
    // the database only when it is one this program can open; otherwise the
    // user is told why over parent (or the main window), the old choice is
    // kept and the result is empty. Empty also on cancel.
    static QString createDatabaseFile(QWidget *parent);
    static QString selectDatabaseFile(QWidget *parent);
    // Why the file cannot serve as this program's database: empty when it can.
    static QString databaseFileProblem(const QString &path);
    // Shows the folder of the database file, or of the backups, in the file
    // browser; a folder that is missing is explained instead.
    static void revealDatabaseFolder(QWidget *parent);
    static void revealBackupFolder(QWidget *parent, const QString &folder);

    // Template files per interface language, and note text conversions.
    static QString templateLanguageCode();
    static QString getPathFromExportTemplateFolder(const QString &filename);
    static QString getPathFromImportTemplateFolder(const QString &filename);
    static QString getPathFromProjectTemplateFolder(const QString &filename);
    static QString getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle);
    static QString getUDFTemplatePath();
    static QString getFileFromExportTemplateFolder(const QString &filename);
    static QString getFileFromProjectTemplateFolder(const QString &filename);
    // The file in the interface language's own project template folder, with
    // no English stand-in: one that cannot be read there shows the reader's
    // "error" box and gives the empty text.
    static QString getFileFromOwnProjectTemplateFolder(const QString &filename);
    static QString getFileFromTemplatePath(const QString &path);
    static QString htmlToPlainText(const QString &html, bool flattenLineBreaks);
    static QString plainTextToHTML(const QString &text);

private:
    static void storeDatabaseFileChoice(const QString &path);
};
