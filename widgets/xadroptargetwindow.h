#pragma once

#include "droptargetarea.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QBoxLayout;
class QDropEvent;
class XADropFrame;
class XARotatedLabel;

// A small window on top of all others at the left or right screen edge:
// collapsed a thin tab, expanded by a pointer or a drag into three drop
// frames (Inbox, Review Today, Review Tomorrow). What is dropped goes to the
// main window controller through newItemDropped with the frame's list uid.
class XADropTargetWindow : public QWidget
{
    Q_OBJECT

public:
    // The setting "dropFramePosition".
    using Position = DropTargetArea::Position;
    static constexpr Position Left = DropTargetArea::Left;
    static constexpr Position Hidden = DropTargetArea::Hidden;

    explicit XADropTargetWindow(QWidget *parent = nullptr);

    void setApplicationWindow(QObject *window);
    Position position() const { return _position; }
    XARotatedLabel *label() const { return _label; }
    XADropFrame *inboxFrame() const { return _inboxFrame; }
    XADropFrame *reviewTodayFrame() const { return _reviewTodayFrame; }
    XADropFrame *reviewTomorrowFrame() const { return _reviewTomorrowFrame; }

signals:
    // Handled at once, while the event is valid.
    void newItemDropped(QDropEvent *event, const QString &targetUID);
    void goToProject(const QString &uid);

public slots:
    void slideOut();
    void show();
    void showTooltip();
    void reloadSettings();
    void activateApp();
    void activateInbox();
    void activateReviewToday();
    void activateReviewTomorrow();
    void bringAppToFront();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The settings read and the contents laid out again, the window hidden.
    void rebuild();
    void composeAndSetLayout(bool expanded);
    void checkEvent(QDropEvent *event);
    void removeContents();
    void buildContents();
    QString targetUIDAt(int y) const;
    void setFramesVisible(bool visible);
    void activateList(const QString &uid);

    QPointer<QObject> _applicationWindow;
    Position _position = Left;
    QRect _expandedGeometry;
    QSize _expandedSize;
    QRect _collapsedGeometry;
    QSize _collapsedSize;
    QBoxLayout *_mainLayout = nullptr;
    XARotatedLabel *_label = nullptr;
    XADropFrame *_inboxFrame = nullptr;
    XADropFrame *_reviewTodayFrame = nullptr;
    XADropFrame *_reviewTomorrowFrame = nullptr;
    QTimer _slideOutTimer;
    QTimer _tooltipTimer;
};
