#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ActionModel;
class BackgroundReader;
class QQuickItem;
class SyncDispatcher;

// The controller of the My Day window: builds the task list of the tab the
// scene shows (Today, Inbox, Overdue), adds and completes tasks for it,
// formats dates, supplies fonts and keeps the window size and the index of
// the quote of the day.
class XAMyDayHandler : public QObject
{
    Q_OBJECT

public:
    enum Tab { TodayTab = 0, InboxTab = 1, OverdueTab = 2 };

    explicit XAMyDayHandler(QObject *parent = nullptr);
    ~XAMyDayHandler() override;

    // The review date a task added on this tab gets: none on the Inbox tab,
    // yesterday 09:00 on the Overdue tab, else the next of 09:00, 12:00,
    // 17:00 and 20:00 today, or 22:00.
    static QDateTime nextReviewForTab(int tab, const QDateTime &now);

    int windowPrefsWidth() const;
    int windowPrefsHeight() const;
    void setPrivateCloudSyncController(SyncDispatcher *client);
    bool isWindowVisible() const;
    void instantiateModel();
    // The list on show; a list being read goes on show with its first rows.
    ActionModel *model() const { return _model; }
    bool isReadingList() const { return !_pendingModel.isNull(); }

    Q_INVOKABLE void updateModelForMyDay();
    Q_INVOKABLE bool hasOpenSubtasks(const QString &uid);
    Q_INVOKABLE void addTaskFromMyDay(const QString &task);
    Q_INVOKABLE bool setCompletedStateForUID(bool completed, const QString &uid);
    Q_INVOKABLE QString dayMarkupFromDateTime(const QDateTime &dt) const;
    Q_INVOKABLE QFont thinFont(int pixelSize) const;
    Q_INVOKABLE QFont ultraLightFont(int pixelSize) const;
    Q_INVOKABLE QFont lightFont(int pixelSize) const;
    Q_INVOKABLE QFont baseFont(int pixelSize, bool capitalize = false) const;
    Q_INVOKABLE QFont regularFont(int pixelSize) const;
    Q_INVOKABLE QFont semiBoldFont(int pixelSize) const;
    Q_INVOKABLE int lastQOTDIndex() const;
    Q_INVOKABLE void setLastQOTDIndex(int index);
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;
    // The scenes' clock and greeting read the time here, so a test can set it.
    Q_INVOKABLE QDateTime currentDateTime() const;
    // The base address of the quote of the day's service; empty: none is asked.
    Q_INVOKABLE QString quoteServiceAddress() const;

signals:
    void invalidateProject(QString projectUID);
    void invalidateTask(QString taskUID, bool fullReloadIfNotFound);

public slots:
    void setRootObject(QQuickItem *item);
    void reloadModelRequested(const QString &modifiedTaskUID = QString());
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);

private:
    QObject *taskPanel() const;
    ActionModel *createModel(const QString &listUID, int sortOrder, int showTaskStructure, bool showRecentlyCompleted);
    void replaceModel(ActionModel *model);
    void showModel(ActionModel *model);
    void dropPendingModel();

    ActionModel *_model = nullptr;
    // The open subtasks of the list's first rows, read as it goes on show:
    // the rows ask for them as they come on show.
    QHash<QString, int> _openSubtasks;
    // The tab's list while the background reader reads it.
    QPointer<ActionModel> _pendingModel;
    // Reads the tabs' lists off the GUI thread, where the database allows.
    std::unique_ptr<BackgroundReader> _reader;
    QPointer<QQuickItem> _rootObject;
    SyncDispatcher *_syncClient = nullptr;
};
