#pragma once

#include <QElapsedTimer>
#include <QModelIndex>
#include <QPoint>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class QMouseEvent;

// What the row items of the list share: the properties the row scenes set,
// and turning presses and releases into long-press, click and double-click
// signals with the platform's timing.
class XAQuickItemClickBase : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)

public:
    explicit XAQuickItemClickBase(QQuickItem *parent = nullptr);

    QString label() const { return _label; }
    void setLabel(const QString &label);
    bool multiSelection() const { return _multiSelection; }
    void setMultiSelection(bool multiSelection);
    QModelIndex index() const { return _index; }
    void setIndex(const QModelIndex &index);
    QStringList keys() const { return _keys; }
    void setKeys(const QStringList &keys);
    QVariantMap mimeData() const { return _mimeData; }
    void setMimeData(const QVariantMap &mimeData);
    bool dragEnabled() const { return _dragEnabled; }
    void setDragEnabled(bool enabled);

    // The pixel scale factor s of the drag image and the reset press position.
    static int scale();
    // The next click is a click, however soon it comes: the item now shows
    // another task than the one clicked last.
    Q_INVOKABLE void forgetClicks() { _sinceLastClick.invalidate(); }

signals:
    void labelChanged();
    void multiSelectionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void longPressDetected();
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

public slots:
    void longPressTriggered();

protected:
    // Records the press and starts the long-press timer.
    void beginPress(QMouseEvent *event);
    void stopLongPress() { _longPressTimer.stop(); }
    // No press is pending any more: moves start no drag until the next press.
    void forgetPress();
    // True when the release follows the last click within the double-click interval.
    bool takeDoubleClick();

    QPoint _pressPosition;

private:
    QString _label;
    bool _multiSelection = false;
    QModelIndex _index;
    QStringList _keys;
    QVariantMap _mimeData;
    bool _dragEnabled = true;
    QTimer _longPressTimer;
    // Since the last click; not started before the first.
    QElapsedTimer _sinceLastClick;
};
