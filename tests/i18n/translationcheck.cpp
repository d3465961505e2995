/*
 * Copies a translation file into a temporary folder, lets lupdate merge the texts of the current
 * sources into the copy, then streams the copy's XML and collects the entries that lack a finished
 * translation. A failed step stores its reason in m_error and returns an empty list, so a caller
 * has to look at error() before reading an empty list as "all translated".
 */
#include "translationcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
// Two minutes. A run that takes longer makes waitForFinished() return false and is reported like a
// failed one.
constexpr int LupdateTimeoutMs = 120000;
} // namespace

TranslationCheck::TranslationCheck(const QString &lupdate, const Sources &sources)
    : m_lupdate(lupdate)
    , m_sources(sources)
{
}

QStringList TranslationCheck::untranslatedTexts(const QString &translationFile)
{
    // Drops the message of an earlier call, which would otherwise make a good result look failed.
    m_error.clear();
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(translationFile).fileName());
    if (!folder.isValid() || !QFile::copy(translationFile, copy)) {
        m_error = QStringLiteral("cannot copy %1 into a temporary folder").arg(translationFile);
        return {};
    }
    // QFile::copy() carries the permissions over; from a read-only checkout lupdate could not
    // rewrite the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    // Relative entries in the folder list resolve against this root.
    lupdate.setWorkingDirectory(m_sources.root);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(m_lupdate, QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                         QStringLiteral("-extensions"), m_sources.extensions}
                                 + m_sources.folders + QStringList{QStringLiteral("-ts"), copy});
    const bool finished = lupdate.waitForFinished(LupdateTimeoutMs);
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    if (!finished || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        m_error = QStringLiteral("lupdate failed: %1 %2").arg(lupdate.errorString(), output);
        return {};
    }
    return readUnfinished(copy);
}

// A text is finished when its translation is neither marked unfinished nor
// empty; texts the sources no longer have (vanished, obsolete) do not count.
QStringList TranslationCheck::readUnfinished(const QString &updatedFile)
{
    QFile file(updatedFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return {};
    }
    QStringList untranslated;
    QString context;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            const bool gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            const bool unfinished = type == QLatin1String("unfinished");
            // Plural translations hold numerusform child elements, which the default mode treats
            // as an error. The type is evaluated above, before this call moves the reader on.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!gone && (unfinished || text.isEmpty()))
                untranslated << context + QStringLiteral(": ") + source;
        }
    }
    // A broken file ends the loop early, so the partial list is dropped.
    if (xml.hasError()) {
        m_error = QStringLiteral("%1: %2").arg(updatedFile, xml.errorString());
        return {};
    }
    return untranslated;
}
