#pragma once

#include "treeitemmodel.h"

#include <QPointer>

class XAPrivateCloudSyncController;

// The account's sharing invitations as the cloud lists them, one flat row
// each. Answers go to the cloud client; the rows change only when the
// client reports the processed answer and the list is fetched again.
class InvitationModel : public TreeItemModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Columns { InvitedByColumn, NameColumn, InvitedColumn, StatusColumn, AccessUIDColumn, TargetDBNameColumn,
                   MemberUIDColumn, MemberTypeColumn };
    enum Roles {
        InvitedByRole = Qt::UserRole + 1,
        NameRole,
        InvitedRole,
        StatusRole,
        AccessUIDRole,
        TargetDBNameRole,
        MemberUIDRole,
        MemberTypeRole
    };

    explicit InvitationModel(XAPrivateCloudSyncController *controller, QObject *parent = nullptr);

    void setCloudSyncController(XAPrivateCloudSyncController *controller);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

    // Pass the answer on; always false, the rows follow the server's list.
    bool acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    bool declineRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    bool removeRow(const QString &aisyncmembers_uid, const QString &targetdbname);

signals:
    void countChanged();

public slots:
    void reloadItems();
    void setNeedsRefresh();

private slots:
    void _setupModelFromCloud(const QByteArray &json);

private:
    QPointer<XAPrivateCloudSyncController> _controller;
};
