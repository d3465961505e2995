#pragma once

#include "treeitemmodel.h"

#include <QSqlDatabase>
#include <QString>

// The progress log of one task, newest entry first. Read-only: new entries
// come from the task model, and a new model shows them.
class ProgressModel : public TreeItemModel
{
    Q_OBJECT

public:
    enum Columns {
        UIDColumn,
        ItemUIDColumn,
        ProcessedByColumn,
        ResultsColumn,
        NextStepsColumn,
        ProgressPercentColumn,
        EntryDTSColumn
    };
    enum Roles {
        UidRole = Qt::UserRole + 1,
        ItemUIDRole,
        ProcessedByRole,
        ResultsRole,
        NextStepsRole,
        ProgressPercentRole,
        EntryDTSRole
    };

    ProgressModel(QSqlDatabase db, const QString &selectedItemUID, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void setNeedsRefresh();

private:
    void setupModelDataFromDatabase();

    QSqlDatabase database;
    QString selectedItemUID;
};
