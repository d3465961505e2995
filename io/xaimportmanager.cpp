/*
 * Holds what the importers share: choosing a file, reading it within a size limit, taking a map
 * through parsing, walking and commit, and telling the user how it ended. importMap() receives the
 * bytes, importMapDocument() has them parsed, checks the root tag and gives the tree to the walker
 * of its format, and committed() turns the row writer's state into an Ending. reportOutcome() then
 * makes that Ending a uid or a message. Where nothing was imported the result is an empty uid. No
 * map row is written before the root is accepted.
 */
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
// One MiB a read, so a file that holds more than it reports overshoots the limit by at most one
// piece.
constexpr int FileReadPieceBytes = 1 << 20;
// Deeper notes are stored without indentation.
constexpr int MaxIndentedNoteDepth = 32;
constexpr int NoteIndent = 4;

// Levels of elements below element, and how many there are.
void measureElements(const QDomElement &element, int *depth, int *elements)
{
    *depth = 0;
    *elements = 0;
    // The walk keeps its own level instead of recursing, so deep nesting costs no call stack. If a
    // holds b and b holds c, measuring a gives depth 2 and 2 elements; a itself is not counted.
    int level = 0;
    for (QDomNode node = element.firstChild(); !node.isNull();) {
        if (node.isElement()) {
            ++*elements;
            *depth = qMax(*depth, level + 1);
        }
        if (node.hasChildNodes()) {
            node = node.firstChild();
            ++level;
            continue;
        }
        // Climbs until a sibling is left to visit. Stopping at level 0 keeps the walk inside
        // element: there a missing sibling makes node null, which ends the loop.
        while (node.nextSibling().isNull() && level > 0) {
            node = node.parentNode();
            --level;
        }
        node = node.nextSibling();
    }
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
    // A cancelled dialog and a file with another ending give the same empty text, so callers need
    // one check. Case does not count: "Plan.MM" passes for ".mm".
    if (path.isEmpty() || !path.endsWith(extension, Qt::CaseInsensitive))
        return QString();
    return path;
}

bool XAImportManager::refuseNestedImport() const
{
    // The importers ask this before they set m_importRunning; asked afterwards, it would refuse
    // every import.
    if (m_importRunning)
        qCWarning(lcIo) << "An import is running; another one is not started.";
    return m_importRunning;
}

QByteArray XAImportManager::readWithinLimit(QFile &file, ImportRefusal *refusal)
{
    // Read in pieces, as the size a file reports is not always what it holds.
    QByteArray bytes;
    // A reported size over the limit skips the loop, so nothing is read. Exactly 67108864 bytes
    // (64 MiB) still pass; one byte more is refused.
    bool tooLarge = file.size() > MaxImportFileBytes;
    while (!tooLarge) {
        const QByteArray piece = file.read(FileReadPieceBytes);
        if (piece.isEmpty()) {
            if (bytes.isEmpty())
                *refusal = ImportRefusal(ImportRefusal::Reason::Empty);
            return bytes;
        }
        bytes.append(piece);
        tooLarge = bytes.size() > MaxImportFileBytes;
    }
    qCDebug(lcIo) << "File larger than" << MaxImportFileBytes << "bytes - not imported.";
    *refusal = ImportRefusal(ImportRefusal::Reason::FileTooLarge, 0, MaxImportFileBytes);
    return QByteArray();
}

QString XAImportManager::progressLabel(const QString &fileName)
{
    return tr("Importing \"%1\"...").arg(QFileInfo(fileName).fileName());
}

QString XAImportManager::importMap(const QByteArray &xml, const ImportRefusal &notRead, const QString &fileName,
                                   MapKind kind)
{
    const QString formatName = kind == MapKind::FreeMind ? tr("FreeMind map") : tr("MindManager map");
    // Empty bytes stand for every failed reading; notRead tells which, and an unset reason counts
    // as an empty file.
    if (xml.isEmpty()) {
        qCDebug(lcIo) << "Error reading plist from ressource file.";
        reportNotImportable(fileName, formatName,
                            notRead.isSet() ? notRead : ImportRefusal(ImportRefusal::Reason::Empty));
        return QString();
    }
    QString projectUID;
    Ending ending;
    {
        // The inner block destroys the progress object before reportOutcome() may open a message.
        ImportProgress progress(progressLabel(fileName));
        ending = importMapDocument(xml, kind, progress, &projectUID);
    }
    return reportOutcome(ending, projectUID, fileName, formatName);
}

XAImportManager::Ending XAImportManager::importMapDocument(const QByteArray &xml, MapKind kind,
                                                           ImportProgress &progress, QString *projectUID)
{
    const bool freeMind = kind == MapKind::FreeMind;
    // The encoding comes from the declaration or a byte-order mark; UTF-8
    // otherwise.
    QDomDocument document;
    int items = 0;
    // Starts as NotImportable, so the Refused case only needs the reason that read() puts into
    // refusal.
    Ending ending;
    switch (MapDocumentReader::read(xml, freeMind ? QLatin1String("node") : QLatin1String("ap:Topic"), progress,
                                    &document, &items, &ending.refusal)) {
    case MapDocumentReader::Result::Refused:
        qCDebug(lcIo) << "Error parsing Plist File - no valid document.";
        return ending;
    case MapDocumentReader::Result::Cancelled:
        return {Outcome::Cancelled, {}};
    case MapDocumentReader::Result::Read:
        break;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcIo) << "root tag: " << root.tagName();
    const QString rootName = freeMind ? QStringLiteral("map") : QStringLiteral("ap:Map");
    if (root.tagName() != rootName) {
        qCDebug(lcIo) << "Found wrong document root - no valid document.";
        return {Outcome::NotImportable, ImportRefusal(ImportRefusal::Reason::WrongRoot, 0, 0, rootName)};
    }
    const QString versionAttribute = freeMind ? QStringLiteral("version") : QStringLiteral("Gen");
    if (root.hasAttribute(versionAttribute))
        qCDebug(lcIo) << "Found  document root version " << root.attribute(versionAttribute);
    qCDebug(lcIo) << (freeMind ? "Plist File parsed." : "XML File parsed.");

    // items is the writer's expected number of writes, the argument for which the CSV import
    // passes expectedWrites. The empty uids tell the walker that there is no parent task and no
    // project yet, so the first topic becomes the project. Its uid is stored before the commit and
    // counts only if that succeeds.
    ImportRowWriter rows(progress, items);
    *projectUID = freeMind ? processMindMapTree(root, QString(), QString(), rows)
                           : processMindManagerMapTree(root, QString(), QString(), rows);
    return committed(rows);
}

XAImportManager::Ending XAImportManager::committed(ImportRowWriter &rows)
{
    // A refusal is looked at before a cancel, so a reason the user should see is not lost when
    // both are set.
    if (rows.commit())
        return {Outcome::Imported, {}};
    if (rows.refusal().isSet())
        return {Outcome::NotImportable, rows.refusal()};
    return {rows.wasCancelled() ? Outcome::Cancelled : Outcome::WriteFailed, {}};
}

QString XAImportManager::reportOutcome(const Ending &ending, const QString &uid, const QString &fileName,
                                       const QString &formatName)
{
    switch (ending.outcome) {
    case Outcome::Imported:
        // The only branch that hands out uid: after a failed commit it may name a row that was
        // rolled back.
        return uid;
    case Outcome::NotImportable:
        reportNotImportable(fileName, formatName, ending.refusal);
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

void XAImportManager::reportNotImportable(const QString &fileName, const QString &formatName,
                                          const ImportRefusal &refusal)
{
    qCDebug(lcIo).noquote() << "Not imported:" << refusal.text();
    // The three texts are filled in by one arg() call, so a file name that itself contains "%2" is
    // shown as it is; chained calls would replace it.
    DialogPresenter::current()->showMessage(
        tr("Import failed"),
        tr("The file \"%1\" is not a %2 that can be imported: %3. Nothing was imported.")
            .arg(QFileInfo(fileName).fileName(), formatName, refusal.text()),
        tr("OK"));
}

void XAImportManager::reportWriteFailure()
{
    DialogPresenter::current()->showMessage(
        tr("Import failed"), tr("The import could not be written to the database. Nothing was imported."), tr("OK"));
}

QString XAImportManager::documentsFolder()
{
    // value(0) gives an empty text when the platform names no such folder, where first() would
    // need a non-empty list.
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

QString XAImportManager::noteText(const QDomElement &element, ImportRowWriter &rows)
{
    if (element.isNull())
        return QString();
    // The indentation alone grows with the square of the depth; it is known
    // before the text is made.
    int depth = 0;
    int elements = 0;
    measureElements(element, &depth, &elements);
    // Estimates the indentation from above: two lines for each element, its start and end tag, all
    // indented as if at the deepest level. 99 elements at depth 4 give 100 * 2 * 4 * 5 = 4000
    // characters. qint64 keeps the product from overflowing an int.
    const bool indented = depth <= MaxIndentedNoteDepth
                          && qint64(elements + 1) * 2 * NoteIndent * (depth + 1) <= MaxFieldLength;
    // In a document of its own the element starts at the left margin.
    QDomDocument document;
    // A deep copy, as appending the element itself would take it out of the map that a walker is
    // still going through.
    document.appendChild(document.importNode(element, true));
    const QString text = document.toString(indented ? NoteIndent : 0);
    if (text.size() <= MaxFieldLength)
        return text;
    // Refusing through rows carries the reason to committed() and so to the user; the empty text
    // alone would look like a missing note.
    rows.refuse(ImportRefusal(ImportRefusal::Reason::NoteTooLong, 0, MaxFieldLength));
    return QString();
}
