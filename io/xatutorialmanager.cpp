/*
 * Fills the database with the tutorial's entries from a plist catalogue and opens the tutorial
 * page. createTutorialIfMissing() checks for earlier entries, has createTutorial() do the work and
 * tells the user the outcome. The catalogue's statements and their sync log rows share one
 * transaction; sync requests and the signal follow only after its commit.
 */
#include "xatutorialmanager.h"

#include "dbhandler.h"
#include "dialogpresenter.h"
#include "iologging.h"
#include "plistcatalogue.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QVector>

namespace {
bool isForThisPlatform(const PlistCatalogue::Entry &entry)
{
    const QString target = entry.value(QStringLiteral("target"));
    // An entry without a target applies everywhere. The match is case-sensitive and finds part of
    // a list: "Mac,Windows" passes, "windows" does not.
    return target.isEmpty() || target.contains(QLatin1String("Windows"));
}
} // namespace

XATutorialManager::XATutorialManager(QObject *parent)
    : QObject(parent)
{
}

void XATutorialManager::setSyncController(SyncDispatcher *controller)
{
    m_syncController = controller;
}

void XATutorialManager::createTutorialIfMissing(int tutorial)
{
    const int existing = XADBHelper::getValueFromSQL(
                             SqlStatement(QStringLiteral("select count(*) from aiprojects where uid like '%DEMOPROJECT%'")))
                             .toInt();
    // createTutorial() makes no such test itself, so a caller that bypasses this method can run
    // the catalogue a second time.
    if (existing > 0) {
        DialogPresenter::current()->showMessage(
            tr("Tutorial entries already exist"),
            tr("The tutorial entries cannot be created in a database more than once. There are already entries in "
               "this database from the tutorial. To start it again you have to create a new database (Preferences > "
               "Storage)."),
            tr("Close"));
        return;
    }
    if (!createTutorial(tutorial)) {
        DialogPresenter::current()->showMessage(
            tr("Tutorial entries not created"),
            tr("The tutorial entries could not be created. Nothing was written to the Quorvane database."),
            tr("Close"));
        return;
    }
    const QString title = tr("Tutorial entries created");
    const int answer = DialogPresenter::current()->execDialog(
        title, title,
        tr("The tutorial entries have been created in the Quorvane database. To start the tutorial click on "
           "'Tutorial' below or select it from the Help menu at any time."),
        QString(), QString(), tr("Close"), tr("Tutorial"));
    if (answer == DialogPresenter::Confirm)
        openTutorialPage(false);
}

// Returns true only after the commit. An unreadable or empty catalogue ends the method before the
// transaction is opened.
bool XATutorialManager::createTutorial(int)
{
    // Only the compiled-in catalogue is ever run.
    QFile file(XADBHelper::getPathFromImportTemplateFolder(QStringLiteral("DemoDatabase.plist")));
    if (!file.open(QIODevice::ReadOnly)) {
        DialogPresenter::current()->showMessage(QStringLiteral("error"), file.errorString(), tr("OK"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) {
        qCDebug(lcIo) << "Error reading plist from ressource file.";
        return false;
    }
    QVector<PlistCatalogue::Entry> entries;
    if (!PlistCatalogue::read(QString::fromUtf8(bytes), &entries))
        return false;

    // Taken once, so that all log rows of this run carry the same time.
    const QString now = XAHelper::currentSQLDateTime();
    QVector<QPair<QString, QString>> written;
    ScopedTransaction transaction(DBHandler::masterDatabase());
    for (const PlistCatalogue::Entry &entry : qAsConst(entries)) {
        const QString table = entry.value(QStringLiteral("table"));
        const QString uid = entry.value(QStringLiteral("uid"));
        const QString sql = entry.value(QStringLiteral("sql"));
        const QString type = entry.value(QStringLiteral("type"));
        // Such entries are passed over without failing the run. A missing uid is accepted here:
        // the statement still runs, but is neither logged nor queued.
        if (!isForThisPlatform(entry) || type.isEmpty() || table.isEmpty() || sql.isEmpty())
            continue;
        qCDebug(lcIo) << "Process: " << uid << "on: " << table;
        // A failing statement leaves the method without reaching commit(), and the caller's
        // message that nothing was written rests on that.
        if (!XADBHelper::runSQLNoLog(SqlStatement(sql)))
            return false;
        // Only inserts are recorded for syncing: "INSERT" and "insert" both count, while an update
        // runs without a log row.
        if (uid.isEmpty() || type.compare(QLatin1String("insert"), Qt::CaseInsensitive) != 0)
            continue;
        if (!XADBHelper::runSQLNoLog(SqlStatement(QStringLiteral("insert into aisynclog (changetype, tablename, uid, "
                                                                 "dts) values ('INSERT', ?, ?, ?)"),
                                                  {table, uid, now})))
            return false;
        written << qMakePair(table, uid);
    }
    if (!transaction.commit())
        return false;

    // Queued only once the rows are there to be pushed.
    if (m_syncController) {
        for (const auto &row : qAsConst(written))
            m_syncController->dispatchSyncRequest(QStringLiteral("INSERT"), row.first, row.second);
    }
    // Emitted after the commit, so receivers that query the database find the new rows.
    emit tutorialEntriesCreated();
    return true;
}

void XATutorialManager::openTutorialPage(bool)
{
    // The address is wrapped in tr(), so a translation can name a page in its own language.
    const QString address = PreferenceStore::stringValue(
        QStringLiteral("tutorialPageURL"), tr("https://www.zanderwick.example/quorvane/tutorial/desktop/"));
    QDesktopServices::openUrl(QUrl(address));
}
