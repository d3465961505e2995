#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {
const QString Attachments = QStringLiteral("aiattachments");

bool isFileLink(const QString &link)
{
    return link.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
}

struct SaveName
{
    QString base;
    QString extension;
};

SaveName saveNameFor(const QString &type, const QString &link)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    if (type == QLatin1String("PictureMemo"))
        return {QStringLiteral("Picture_") + stamp, QStringLiteral(".png")};
    if (type == QLatin1String("VoiceMemo"))
        return {QStringLiteral("Voice_") + stamp, QStringLiteral(".caf")};
    if (type == QLatin1String("URL"))
        return {QStringLiteral("URL_") + stamp, QStringLiteral(".webloc")};
    if (type != QLatin1String("FILE"))
        return {QStringLiteral("AI_") + stamp, QStringLiteral(".txt")};
    // The file name of the link, base and extension split at its last dot.
    // Links come from sync peers too: only the plain name is used.
    const QString fileName =
        ActionModel::plainAttachmentFileName(isFileLink(link) ? QUrl(link, QUrl::TolerantMode).toLocalFile() : link);
    if (fileName.isEmpty())
        return {QStringLiteral("AI_") + stamp, QString()};
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

QByteArray weblocFor(const QString &link)
{
    // The link is XML text: "&" and "<" of web addresses are escaped.
    QString url = link;
    url.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n"
                             "<dict>\n"
                             "\t<key>URL</key>\n"
                             "\t<string>")
        + url.toHtmlEscaped().toUtf8()
        + QByteArrayLiteral("</string>\n"
                            "</dict>\n"
                            "</plist>\n"
                            "\n");
}

// A new file in the folder: "name.ext", else "name (0).ext", "name (1).ext" ...
bool openNewFile(const QString &folder, const SaveName &name, QFile *file)
{
    const QDir dir(folder);
    for (int n = -1;; ++n) {
        const QString candidate = n < 0 ? name.base + name.extension
                                        : name.base + QStringLiteral(" (%1)").arg(n) + name.extension;
        file->setFileName(dir.filePath(candidate));
        if (file->exists())
            continue;
        // NewOnly: a file made meanwhile by someone else is never overwritten.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file->exists())
            return false;
    }
}

// Temporary copies go to a folder only this user can read, removed when the
// program ends.
QString privateTempFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + XADBHelper::baseName()
                                + QStringLiteral("-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}
} // namespace

QString ActionModel::plainAttachmentFileName(const QString &name)
{
    QString plain = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    plain.replace(QLatin1Char(':'), QLatin1Char('_'));
    plain.remove(QChar(0));
    if (plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QString();
    return plain;
}

QString ActionModel::getTaskUIDForAttachmentUID(const QString &uid)
{
    return runQuery(SqlStatement(QStringLiteral("select itemuid from aiattachments where uid=?"), {uid})).toString();
}

bool ActionModel::addAttachmentToUID(const QString &link, const QString &toUID, bool linkOnly)
{
    qCDebug(lcData) << "bool ActionModel::addAttachmentToUID:" << link << "toUID:" << toUID << linkOnly;
    if (link.isEmpty() || toUID.isEmpty())
        return false;
    const QString uid = XAHelper::createUID(QString());
    if (!isFileLink(link) || linkOnly) {
        const bool added = changeLog().write(
            SqlStatement(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
                         {uid, toUID, link}),
            {QStringLiteral("INSERT"), Attachments, uid}, ChangeLog::Unchanged::Skipped);
        if (added)
            qCDebug(lcData) << "Web Link Attachment added to database";
        return added;
    }

    const QString path = QUrl(link, QUrl::TolerantMode).toLocalFile();
    qCDebug(lcData) << "CHECKING: " << path;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0) {
        qCDebug(lcData) << "open file delayed." << (info.exists() ? "file exists, but is of size 0" : "file not found");
        return false;
    }
    // The content is held in memory several times over while it is stored.
    if (info.size() > MaxAttachmentBytes) {
        qCWarning(lcData) << "file too large to attach:" << info.size() << "bytes, at most" << MaxAttachmentBytes;
        return false;
    }
    qCDebug(lcData) << "Found local file:" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcData) << "could not open input file: " << file.errorString();
        return false;
    }
    const QByteArray encoded = file.readAll().toBase64();
    qCDebug(lcData) << "Reading file in Base64:" << encoded.size();
    const bool added = changeLog().write(
        SqlStatement(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, 'FILE', ?)"),
                     {uid, toUID, link, encoded}),
        {QStringLiteral("INSERT"), Attachments, uid}, ChangeLog::Unchanged::Skipped);
    if (added)
        qCDebug(lcData) << "Attachment added to database";
    return added;
}

void ActionModel::removeAttachment(const QString &uid)
{
    qCDebug(lcData) << "ActionModel::removeAttachment:" << uid;
    // Logged also when the row was gone already: the peers delete it too.
    changeLog().write(SqlStatement(QStringLiteral("delete from aiattachments where uid=?"), {uid}),
                      {QStringLiteral("DELETE"), Attachments, uid}, ChangeLog::Unchanged::Logged);
}

QString ActionModel::saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool createTempFile)
{
    qCDebug(lcData) << "ActionModel::saveAttachmentToFolderForUID(QString uid, QString folder, bool createTempFile):"
                    << uid << createTempFile;
    // No folder named is no folder: never the working directory.
    if (folder.isEmpty())
        return QString();
    SqlRows query;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select attachment, link, att_type from aiattachments where uid=?"),
                                          {uid}),
                         &query))
        return QString();
    QString written;
    bool failed = false;
    while (query.next()) {
        const QString link = query.value(1).toString();
        const QString type = query.value(2).toString();
        qCDebug(lcData) << "PROCESSING " << type << link;
        const SaveName name = saveNameFor(type, link);
        qCDebug(lcData) << "write temp file for " << folder << name.base << name.extension;
        QFile file;
        if (!openNewFile(folder, name, &file)) {
            qCDebug(lcData) << "ERROR: COULD NOT OPEN OUTPUT FILE";
            failed = true;
            continue;
        }
        qCDebug(lcData) << "saveAttachmentToTempForUID=" << file.fileName();
        const QByteArray content = type == QLatin1String("URL") ? weblocFor(link)
                                                                 : QByteArray::fromBase64(query.value(0).toByteArray());
        const bool complete = file.write(content) == content.size() && file.flush();
        file.close();
        if (!complete) {
            file.remove();
            failed = true;
            continue;
        }
        written = file.fileName();
    }
    return failed ? QString() : written;
}

QString ActionModel::saveAttachmentToTempForUID(const QString &uid)
{
    qCDebug(lcData) << "ActionModel::saveAttachmentToTempForUID:" << uid;
    const QString folder = privateTempFolder();
    if (folder.isEmpty())
        return QString();
    return saveAttachmentToFolderForUID(uid, folder, true);
}
