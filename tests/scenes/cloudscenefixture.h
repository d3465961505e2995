#pragma once

#include "actionmodel.h"
#include "cloudtestsupport.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testcloudserver.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <memory>

// What the cloud pop-overs' scene tests stand on: the test cloud over TLS
// with one account the client's settings are logged in to, a fresh SQLite
// file, and a task model whose cloud client that is.
namespace CloudScene {
inline const QString Token = QStringLiteral("token-1");
inline const QString Member = QStringLiteral("member-1");
inline const QString Email = QStringLiteral("ann@example.org");

struct Ground
{
    std::unique_ptr<TestCloudServer> server;
    std::unique_ptr<XAPrivateCloudSyncController> client;
    std::unique_ptr<ActionModel> taskModel;

    bool start()
    {
        QSettings().clear();
        server = std::make_unique<TestCloudServer>(true);
        if (!server->start())
            return false;
        server->addAccount(Token, Member);
        CloudTest::configureClient(*server, Token, Member);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), Email);
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
            return false;
        client = std::make_unique<XAPrivateCloudSyncController>();
        taskModel = std::make_unique<ActionModel>(TestDatabase::master(), QString(ReservedUID::Inbox),
                                                  ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7,
                                                  1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
        taskModel->setSyncController(client.get());
        return true;
    }

    void stop()
    {
        taskModel.reset();
        client.reset();
        server.reset();
        // Replaced member and invitation models go once control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestDatabase::closeMaster();
    }
};

// The items of that name that show: they and every item above them are visible.
inline QList<QQuickItem *> shownNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : descendantItems(root)) {
        bool shown = item->objectName() == name;
        for (QQuickItem *it = item; shown && it && it != root; it = it->parentItem())
            shown = it->isVisible();
        if (shown)
            found << item;
    }
    return found;
}

// The rows of a pop-over's member or invitation list, top to bottom.
inline QList<QQuickItem *> rowsOf(QQuickItem *popOver)
{
    QQuickItem *list = descendantNamed(popOver, QStringLiteral("memberList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    QList<QQuickItem *> rows;
    for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>()) {
        if (child->property("displayDeleteConfirmation").isValid())
            rows << child;
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

// The buttons a member or invitation row shows, in a fixed order.
inline QStringList buttonsShown(QQuickItem *row)
{
    QStringList shown;
    for (const char *name : {"acceptButton", "declineButton", "deleteButton", "confirmDeleteButton"}) {
        if (row && !shownNamed(row, QString::fromLatin1(name)).isEmpty())
            shown << QString::fromLatin1(name);
    }
    return shown;
}
} // namespace CloudScene
