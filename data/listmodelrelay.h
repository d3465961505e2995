#pragma once

#include <QAbstractListModel>
#include <QPointer>

// A list view's stable model in front of item models that replace one
// another (the top-level rows of each). A new model, or a change of the
// rows of the one relayed, arrives as a change of the rows both lists have
// and the removal or insertion of the rest, never as a reset: the view keeps
// the rows it has made and shows the new data in them. The models relayed
// are of one kind: their role names are read from each.
class ListModelRelay : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ListModelRelay(QObject *parent = nullptr);

    QObject *source() const;
    // Anything but an item model (none included) shows an empty list.
    void setSource(QObject *source);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();

private:
    void relayAllRows();
    void relayDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QPointer<QAbstractItemModel> m_source;
    int m_count = 0;
};
