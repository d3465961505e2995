#include "xatutorialmanager.h"

#include "dbhandler.h"
#include "dialogpresenter.h"
#include "iologging.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDesktopServices>
#include <QDomDocument>
#include <QFile>
#include <QUrl>
#include <QVector>

namespace {
struct CatalogueEntry
{
    QString table;
    QString uid;
    QString sql;
    QString type;
    QString target;
};

// A dict is a sequence of key element and value element pairs; a key
// without a value ends it.
CatalogueEntry entryFromDict(const QDomElement &dict)
{
    CatalogueEntry entry;
    for (QDomElement key = dict.firstChildElement(); !key.isNull(); key = key.nextSiblingElement()) {
        const QDomElement value = key.nextSiblingElement();
        if (value.isNull())
            break;
        const QString name = key.text();
        qCDebug(lcIo) << "Found Key: " << name;
        if (name == QLatin1String("table"))
            entry.table = value.text();
        else if (name == QLatin1String("uid"))
            entry.uid = value.text();
        else if (name == QLatin1String("sql"))
            entry.sql = value.text();
        else if (name == QLatin1String("type"))
            entry.type = value.text();
        else if (name == QLatin1String("target"))
            entry.target = value.text();
        key = value;
    }
    return entry;
}

// The entries of the catalogue in file order; false for a catalogue that is
// not a property list of version 1.0.
bool readCatalogue(const QByteArray &bytes, QVector<CatalogueEntry> *entries)
{
    QDomDocument document;
    QString errorText;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, false, &errorText, &line, &column)) {
        qCDebug(lcIo) << "Error parsing Plist File - no valid document." << line << column;
        return false;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcIo) << "root tag: " << root.tagName();
    if (root.tagName() != QLatin1String("plist")) {
        qCDebug(lcIo) << "Found wrong document root - no valid document.";
        return false;
    }
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qCDebug(lcIo) << "Found wrong document root version - no valid document.";
        return false;
    }
    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict")))
            entries->append(entryFromDict(dict));
    }
    qCDebug(lcIo) << "Plist File parsed.";
    return true;
}

bool isForThisPlatform(const CatalogueEntry &entry)
{
    return entry.target.isEmpty() || entry.target.contains(QLatin1String("Windows"));
}

QSqlDatabase master()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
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
    QVector<CatalogueEntry> entries;
    if (!readCatalogue(bytes, &entries))
        return false;

    const QString now = XAHelper::currentSQLDateTime();
    QVector<CatalogueEntry> written;
    ScopedTransaction transaction(master());
    for (const CatalogueEntry &entry : qAsConst(entries)) {
        if (!isForThisPlatform(entry) || entry.type.isEmpty() || entry.table.isEmpty() || entry.sql.isEmpty())
            continue;
        qCDebug(lcIo) << "Process: " << entry.uid << "on: " << entry.table;
        if (!XADBHelper::runSQLNoLog(SqlStatement(entry.sql)))
            return false;
        if (entry.uid.isEmpty() || entry.type.compare(QLatin1String("insert"), Qt::CaseInsensitive) != 0)
            continue;
        if (!XADBHelper::runSQLNoLog(SqlStatement(QStringLiteral("insert into aisynclog (changetype, tablename, uid, "
                                                                 "dts) values ('INSERT', ?, ?, ?)"),
                                                  {entry.table, entry.uid, now})))
            return false;
        written << entry;
    }
    if (!transaction.commit())
        return false;

    // Queued only once the rows are there to be pushed.
    if (m_syncController) {
        for (const CatalogueEntry &entry : qAsConst(written))
            m_syncController->dispatchSyncRequest(QStringLiteral("INSERT"), entry.table, entry.uid);
    }
    emit tutorialEntriesCreated();
    return true;
}

void XATutorialManager::openTutorialPage(bool)
{
    const QString address = PreferenceStore::stringValue(
        QStringLiteral("tutorialPageURL"), tr("https://www.zanderwick.example/quorvane/tutorial/desktop/"));
    QDesktopServices::openUrl(QUrl(address));
}
