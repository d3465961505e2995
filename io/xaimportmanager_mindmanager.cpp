/*
 * Imports a MindManager map by taking one XML entry out of the archive into memory and turning its
 * topics into a project with nested tasks. processMindManagerMapFile() passes the entry, or the
 * reason it could not be read, to importMap(), which has it parsed and calls
 * processMindManagerMapTree(). That leaves each "ap:OneTopic" under the root to
 * processMindManagerMapTopic(), which calls itself for subtopics. The project uid is handed in and
 * returned at each step, so later topics join the project made by the first. Both walks stop once
 * the row writer has failed.
 */
#include "xaimportmanager.h"

#include "importrowwriter.h"
#include "iologging.h"
#include "xahelper.h"
#include "zipentryreader.h"

#include <QDomElement>
#include <QFile>
#include <QScopedValueRollback>

namespace {
const QByteArray MapEntryName = QByteArrayLiteral("Document.xml");

// The two forms of one topic's note. The HTML form wins; the plain one is stored only when html is
// empty.
struct TopicNotes
{
    QString plain;
    QString html;
};

ImportRefusal notReadFromArchive(ZipEntryReader::Result result)
{
    using Reason = ImportRefusal::Reason;
    switch (result) {
    // A successful read gives an unset refusal. If the entry was read but holds nothing,
    // importMap() puts the reason Empty in its place.
    case ZipEntryReader::Result::Read:
        break;
    case ZipEntryReader::Result::NotAnArchive:
        return ImportRefusal(Reason::NotAnArchive);
    case ZipEntryReader::Result::NoSuchEntry:
        return ImportRefusal(Reason::NoMapInArchive, 0, 0, QString::fromLatin1(MapEntryName));
    case ZipEntryReader::Result::TooLarge:
        return ImportRefusal(Reason::MapInArchiveTooLarge, 0, XAImportManager::MaxImportFileBytes);
    case ZipEntryReader::Result::Damaged:
        return ImportRefusal(Reason::ArchiveDamaged);
    case ZipEntryReader::Result::Unreadable:
        return ImportRefusal(Reason::MapInArchiveUnreadable);
    }
    return ImportRefusal();
}
} // namespace

QString XAImportManager::startMindManagerMapImport()
{
    const QString path = chooseFile(tr("Select MindMap (*.mmap)"), tr("MindMap (*.mmap)"), documentsFolder(),
                                    QStringLiteral(".mmap"));
    return path.isEmpty() ? QString() : processMindManagerMapFile(path);
}

QString XAImportManager::processMindManagerMapFile(const QString &fileName)
{
    qCDebug(lcIo) << Q_FUNC_INFO << fileName;
    if (refuseNestedImport())
        return QString();
    // Set only after the check above, and put back on every return, including the one for a file
    // that does not open.
    const QScopedValueRollback<bool> running(m_importRunning, true);
    QFile archive(fileName);
    if (!archive.open(QIODevice::ReadOnly)) {
        reportUnreadableFile(archive.errorString());
        return QString();
    }

    // Only the map entry is read, by its exact stored name: letter case
    // counts, and an entry stored with a path (such as "../Document.xml")
    // is not it. Nothing of the archive is ever written to disk.
    QByteArray xml;
    // importMap() takes xml by reference, so it sees what read() stored whichever argument is
    // evaluated first; a parameter taken by value could be copied while still empty.
    return importMap(xml, notReadFromArchive(ZipEntryReader::read(archive, MapEntryName, MaxImportFileBytes, &xml)),
                     fileName, MapKind::MindManager);
}

QString XAImportManager::processMindManagerMapTree(const QDomElement &root, const QString &rootUID,
                                                   const QString &projectUID, ImportRowWriter &rows)
{
    qCDebug(lcIo) << Q_FUNC_INFO << rootUID << projectUID;
    QString project = projectUID;
    for (QDomElement child = root.firstChildElement(); !child.isNull() && !rows.hasFailed();
         child = child.nextSiblingElement()) {
        qCDebug(lcIo) << child.tagName();
        // project is fed back in, so the topics of a second "ap:OneTopic" become top-level tasks
        // of the project made by the first.
        if (child.tagName() == QLatin1String("ap:OneTopic") && child.hasChildNodes())
            project = processMindManagerMapTopic(child, rootUID, project, rows);
    }
    return project;
}

// The first topic becomes the project; every further topic a task below the
// topic whose "ap:SubTopics" it stands in. Only the first "ap:Text",
// "ap:NotesGroup", "ap:Hyperlink" and "ap:SubTopics" of a topic count.
QString XAImportManager::processMindManagerMapTopic(const QDomElement &root, const QString &rootUID,
                                                    const QString &projectUID, ImportRowWriter &rows)
{
    qCDebug(lcIo) << Q_FUNC_INFO << rootUID << projectUID;
    // For a central topic Trip with the subtopics Pack and Book, and Shoes below Pack, Trip
    // becomes the project, Pack and Book tasks without super_uid, and Shoes a task whose super_uid
    // is Pack's uid.
    QString project = projectUID;
    for (QDomElement topic = root.firstChildElement(QStringLiteral("ap:Topic")); !topic.isNull() && !rows.hasFailed();
         topic = topic.nextSiblingElement(QStringLiteral("ap:Topic"))) {
        // No null check is needed: a missing element comes back as a null one, whose attributes
        // read as empty text.
        const QString title =
            topic.firstChildElement(QStringLiteral("ap:Text")).attribute(QStringLiteral("PlainText"));

        // Declared inside the loop, so a topic without notes does not inherit those of the topic
        // before it.
        TopicNotes notes;
        const QDomElement notesData = topic.firstChildElement(QStringLiteral("ap:NotesGroup"))
                                          .firstChildElement(QStringLiteral("ap:NotesXhtmlData"));
        if (!notesData.isNull()) {
            notes.plain = notesData.attribute(QStringLiteral("PreviewPlainText"));
            const QDomElement html = notesData.firstChildElement(QStringLiteral("html"));
            if (!html.isNull())
                notes.html = noteText(html, rows);
        }
        const QString link =
            topic.firstChildElement(QStringLiteral("ap:Hyperlink")).attribute(QStringLiteral("Url"));

        // Stays empty for the topic that becomes the project, which makes its subtopics top-level
        // tasks.
        QString taskUID;
        if (project.isEmpty()) {
            // The central topic's notes and link are not kept.
            project = rows.insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("name"), title}});
            qCDebug(lcIo) << "CREATE PROJECT " << project;
        } else {
            ImportRowWriter::Columns columns{{QStringLiteral("aiprojects_uid"), project},
                                             {QStringLiteral("name"), title},
                                             {QStringLiteral("task_type"), 0},
                                             {QStringLiteral("created_dt"), XAHelper::sqlStringFromDateTime(QDateTime::currentDateTimeUtc())}};
            if (!rootUID.isEmpty())
                columns.append({QStringLiteral("super_uid"), rootUID});
            if (!notes.html.isEmpty()) {
                // delegatedto is set to "1" only together with an HTML comment, as in the FreeMind
                // import; a plain comment is stored without it.
                columns.append({QStringLiteral("delegatedto"), QStringLiteral("1")});
                columns.append({QStringLiteral("comment"), notes.html});
            } else if (!notes.plain.isEmpty()) {
                columns.append({QStringLiteral("comment"), notes.plain});
            }
            // The task is inserted before its link and its subtopics, as both refer to it by the
            // uid returned here.
            taskUID = rows.insertRow(QStringLiteral("aiitems"), columns);
            qCDebug(lcIo) << "CREATE TASK " << taskUID;
            if (!link.isEmpty()) {
                qCDebug(lcIo) << "ADD WEB LINK";
                rows.addWebAttachment(link, taskUID);
            }
        }
        const QDomElement subTopics = topic.firstChildElement(QStringLiteral("ap:SubTopics"));
        if (!subTopics.isNull())
            project = processMindManagerMapTopic(subTopics, taskUID, project, rows);
    }
    return project;
}
