#pragma once

#include "treeitemmodel.h"

#include <QSqlDatabase>
#include <QString>

class XAPrivateCloudSyncController;

// The people a project (or a context) is shared with through the private
// cloud: the live aisyncmembers rows of one access uid, ordered by name.
// Adding, removing and editing a member writes the row with its change-log
// row and queues it for the push.
class MemberModel : public TreeItemModel
{
    Q_OBJECT

public:
    enum MemberOptions { ProjectMembers = 0, ContextMembers = 1 };
    Q_ENUM(MemberOptions)

    enum Columns { AccessTypeColumn, AccessUIDColumn, UIDColumn, NameColumn, EmailColumn, StatusColumn,
                   MemberTypeColumn };
    enum Roles {
        UidRole = Qt::UserRole + 1,
        NameRole,
        EmailRole,
        AccessTypeRole,
        AccessUIDRole,
        StatusRole,
        MemberTypeRole
    };

    MemberModel(QSqlDatabase database, const QString &selectedUID, MemberOptions option, QObject *parent = nullptr);

    void setCloudSyncController(XAPrivateCloudSyncController *controller);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    // The new record's uid, also when the insert failed (then no row is added).
    QString appendRowAsSibling(const QModelIndex &index, const QString &accessUID, const QString &name,
                               const QString &email, bool isContext, int memberType);
    // Marks the record removed; the rows stay until the model is built again.
    bool removeRow(const QString &uid);
    bool isEmailMemberOfProject(const QString &projectUID, const QString &email) const;
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);

public slots:
    void setNeedsRefresh();

private:
    void setupModelDataFromDatabase();
    bool markRemoved(const QString &uid);

    QSqlDatabase _database;
    XAPrivateCloudSyncController *_cloudSyncController = nullptr;
    QString _thisModelSelectedItemUID;
    MemberOptions _option;
};
