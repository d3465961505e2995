#pragma once

#include "calendarstore.h"
#include "treeitemmodel.h"

#include <QDateTime>
#include <functional>
#include <memory>

// The calendar part of the library sidebar: a flat list of day rows for the
// coming days, each followed by that day's calendar entries, or one
// "Calendar disabled." row when no calendar can be read.
class XACalendarModel : public TreeItemModel
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // The model reads the calendar through the store it is given; without
    // one it shows the "Calendar disabled." row.
    explicit XACalendarModel(std::unique_ptr<CalendarStore> store, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reload();
    void reloadFromCalendarStore();
    void setupModelDataFromCalendarStore(CalendarItem *parent);
    void setupModelDataFromCalendarStore(CalendarItem *parent, const QDateTime &start, const QDateTime &end);
    CalendarItem *createGroupNode(const QString &title, const QString &uid, const QDateTime &from,
                                  const QDateTime &till, CalendarItem *parent);

    // The days are counted from the clock's now; tests set a fixed one.
    void setClock(const Clock &clock) { m_clock = clock; }

    int sizeSelection = 0;
    bool smallEntries = false;

signals:
    void calendarListDidReload();

private:
    void appendDay(CalendarItem *parent, const QString &title, const QString &uid, const QDate &day);
    QString subtitleForItem(const CalendarItem *item) const;
    QVariant decorationForItem(const CalendarItem *item) const;

    std::unique_ptr<CalendarStore> m_store;
    Clock m_clock;
};
