// Drops of data from outside the task tree: links, promised files, Outlook
// mails, calendar entries, contexts and projects. On the task view they are rebuilt as
// a pending drop that the dock turns into tasks; on a library row the mails
// and calendar entries become tasks here.
#include "mapdrops.h"

#include "actionmodel.h"
#include "aiactionmapwidget_values.h"
#include "dragformats.h"
#include "outlookstore.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"
#include "xawinhelper.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {
using MapWidgetValues::ProjectsTab;
const QString UrlNameListFormat = QStringLiteral("application/x-zanderwick-url-name-list");
using DragFormats::CalendarEntryFormat;
using DragFormats::ContextFormat;
// An Outlook drop on the map carries this word under every format name: the names tell that mails
// were dropped, the bytes hold none of them.
const QByteArray OutlookPlaceholder = QByteArrayLiteral("Outlook");

// One URL per line of a "text/uri-list" text; blank lines give none.
QList<QUrl> urlsFromURIText(const QString &uri)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n\\W?"));
    QList<QUrl> urls;
    for (const QString &line : uri.split(lineBreak, Qt::SkipEmptyParts)) {
        // Trimming removes such a leftover LF. A part of white space alone turns empty only here,
        // after SkipEmptyParts, so this second test keeps an empty QUrl out of the list.
        const QString text = line.trimmed();
        if (!text.isEmpty())
            urls << QUrl(text, QUrl::TolerantMode);
    }
    return urls;
}

// The result has no parent: each caller here passes it straight to setPendingDrop. The links,
// their names and the comment are kept apart as URLs, UrlNameListFormat and plain text.
QMimeData *urlData(const QString &uri, const QString &urlname, const QString &comment)
{
    auto *data = new QMimeData;
    data->setData(UrlNameListFormat, urlname.toUtf8());
    data->setText(comment);
    data->setUrls(urlsFromURIText(uri));
    return data;
}

// The three strings are stored as received, in UTF-8: the count is not turned into a number and
// the URLs stay encoded.
QMimeData *promisedFileData(const QString &urlcount, const QString &contenttype, const QString &encodedurls)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-zanderwick-promised-file-url-count"), urlcount.toUtf8());
    data->setData(QStringLiteral("application/x-zanderwick-promised-file-content-type"), contenttype.toUtf8());
    data->setData(QStringLiteral("application/x-zanderwick-promised-file-urls"), encodedurls.toUtf8());
    return data;
}
} // namespace

// The Outlook integration that reads the mails of an Outlook drop; made on first use.
XAWinHelper *MapDrops::outlookHelper()
{
    if (!m_outlookHelper)
        m_outlookHelper = new XAWinHelper(this);
    return m_outlookHelper;
}

void MapDrops::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                     const QString &projectUID, int modelType, const QString &comment)
{
    qCDebug(lcTaskView) << "dropURLOnMap" << x << y << projectUID << modelType;
    // The read-only test comes first, so a read-only list leaves the library row override
    // untouched. A row that setLibraryRowOverride turns down ends the drop before any data is
    // allocated.
    if (m_view->listIsReadOnly() || !setLibraryRowOverride(projectUID, modelType))
        return;
    setPendingDrop(urlData(uri, urlname, comment), x, y, Qt::LinkAction);
}

void MapDrops::dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                              const QString &encodedurls, const QString &projectUID, int modelType)
{
    qCDebug(lcTaskView) << "dropPromisedFileOnMap" << x << y << urlcount << projectUID << modelType;
    if (m_view->listIsReadOnly() || !setLibraryRowOverride(projectUID, modelType))
        return;
    setPendingDrop(promisedFileData(urlcount, contenttype, encodedurls), x, y, Qt::LinkAction);
}

void MapDrops::dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                         const QString &url, const QString &urlname, const QString &comment)
{
    if (m_view->listIsReadOnly())
        return;
    setSidebarOverride(start, end, duration, durationEnd);
    // A sidebar drop has no point on the map, so 0, 0 is passed; its place in time is in the
    // override set just before.
    setPendingDrop(urlData(url, urlname, comment), 0, 0, Qt::LinkAction);
}

void MapDrops::dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                                  int durationEnd, const QString &urlcount, const QString &contenttype,
                                                  const QString &encodedurls)
{
    if (m_view->listIsReadOnly())
        return;
    setSidebarOverride(start, end, duration, durationEnd);
    setPendingDrop(promisedFileData(urlcount, contenttype, encodedurls), 0, 0, Qt::LinkAction);
}

void MapDrops::dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
{
    qCDebug(lcTaskView) << "dropOutlookMailOnMap" << x << y << projectUID << modelType;
    if (!projectUID.isEmpty()) {
        // One task per selected mail, named after its subject, in selection order.
        for (const QStringList &mail : outlookHelper()->currentOutlookSelection()) {
            // value(1) gives an empty string for a mail with fewer than two fields. An empty
            // result from the call ends the loop, but the tasks already made remain, which is why
            // the reload below runs in either case.
            if (createTaskOnLibraryRow(mail.value(1), QString(), projectUID, modelType).isEmpty())
                break;
        }
        reloadAfterDrag();
        return;
    }
    if (m_view->listIsReadOnly())
        return;
    auto *data = new QMimeData;
    for (const QString &name : OutlookStore::mailDragFormats()) {
        data->setData(name, OutlookPlaceholder);
        // Qt on Windows names a native clipboard format in this wrapped form, so each name is
        // entered twice and is found whether it is asked for bare or wrapped. For a name "Mail"
        // the second key is application/x-qt-windows-mime;value="Mail".
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(name), OutlookPlaceholder);
    }
    // No library row was given on this path. The empty uid replaces the row that an earlier drop
    // may have set, before the new drop is made pending.
    setLibraryRowOverride(QString(), ProjectsTab);
    setPendingDrop(data, x, y, Qt::LinkAction);
}

void MapDrops::dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname,
                                       const QString &projectUID, int modelType)
{
    qCDebug(lcTaskView) << "dropXACALOnMap" << x << y << projectUID << modelType;
    if (!projectUID.isEmpty()) {
        createTaskOnLibraryRow(urlname, uri, projectUID, modelType);
        reloadAfterDrag();
        return;
    }
    if (m_view->listIsReadOnly())
        return;
    auto *data = new QMimeData;
    data->setText(urlname);
    data->setData(CalendarEntryFormat, uri.toUtf8());
    data->setData(UrlNameListFormat, urlname.toUtf8());
    setLibraryRowOverride(QString(), ProjectsTab);
    setPendingDrop(data, x, y, Qt::LinkAction);
}

// Asking for the uid field of uri gives uri back only if such a context is stored. The empty uid
// is refused beforehand, since an empty answer for an unknown context would equal it.
void MapDrops::dropContextOnMap(int x, int y, const QString &uri)
{
    // The uid comes with the drag: only a stored context is handed on.
    if (m_view->listIsReadOnly() || !model() || uri.isEmpty()
        || model()->getContextValueForContextUID(uri, QStringLiteral("uid")) != uri)
        return;
    auto *data = new QMimeData;
    data->setData(ContextFormat, uri.toUtf8());
    setLibraryRowOverride(QString(), ProjectsTab);
    setPendingDrop(data, x, y, Qt::LinkAction);
}

// Nothing becomes pending here: the project goes to the view at once, and the position is only
// logged.
void MapDrops::dropProjectOnMap(int x, int y, const QString &uri)
{
    qCDebug(lcTaskView) << "dropProjectOnMap" << x << y << uri;
    // Only the dashboard takes projects; the uid comes with the drag.
    if (!model() || model()->selectedProjectUID() != ReservedUID::ProjectDashboard || uri.isEmpty()
        || !model()->projectExists(uri))
        return;
    m_view->addProjectToDashboard(uri);
}
