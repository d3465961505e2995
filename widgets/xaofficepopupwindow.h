#pragma once

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class XAOfficePopupWindow;

// Shows a new notification near the taskbar, stacked above the visible ones.
// The pop-up deletes itself when it closes. A negative display time keeps it
// on screen until it is clicked or closed.
XAOfficePopupWindow *popUpNotification(const QIcon &icon, const QString &title, const QString &subtitle,
                                       const QString &content, int displayTimeMs, bool closable);

// A small frameless always-on-top window with one notification: icon,
// title, subtitle, content and a close glyph, all painted. It fades in,
// stays for its display time and fades out; the pointer over it keeps it,
// its top strip drags it.
class XAOfficePopupWindow : public QWidget
{
    Q_OBJECT

public:
    enum State { Closed = 0, Showing = 1, LaidOut = 2, Hiding = 3 };
    enum AnimationKind { NoAnimation = 0, Fade = 1 };

    explicit XAOfficePopupWindow();
    ~XAOfficePopupWindow() override;

    QSize sizeHint() const override;

    State state() const { return _state; }
    // The bottom-right corner (exclusive edges) of the pop-up on screen.
    QPoint anchor() const { return _anchor; }
    int displayTime() const { return _displayTime; }
    bool isHovered() const { return _hovered; }
    QString title() const { return _title; }
    QString subtitle() const { return _subtitle; }
    QString content() const { return _content; }

    static QRect rectWithBottomRight(const QPoint &bottomRight, const QSize &size);
    // The anchor beside the taskbar for a pop-up of this size.
    static QPoint defaultPosition(const QSize &size);

signals:
    void aboutToShow();
    void aboutToHide();
    void popupClicked(XAOfficePopupWindow *popup);

public slots:
    void closePopup();

protected slots:
    void showDelayTimer();
    void collapsingTimer();
    void expandingTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend XAOfficePopupWindow *popUpNotification(const QIcon &, const QString &, const QString &, const QString &,
                                                  int, bool);

    void layOut();
    void startShowing();
    void startHiding();
    void finishShowing();
    void animationStep(int stepsLeft);
    void apply();
    void pointerMoved(const QPoint &localPos, const QPoint &globalPos);
    QRect closeGlyphRect() const;
    QRect dragStripRect() const;
    int animationSteps() const;

    int _maxOpacity = 255;
    int _displayTime = 5000;
    unsigned _duration = 256;
    unsigned _interval = 16;
    int _stepsLeft = 0;
    bool _hovered = false;
    bool _movable = false;
    bool _dragging = false;
    QPoint _anchor{-1, -1};
    QPoint _lastCursor{-1, -1};
    AnimationKind _animation = NoAnimation;
    State _state = Closed;
    QRect _targetGeometry;
    int _targetOpacity = 0;
    QRect _currentGeometry;
    int _currentOpacity = 0;
    QTimer _displayTimer;
    QTimer _collapseTimer;
    QTimer _expandTimer;
    QIcon _icon;
    QString _title;
    QString _subtitle;
    QString _content;
    bool _closable = false;
};
