#pragma once

#include <QPoint>
#include <QPointer>
#include <QQuickView>
#include <QString>

class ActionModel;

// The note window of one task, project or context. The editor scene reports
// each edit through cachedCommentChanged; the edit is written back to the item
// by saveCachedUpdate.
class AICommentInspector : public QQuickView
{
    Q_OBJECT

public:
    explicit AICommentInspector(QWindow *parent = nullptr);

    void setModel(ActionModel *model);
    void showForTask(const QString &uid, bool show);
    void showForProject(const QString &uid, bool show);
    void showForContext(const QString &uid, bool show);

    QString itemUID() const { return _itemUID; }
    int itemType() const { return _itemType; }
    QString itemComment() const { return _comment; }
    bool itemIsReadOnly() const { return _readOnly; }
    bool hasCachedUpdate() const { return _hasCachedUpdate; }

public slots:
    void cachedCommentChanged(const QString &newValue);
    void saveCachedUpdate();
    // The title bar: dragging moves the window, the close button closes it.
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void hideCommentInspector();

signals:
    void closeRequested(QString uid);
    void projectCommentUpdated(QString projectuid);
    void contextCommentUpdated(QString contextuid);

protected:
    bool event(QEvent *event) override;

private:
    void load(const QString &uid, int itemType, const QString &title, bool readOnly, bool show);

    QPointer<ActionModel> _model;
    QString _itemUID;
    int _itemType = -1;
    QString _comment;
    bool _readOnly = false;
    bool _hasCachedUpdate = false;
    bool _writeFailed = false;
    QPoint _moveStart;
};
