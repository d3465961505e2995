#include "filebrowserhandler.h"

#include "applogging.h"
#include "dbhandler.h"
#include "sqlrunner.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {
const QString FileScheme = QStringLiteral("file://");

QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}

// A property list holding the web address, as other peers read link files.
QByteArray weblocFor(const QString &link)
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n\t<key>URL</key>\n\t<string>%1</string>\n</dict>\n</plist>\n\n");
    QString escaped = link.toHtmlEscaped();
    escaped.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return text.arg(escaped).toUtf8();
}

// Base name and extension of an attachment written back, by type.
QString nameForAttachment(const QString &type, const QString &link)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    if (type == QLatin1String("FILE"))
        return FileBrowserHandler::plainFileName(FileBrowserHandler::localPathFromBrowserUrl(link));
    if (type == QLatin1String("PictureMemo"))
        return QStringLiteral("Picture_") + stamp + QStringLiteral(".png");
    if (type == QLatin1String("VoiceMemo"))
        return QStringLiteral("Voice_") + stamp + QStringLiteral(".caf");
    if (type == QLatin1String("URL"))
        return QStringLiteral("URL_") + stamp + QStringLiteral(".webloc");
    return QStringLiteral("AI_") + stamp + QStringLiteral(".txt");
}

// The first free path for the name in the folder: "a.pdf", "a (0).pdf", ...
QString freePath(const QDir &folder, const QString &name)
{
    QString path = folder.filePath(name);
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size());
    for (int n = 0; QFileInfo::exists(path); ++n)
        path = folder.filePath(base + QStringLiteral(" (%1)").arg(n) + suffix);
    return path;
}
} // namespace

QString FileBrowserHandler::localPathFromBrowserUrl(const QString &text)
{
    if (!text.startsWith(FileScheme, Qt::CaseInsensitive))
        return text;
    const QString rest = text.mid(FileScheme.size());
    static const QRegularExpression drivePath(QStringLiteral("^/[A-Za-z]:/"));
    return drivePath.match(rest).hasMatch() ? rest.mid(1) : rest;
}

QString FileBrowserHandler::plainFileName(const QString &name)
{
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(separator + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") || last.contains(QLatin1Char(':')))
        return QString();
    return last;
}

bool FileBrowserHandler::addAttachment(const QString &browserText, const QString &taskUID)
{
    qCDebug(lcApp) << "FileBrowserHandler::addAttachment" << taskUID;
    if (browserText.isEmpty() || taskUID.isEmpty())
        return false;
    if (!browserText.startsWith(FileScheme, Qt::CaseInsensitive))
        return XADBHelper::addWebAttachmentToUID(browserText, taskUID);

    QFile file(localPathFromBrowserUrl(browserText));
    if (file.size() <= 0 || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcApp) << "attachment file missing, empty or unreadable";
        return false;
    }
    const QByteArray body = file.readAll().toBase64();
    const QString uid = XAHelper::createUID(QString());
    return XADBHelper::addChangeOnTableForUID(
        SqlStatement(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                    "values (?, ?, ?, 'FILE', ?)"),
                     {uid, taskUID, browserText, body}),
        QStringLiteral("INSERT"), QStringLiteral("aiattachments"), uid);
}

bool FileBrowserHandler::saveAttachments(const QStringList &taskUIDs, const QString &folderText)
{
    const QDir folder(localPathFromBrowserUrl(folderText));
    if (taskUIDs.isEmpty() || folderText.isEmpty() || !folder.exists())
        return false;
    bool everyTaskWritten = true;
    for (const QString &taskUID : taskUIDs) {
        QSqlQuery query;
        if (!SqlRunner::exec(masterDatabase(),
                             SqlStatement(QStringLiteral("select link, att_type, attachment from aiattachments "
                                                         "where itemuid=? order by link"),
                                          {taskUID}),
                             &query))
            return false;
        bool written = false;
        bool failed = false;
        while (query.next()) {
            const QString link = query.value(0).toString();
            const QString type = query.value(1).toString();
            const QString name = nameForAttachment(type, link);
            QFile output(name.isEmpty() ? QString() : freePath(folder, name));
            if (name.isEmpty() || !output.open(QIODevice::WriteOnly)) {
                qCDebug(lcApp) << "ERROR: COULD NOT OPEN OUTPUT FILE";
                failed = true;
                continue;
            }
            output.write(type == QLatin1String("URL") ? weblocFor(link)
                                                       : QByteArray::fromBase64(query.value(2).toByteArray()));
            written = true;
        }
        everyTaskWritten = everyTaskWritten && written && !failed;
    }
    return everyTaskWritten;
}
