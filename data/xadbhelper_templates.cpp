/*
 * Builds paths to template files, reads the files as text, and converts between HTML and plain
 * text. A language code, worked out afresh on each call, selects the folder; some lookups then
 * fall back to English when the file is absent there. Reading goes through one helper, which shows
 * a notice on failure and returns empty text, so callers can't tell an unreadable file from an
 * empty one by the result alone.
 */
#include "xadbhelper.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "preferencestore.h"
#include "startupvalues.h"
#include "systemlanguage.h"

#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextStream>

namespace {
const QString ResourceTemplates = QStringLiteral(":/QMLUI/Templates/");
const QString FallbackLanguage = QStringLiteral("en");

// Languages without a folder of their own use the English templates.
QString existingOrFallback(const QString &folder, const QString &language, const QString &rest)
{
    // The parts are joined as they stand: folder must end with a slash and rest must begin with
    // one, as in ":/QMLUI/Templates/" + "fr" + "/Import/x".
    const QString path = folder + language + rest;
    if (language == FallbackLanguage || QFile::exists(path))
        return path;
    const QString fallback = folder + FallbackLanguage + rest;
    // With neither file present the path in the wanted language comes back, so the result is never
    // empty but may name a file that does not exist.
    return QFile::exists(fallback) ? fallback : path;
}

const QString ProjectsFolder = QStringLiteral("/Projects/");

// Beside the program: the chosen file is opened as a database.
QString projectTemplateFolder()
{
    return applicationDirectory() + QStringLiteral("/QMLUI/Templates/");
}

enum class Decoding { Utf8, Platform };

// The file's text; an "error" notice and the empty text when it cannot be read.
QString readTemplate(const QString &path, Decoding decoding, const QString &errorPrefix)
{
    QFile file(path);
    // Text mode turns "\r\n" into "\n" while reading, so templates with either line ending give
    // the same text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DialogPresenter::current()->showMessage(QStringLiteral("error"), errorPrefix + file.errorString(),
                                                XADBHelper::tr("OK"));
        return QString();
    }
    QTextStream stream(&file);
    // The codec has to be set before the first read. Decoding::Platform leaves the stream at its
    // default codec.
    if (decoding == Decoding::Utf8)
        stream.setCodec("UTF-8"); // a byte-order mark still selects its own encoding
    return stream.readAll();
}
} // namespace

QString XADBHelper::templateLanguageCode()
{
    // A stored choice wins over the system language. 0, also the default when nothing is stored,
    // follows the system; 2 is German, 3 French, and any other value, such as 1 or 7, English.
    const int language = PreferenceStore::intValue(QStringLiteral("appLanguage"), 0);
    if (language == 2)
        return QStringLiteral("de");
    if (language == 3)
        return QStringLiteral("fr");
    if (language != 0)
        return QStringLiteral("en");
    switch (systemInterfaceLanguage()) {
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("en");
    }
}

QString XADBHelper::getPathFromExportTemplateFolder(const QString &filename)
{
    qCDebug(lcData) << "QString XADBHelper::getPathFromExportTemplateFolder(QString filename)" << filename;
    // No existence check and no English fallback here, unlike the import lookup: a missing file
    // shows up when it is opened.
    const QString path = ResourceTemplates + templateLanguageCode() + QStringLiteral("/Export/") + filename;
    qCDebug(lcData) << "FOUND " << path;
    return path;
}

QString XADBHelper::getPathFromImportTemplateFolder(const QString &filename)
{
    qCDebug(lcData) << "QString XADBHelper::getPathFromImportTemplateFolder(QString filename)" << filename;
    const QString path = existingOrFallback(ResourceTemplates, templateLanguageCode(), QStringLiteral("/Import/") + filename);
    qCDebug(lcData) << "FOUND " << path;
    return path;
}

QString XADBHelper::getPathFromProjectTemplateFolder(const QString &filename)
{
    qCDebug(lcData) << "QString XADBHelper::getPathFromProjectTemplateFolder(QString filename)" << filename;
    const QString path = existingOrFallback(projectTemplateFolder(), templateLanguageCode(), ProjectsFolder + filename);
    qCDebug(lcData) << "PATH: " << path;
    return path;
}

QString XADBHelper::getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle)
{
    qCDebug(lcData) << "QString XADBHelper::getURLFromProjectTemplateQRC(QString filename, bool qmlstyle)" << filename;
    const QString path = existingOrFallback(ResourceTemplates, templateLanguageCode(), ProjectsFolder + filename);
    // The resource path already starts with a colon, so the prefix makes "qrc:/QMLUI/..." for QML,
    // while the bare ":/QMLUI/..." is the form QFile opens.
    const QString result = qmlstyle ? QStringLiteral("qrc") + path : path;
    qCDebug(lcData) << "PATH: " << result;
    return result;
}

QString XADBHelper::getUDFTemplatePath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Zanderwick/Templates");
    qCDebug(lcData) << "QString XADBHelper::getUDFTemplatePath():" << path;
    return path;
}

QString XADBHelper::getFileFromExportTemplateFolder(const QString &filename)
{
    return readTemplate(getPathFromExportTemplateFolder(filename), Decoding::Utf8, QString());
}

QString XADBHelper::getFileFromProjectTemplateFolder(const QString &filename)
{
    const QString path = getPathFromProjectTemplateFolder(filename);
    // Checked after the fallback, so this means neither language has the file. Without the check
    // readTemplate would show its notice; a file that exists but cannot be opened still does.
    if (!QFile::exists(path)) {
        // A missing template is no error for the user: callers treat the
        // empty text as missing.
        qCDebug(lcData) << "XADBHelper::getFileFromProjectTemplateFolder ERROR:" << "missing" << " FOR " << filename;
        return QString();
    }
    return readTemplate(path, Decoding::Utf8, QString());
}

QString XADBHelper::getFileFromOwnProjectTemplateFolder(const QString &filename)
{
    // Reads strictly from the current language's folder, without the English fallback; a missing
    // file brings up the notice.
    return readTemplate(projectTemplateFolder() + templateLanguageCode() + ProjectsFolder + filename, Decoding::Utf8,
                        QString());
}

QString XADBHelper::getFileFromTemplatePath(const QString &path)
{
    return readTemplate(path, Decoding::Platform, QStringLiteral("OPEN TEMPLATE FILE: "));
}

QString XADBHelper::htmlToPlainText(const QString &html, bool flattenLineBreaks)
{
    // Text without markup or entities reads as its words with white space
    // collapsed, as the document would give it, without building one.
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')) && !html.contains(QChar::Nbsp))
        return html.simplified();
    QTextDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    // Each line break becomes one blank, so "<p>a</p><p>b</p>" gives "a b". The shortcut above
    // needs no such step, since simplified() has already turned line breaks into blanks.
    if (flattenLineBreaks) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
}

QString XADBHelper::plainTextToHTML(const QString &text)
{
    QString html = text;
    // The ampersand must go first: done after "<", it would turn the new "&lt;" into "&amp;lt;".
    html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // Line breaks come after the angle brackets are escaped, or the inserted tag would itself be
    // escaped and appear as text.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    return html;
}
