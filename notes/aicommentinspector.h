#pragma once

#include "notewriter.h"

#include <QFont>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QQuickView>
#include <QString>

#include <memory>
#include <utility>

class ActionModel;
class AICommentInspectorHandler;

// The note window of one task, project or context: a frameless tool window
// showing the note page scene with its own rich-text command handler. The
// page reports an edit once typing rests; before the window reads, compares
// or writes the note it takes any edit still waiting from the page. The edit
// is kept and written back to the item when the window loses activation or
// closes. The window also moves, resizes and
// pins itself as its title and bottom bars ask.
class AICommentInspector : public QQuickView
{
    Q_OBJECT

public:
    // globalsHandler is the application's global scene object.
    explicit AICommentInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    ~AICommentInspector() override;

    void showForTask(const QString &uid, bool activate);
    void showForProject(const QString &uid, bool activate);
    void showForContext(const QString &uid, bool activate);

    QString itemUID() const { return _itemUID; }
    int itemType() const { return _itemType; }
    QString itemComment() const;
    bool itemIsReadOnly() const { return _readOnly; }
    bool hasCachedUpdate() const;
    // The note was changed elsewhere and the user chose to keep editing
    // this one: it waits unsaved by choice.
    bool keptEditing() const { return _keptEditing; }
    // The last save met a note changed elsewhere and the user chose to see
    // the stored one, which the window shows: a close that asked stays open.
    // True once per such save.
    bool takeStoredNoteShown() { return std::exchange(_showsStoredNote, false); }
    // Shown again over the other windows, where it was and as large, with the focus.
    void bringForward();
    AICommentInspectorHandler *commentHandler() const { return _commentHandler.get(); }

    Q_INVOKABLE void pinWindow();
    Q_INVOKABLE void unpinWindow();
    Q_INVOKABLE bool isWindowPinned() const { return _windowPinned; }
    Q_INVOKABLE QFont lightFont(int pixelSize) const;
    Q_INVOKABLE int rootObjectWidth() const;

public slots:
    void setModel(ActionModel *model);
    // Shows the window at its default size.
    void show();
    // The page reports the whole note after each edit; a window edits only
    // its own item, whatever uid the page names.
    void cachedCommentChanged(const QString &uid, const QString &newValue);
    void cachedProjectCommentChanged(const QString &uid, const QString &newValue);
    void cachedContextCommentChanged(const QString &uid, const QString &newValue);
    void saveCachedUpdate();
    // The title bar and the bottom bar: dragging moves the window, the
    // corner handle resizes it, the close button closes it.
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void startResizeTrigger(int x, int y);
    void resizeTrigger(int x, int y);
    void hideCommentInspector();
    void closeAllPickers(QObject *except = nullptr) { Q_UNUSED(except) }

signals:
    void closeRequested(QString uid);
    void projectCommentUpdated(QString projectuid);
    void contextCommentUpdated(QString contextuid);

protected:
    bool event(QEvent *event) override;

private:
    void createPropertiesView(QObject *globalsHandler);
    void load(const QString &uid, int itemType, bool activate);
    void cacheEdit(const QString &newValue);
    // The page reports, at once, an edit it still holds back, a paste under
    // way once it is in whole.
    void takePendingEdit() const;
    void setWindowFlagsAndShow(Qt::WindowFlags flags, bool pinned);
    void windowActivationChanged();
    void modelDataChanged(const QModelIndex &from, const QModelIndex &to);

    std::unique_ptr<AICommentInspectorHandler> _commentHandler;
    QPointer<ActionModel> _model;
    QString _itemUID;
    int _itemType = -1;
    QString _comment;
    QString _storedComment;
    bool _readOnly = false;
    bool _hasCachedUpdate = false;
    bool _writeFailed = false;
    bool _keptEditing = false;
    bool _showsStoredNote = false;
    bool _isLoading = false;
    bool _windowPinned = false;
    QPoint _triggerStart;
};
