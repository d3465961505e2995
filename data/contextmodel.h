#pragma once

#include "changelog.h"
#include "sqlstatement.h"
#include "treeitemmodel.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

class SyncDispatcher;

// The contexts of the context and people pickers, flat and indented by depth,
// each ticked when the selected task or project is linked to it in the
// model's link role. Ticking writes or soft-deletes the link at once.
class ContextModel : public TreeItemModel
{
    Q_OBJECT

public:
    enum Columns { TagColumn, TypeColumn, UIDColumn, LevelColumn, SelectedColumn, ViewSettingsColumn };
    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        IsSelectedRole,
        IsSelectedImagePathRole,
        NameRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UidRole,
        ViewSettingsRole
    };

    // The task uid while a quick-add form is open; its links are never logged.
    static const QString QuickAddPlaceholderUID;

    ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType,
                 QObject *parent = nullptr, bool forProject = false, const QString &searchstring = QString());
    ~ContextModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists the contexts whose name contains the text (all of them, as a tree,
    // for an empty text), in place: a picker keeps its model while the user
    // types. While nothing was written and the same contexts match, a count
    // tells so and the rows stay as they are.
    void setFilter(const QString &searchstring);
    // Whether this model shows the links of this owner in this role.
    bool showsLinksOf(const QString &ownerUID, const QString &linkType, bool ownerIsProject) const;

    void setDarkCheckBoxes(bool dark);
    // A model for an owner that may not be changed (a task or project of a
    // read-only shared project) creates no context and writes no link; a
    // model without an owner writes no link.
    void setReadOnly(bool refused);
    void setCloudSyncController(SyncDispatcher *controller);

    // A new context of that name; none (and nameRefused) when the name is
    // blank or too long once cleaned.
    Q_INVOKABLE QString appendContext(const QString &tag = tr("untitled"), const QString &super_uid = QString());
    Q_INVOKABLE void assignContextToSelectedTask(const QString &contextuid);
    void removeQuickAddTemps();
    QString contextNameForUID(const QString &uid);

    // One change-log row, then the push request of the sync client when there
    // is one. False when the log row could not be written.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID);

signals:
    // A new context's name was refused: why, as a sentence for the user.
    void nameRefused(const QString &reason);

public slots:
    void switchSelectionOnItem(int numIndex);
    void switchSelectionOnIndex(const QModelIndex &index);
    void setNeedsRefresh();

private:
    struct ContextTree;
    // Whether the text matches the rows on show, told by a count alone.
    bool matchesAsShown(const QString &searchstring);
    // Whether each name on show holds the text as the database's
    // case-blind like surely finds it: then a longer text keeps every row.
    bool everyShownNameHolds(const QString &searchstring) const;
    // Those columns of the live contexts whose subject holds the text (all
    // for none), by subject when ordered.
    SqlStatement filteredRowsSQL(const QString &searchstring, const QString &columns, bool ordered = true) const;
    // Two queries (the contexts, the owner's links) for the whole list, as
    // rows of the parent.
    void setupModelDataFromDatabase(const QString &searchstring, ModelTreeItem *parent);
    QHash<QString, QString> linkUIDsByContext() const;
    void appendSubtree(const ContextTree &tree, int row, int level, QSet<QString> *visited, ModelTreeItem *parent);
    QString linkTable() const;
    SqlStatement linkInsert(const QString &contextUID, const QString &linkUID) const;
    bool isQuickAddPlaceholder() const;
    bool linksAllowed() const;
    // Writes of this model: a statement that fails or changes no row is no
    // change, and nothing is logged.
    ChangeLog changeLog() const;

    QSqlDatabase database;
    QString selectedItemUID;
    QString contextType;
    bool forProject = false;
    bool darkCheckBoxes = false;
    bool readOnly = false;
    SyncDispatcher *cloudSyncController = nullptr;
    // Rows taken out by removeRows stay alive until the model goes, since
    // views may still hold their indexes.
    std::vector<std::unique_ptr<ModelTreeItem>> detachedNodes;
    // The text of the rows on show, and the write generation they were read at.
    QString shownFilter;
    quint64 shownAtGeneration = 0;
};
