#include "xaimportmanager.h"

#include "importrowwriter.h"
#include "iologging.h"
#include "itemname.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDomElement>
#include <QFile>
#include <QScopedValueRollback>
#include <QTextStream>

QString XAImportManager::startMindMapImport()
{
    const QString path = chooseFile(tr("Select MindMap (*.mm)"), tr("MindMap (*.mm)"), documentsFolder(),
                                    QStringLiteral(".mm"));
    return path.isEmpty() ? QString() : processMindMapFile(path);
}

QString XAImportManager::processMindMapFile(const QString &fileName)
{
    qCDebug(lcIo) << Q_FUNC_INFO << fileName;
    if (refuseNestedImport())
        return QString();
    const QScopedValueRollback<bool> running(m_importRunning, true);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadableFile(file.errorString());
        return QString();
    }
    ImportRefusal notRead;
    const QByteArray xml = readWithinLimit(file, &notRead);
    return importMap(xml, notRead, fileName, MapKind::FreeMind);
}

namespace {
const QString RichContent = QStringLiteral("richcontent");

// A rich content that is the node's title, not its note or details.
bool isRichTitle(const QDomElement &element)
{
    return element.tagName() == RichContent
           && element.attribute(QStringLiteral("TYPE")).compare(QLatin1String("NODE"), Qt::CaseInsensitive) == 0;
}

// The name a node shows: its "TEXT", or the text of its rich title.
QString nodeName(const QDomElement &node)
{
    if (node.hasAttribute(QStringLiteral("TEXT")))
        return node.attribute(QStringLiteral("TEXT"));
    for (QDomElement child = node.firstChildElement(RichContent); !child.isNull();
         child = child.nextSiblingElement(RichContent)) {
        if (!isRichTitle(child))
            continue;
        // A title whose text alone is beyond any name is refused without laying it out.
        const QString text = child.text();
        if (ItemName::lengthOf(text.simplified()) > ItemName::MaxLength)
            return text;
        QString html;
        QTextStream stream(&html);
        child.firstChildElement().save(stream, 0);
        // Its paragraphs and lines read as one line, spaced as they show.
        return XADBHelper::htmlToPlainText(html, true).simplified();
    }
    return QString();
}
} // namespace

// The first node becomes the project, every further node a task below the
// node it stands in. A node's name is its text, or its rich title's text; its
// other rich content (a note, details) becomes its task's HTML note.
QString XAImportManager::processMindMapTree(const QDomElement &root, const QString &rootUID,
                                            const QString &projectUID, ImportRowWriter &rows)
{
    qCDebug(lcIo) << Q_FUNC_INFO << rootUID << projectUID;
    QString project = projectUID;
    for (QDomNode child = root.firstChild(); !child.isNull() && !rows.hasFailed(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        qCDebug(lcIo) << element.tagName();
        if (element.tagName() == QLatin1String("node")) {
            const QString name = nodeName(element);
            QString taskUID;
            if (project.isEmpty()) {
                project = rows.insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("name"), name}});
                qCDebug(lcIo) << "CREATE PROJECT " << project;
            } else {
                ImportRowWriter::Columns columns{{QStringLiteral("aiprojects_uid"), project},
                                                 {QStringLiteral("name"), name},
                                                 {QStringLiteral("task_type"), 0},
                                                 {QStringLiteral("created_dt"), XAHelper::sqlStringFromDateTime(QDateTime::currentDateTimeUtc())}};
                if (!rootUID.isEmpty())
                    columns.append({QStringLiteral("super_uid"), rootUID});
                taskUID = rows.insertRow(QStringLiteral("aiitems"), columns);
                qCDebug(lcIo) << "CREATE TASK " << taskUID;
                if (element.hasAttribute(QStringLiteral("LINK"))) {
                    qCDebug(lcIo) << "ADD WEB LINK";
                    rows.addWebAttachment(element.attribute(QStringLiteral("LINK")), taskUID);
                }
            }
            if (element.hasChildNodes())
                processMindMapTree(element, taskUID, project, rows);
        } else if (element.tagName() == RichContent && !isRichTitle(element) && !project.isEmpty()) {
            // A note and details are treated alike; the last one of a node
            // remains. The project node's is dropped.
            qCDebug(lcIo) << "GOT RICHCONTENT " << element.attribute(QStringLiteral("TYPE")) << " FOR " << rootUID;
            const QString content = element.hasChildNodes() ? noteText(element.firstChild().toElement(), rows)
                                                            : QString();
            if (!rootUID.isEmpty()) {
                rows.updateRow(QStringLiteral("aiitems"), rootUID,
                               {{QStringLiteral("delegatedto"), QStringLiteral("1")},
                                {QStringLiteral("comment"), content}});
            }
        }
    }
    return project;
}
