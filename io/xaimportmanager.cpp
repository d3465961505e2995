#include "xaimportmanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "importprogress.h"
#include "importrowwriter.h"
#include "iologging.h"
#include "mapdocumentreader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr int ReadPieceBytes = 1 << 20;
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

bool XAImportManager::refuseNestedImport() const
{
    if (m_importRunning)
        qCWarning(lcIo) << "An import is running; another one is not started.";
    return m_importRunning;
}

QByteArray XAImportManager::readWithinLimit(QFile &file)
{
    // Read in pieces, as the size a file reports is not always what it holds.
    QByteArray bytes;
    bool tooLarge = file.size() > MaxImportFileBytes;
    while (!tooLarge) {
        const QByteArray piece = file.read(ReadPieceBytes);
        if (piece.isEmpty())
            return bytes;
        bytes.append(piece);
        tooLarge = bytes.size() > MaxImportFileBytes;
    }
    qCDebug(lcIo) << "File larger than" << MaxImportFileBytes << "bytes - not imported.";
    return QByteArray();
}

QString XAImportManager::progressLabel(const QString &fileName)
{
    return tr("Importing \"%1\"...").arg(QFileInfo(fileName).fileName());
}

QString XAImportManager::importMap(const QByteArray &xml, const QString &fileName, MapKind kind)
{
    const QString formatName = kind == MapKind::FreeMind ? tr("FreeMind map") : tr("MindManager map");
    if (xml.isEmpty()) {
        qCDebug(lcIo) << "Error reading plist from ressource file.";
        reportNotImportable(fileName, formatName);
        return QString();
    }
    QString projectUID;
    Outcome outcome;
    {
        ImportProgress progress(progressLabel(fileName));
        outcome = importMapDocument(xml, kind, progress, &projectUID);
    }
    return reportOutcome(outcome, projectUID, fileName, formatName);
}

XAImportManager::Outcome XAImportManager::importMapDocument(const QByteArray &xml, MapKind kind,
                                                            ImportProgress &progress, QString *projectUID)
{
    const bool freeMind = kind == MapKind::FreeMind;
    // The encoding comes from the declaration or a byte-order mark; UTF-8
    // otherwise.
    QDomDocument document;
    int items = 0;
    switch (MapDocumentReader::read(xml, freeMind ? QLatin1String("node") : QLatin1String("ap:Topic"), progress,
                                    &document, &items)) {
    case MapDocumentReader::Result::Refused:
        qCDebug(lcIo) << "Error parsing Plist File - no valid document.";
        return Outcome::NotImportable;
    case MapDocumentReader::Result::Cancelled:
        return Outcome::Cancelled;
    case MapDocumentReader::Result::Read:
        break;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcIo) << "root tag: " << root.tagName();
    if (root.tagName() != (freeMind ? QLatin1String("map") : QLatin1String("ap:Map"))) {
        qCDebug(lcIo) << "Found wrong document root - no valid document.";
        return Outcome::NotImportable;
    }
    const QString versionAttribute = freeMind ? QStringLiteral("version") : QStringLiteral("Gen");
    if (root.hasAttribute(versionAttribute))
        qCDebug(lcIo) << "Found  document root version " << root.attribute(versionAttribute);
    qCDebug(lcIo) << (freeMind ? "Plist File parsed." : "XML File parsed.");

    ImportRowWriter rows(progress, items);
    *projectUID = freeMind ? processMindMapTree(root, QString(), QString(), rows)
                           : processMindManagerMapTree(root, QString(), QString(), rows);
    if (!rows.commit())
        return rows.wasCancelled() ? Outcome::Cancelled : Outcome::WriteFailed;
    return Outcome::Imported;
}

QString XAImportManager::reportOutcome(Outcome outcome, const QString &uid, const QString &fileName,
                                       const QString &formatName)
{
    switch (outcome) {
    case Outcome::Imported:
        return uid;
    case Outcome::NotImportable:
        reportNotImportable(fileName, formatName);
        break;
    case Outcome::WriteFailed:
        reportWriteFailure();
        break;
    case Outcome::Cancelled:
        // The user asked for it; everything written was rolled back.
        qCDebug(lcIo) << "Import cancelled - nothing imported.";
        break;
    }
    return QString();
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
