#include "xaimportmanager.h"

#include "importrowwriter.h"
#include "iologging.h"
#include "xahelper.h"

#include <QDomElement>
#include <QFile>
#include <QScopedValueRollback>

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

// The first node becomes the project, every further node a task below the
// node it stands in; a node's rich content becomes its task's HTML note.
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
            const QString name = element.attribute(QStringLiteral("TEXT"));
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
        } else if (element.tagName() == QLatin1String("richcontent") && !project.isEmpty()) {
            // Every kind of rich content (title or note) is treated alike;
            // the last one of a node remains. The project node's is dropped.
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
