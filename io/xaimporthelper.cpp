#include "xaimporthelper.h"

#include "emailmessage.h"
#include "iologging.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
bool hasSuffix(const QString &path, const char *suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}
} // namespace

XAImportHelper::XAImportHelper(const QString &link, QDropEvent *, QObject *parent)
    : QObject(parent)
{
    parseURL(link);
}

bool XAImportHelper::localFileExists() const
{
    return QFile::exists(m_localFilePath);
}

void XAImportHelper::parseURL(const QString &link)
{
    qCDebug(lcIo) << "void XAImportHelper::parseURL(QString urlstring)";
    m_link = link;
    if (link.size() > 8 && link.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        parseFileURL(link);
    } else if (link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
               || link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        m_parsedSubject = QStringLiteral("WEB: ") + link;
    } else {
        m_parsedSubject = link;
        qCDebug(lcIo) << "CHECKING FOR IMPORT FILE: " << link;
        if (QFile::exists(link)) {
            qCDebug(lcIo) << "Found local file:" << link;
            m_localFilePath = link;
            parseExistingFile(link);
        } else {
            qCDebug(lcIo) << "Did not find local file:" << link;
        }
    }
    // The subject may come from a mail, so only its size is traced.
    qCDebug(lcIo) << "_parsedSubject: " << m_parsedSubject.size() << "characters";
}

void XAImportHelper::parseFileURL(const QString &link)
{
    // QUrl decodes "%20" and keeps the leading "/" of a Unix path.
    m_localFilePath = QUrl(link, QUrl::TolerantMode).toLocalFile();
    qCDebug(lcIo) << "CHECKING FOR IMPORT FILE URL: " << m_localFilePath;
    if (QFile::exists(m_localFilePath)) {
        qCDebug(lcIo) << "Found local file from URL:" << m_localFilePath;
        parseExistingFile(m_localFilePath);
        return;
    }
    qCDebug(lcIo) << "Did not find local file:" << m_localFilePath;
    const QString fileName = QFileInfo(m_localFilePath).fileName();
    if (hasSuffix(m_localFilePath, ".eml"))
        m_parsedSubject = QStringLiteral("MAIL: ") + fileName;
    else if (hasSuffix(m_localFilePath, ".vcf"))
        m_parsedSubject = QStringLiteral("VCF: ") + fileName;
    else
        m_parsedSubject = QStringLiteral("FILE: ") + link + QStringLiteral(" [") + m_localFilePath + QLatin1Char(']');
}

void XAImportHelper::parseExistingFile(const QString &path)
{
    m_parsedSubject = QStringLiteral("FILE: ") + path;
    if (hasSuffix(path, ".eml"))
        parseEMLFile(path);
    else if (hasSuffix(path, ".vcf"))
        parseVCFFile(path);
}

void XAImportHelper::parseEMLFile(const QString &path)
{
    qCDebug(lcIo) << "void XAImportHelper::parseEMLFile(QFile *file): " << path;
    const auto message = std::make_unique<EmailMessage>();
    message->parseFile(path);
    m_parsedSubject = QStringLiteral("MAIL: ") + message->subject();
    m_parsedBody = message->contentType() == "text/plain" ? message->body() : QString();
}

// A card only names the task; its fields are not read.
void XAImportHelper::parseVCFFile(const QString &path)
{
    qCDebug(lcIo) << "void XAImportHelper::parseVCFFile(QFile *file): " << path;
}
