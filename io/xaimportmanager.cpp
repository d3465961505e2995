#include "xaimportmanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "importrowwriter.h"
#include "iologging.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {
// Counted with a stream reader, so that a document nested too deeply for
// the walks never reaches the DOM.
bool nestsTooDeeply(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XAImportManager::MaxMapDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}
} // namespace

XAImportManager::XAImportManager(QObject *parent)
    : QObject(parent)
{
}

QString XAImportManager::chooseFile(const QString &caption, const QString &filter, const QString &startPath,
                                    const QString &extension)
{
    const QString path = FileChooser::current()->openFileName(nullptr, caption, startPath, filter);
    qCDebug(lcIo) << "FILE: " << path;
    if (path.isEmpty() || !path.endsWith(extension, Qt::CaseInsensitive))
        return QString();
    return path;
}

QString XAImportManager::importMap(const QByteArray &xml, const QString &fileName, MapKind kind)
{
    const bool freeMind = kind == MapKind::FreeMind;
    const QString formatName = freeMind ? tr("FreeMind map") : tr("MindManager map");
    if (xml.isEmpty()) {
        qCDebug(lcIo) << "Error reading plist from ressource file.";
        reportNotImportable(fileName, formatName);
        return QString();
    }
    if (nestsTooDeeply(xml)) {
        qCDebug(lcIo) << "Map nested deeper than" << MaxMapDepth << "levels - not imported.";
        reportNotImportable(fileName, formatName);
        return QString();
    }

    // The parser reads the encoding from the declaration or a byte-order
    // mark itself; UTF-8 otherwise.
    QDomDocument document;
    QString errorText;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, false, &errorText, &line, &column)) {
        qCDebug(lcIo) << "Error parsing Plist File - no valid document.";
        qCDebug(lcIo) << "Line: " << line << " Column: " << column;
        reportNotImportable(fileName, formatName);
        return QString();
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcIo) << "root tag: " << root.tagName();
    if (root.tagName() != (freeMind ? QLatin1String("map") : QLatin1String("ap:Map"))) {
        qCDebug(lcIo) << "Found wrong document root - no valid document.";
        reportNotImportable(fileName, formatName);
        return QString();
    }
    const QString versionAttribute = freeMind ? QStringLiteral("version") : QStringLiteral("Gen");
    if (root.hasAttribute(versionAttribute))
        qCDebug(lcIo) << "Found  document root version " << root.attribute(versionAttribute);
    qCDebug(lcIo) << (freeMind ? "Plist File parsed." : "XML File parsed.");

    ImportRowWriter rows;
    const QString projectUID = freeMind ? processMindMapTree(root, QString(), QString(), rows)
                                        : processMindManagerMapTree(root, QString(), QString(), rows);
    if (!rows.commit()) {
        reportWriteFailure();
        return QString();
    }
    return projectUID;
}

void XAImportManager::reportUnreadableFile(const QString &errorText)
{
    DialogPresenter::current()->showMessage(QStringLiteral("error"), errorText, tr("OK"));
}

void XAImportManager::reportNotImportable(const QString &fileName, const QString &formatName)
{
    DialogPresenter::current()->showMessage(
        tr("Import failed"),
        tr("The file \"%1\" is not a %2 that can be imported. Nothing was imported.").arg(QFileInfo(fileName).fileName(), formatName),
        tr("OK"));
}

void XAImportManager::reportWriteFailure()
{
    DialogPresenter::current()->showMessage(
        tr("Import failed"), tr("The import could not be written to the database. Nothing was imported."), tr("OK"));
}

QString XAImportManager::documentsFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

QString XAImportManager::elementAsText(const QDomElement &element)
{
    if (element.isNull())
        return QString();
    // In a document of its own the element starts at the left margin.
    QDomDocument document;
    document.appendChild(document.importNode(element, true));
    return document.toString(4);
}
