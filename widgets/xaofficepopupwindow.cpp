/*
 * Builds, places, fades and paints small notification windows. popUpNotification fills in a new
 * pop-up, gets its anchor, then runs layOut, startShowing and show in that order, since
 * startShowing uses what layOut has set. Repeating timers drive the rest: one ends the display
 * time, the other two run the fades, which go through animationStep and apply to the window.
 * Showing and hiding are reported to ManagerPopup, which supplies the placement and receives the
 * new anchor when a pop-up is dragged.
 */
#include "xaofficepopupwindow.h"

#include "managerpopup.h"
#include "taskbargeometry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int PopupWidth = 360;
constexpr int PopupHeight = 80;
constexpr int ScreenEdgeInset = 10;
// Wider than the 360 pixel pop-up, so the strip spans its whole top edge.
constexpr int DragStripWidth = 420;
constexpr int DragStripHeight = 14;
// With the inset of 4 on both sides this fills the 80 pixel square painted behind the icon.
constexpr int PopupIconSize = 72;
constexpr int IconInset = 4;

// Moves one coordinate of the fade towards its target.
int stepTowards(int current, int target, int stepsLeft)
{
    if (current == target)
        return current;
    // Dividing by the steps still to go spreads the rounding: 0 to 200 in 15 steps starts with 200
    // / 15 = 13, and the last step, with stepsLeft 1, covers whatever remains. The minimum of 1
    // keeps a short distance moving. stepsLeft must not be 0.
    const int step = qMax(1, qAbs(target - current) / stepsLeft);
    return current < target ? qMin(target, current + step) : qMax(target, current - step);
}

QFont popupFont(const QString &family, const QString &style, int pointSize)
{
    return QFontDatabase().font(family, style, pointSize);
}
} // namespace

XAOfficePopupWindow *popUpNotification(const QIcon &icon, const QString &title, const QString &subtitle,
                                       const QString &content, int displayTimeMs, bool closable)
{
    auto *popup = new XAOfficePopupWindow;
    popup->_icon = icon;
    popup->_title = title;
    popup->_subtitle = subtitle;
    popup->_content = content;
    popup->_closable = closable;
    popup->_displayTime = displayTimeMs;
    popup->_movable = true;
    // Out of 255, so a resting pop-up is about 78 percent opaque until the pointer enters.
    popup->_maxOpacity = 200;
    popup->_duration = 250;
    popup->_animation = XAOfficePopupWindow::Fade;
    // A first anchor, so that the pop-up has a position when the manager is asked for its
    // placement.
    popup->_anchor = XAOfficePopupWindow::defaultPosition(popup->sizeHint());
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->_anchor = ManagerPopup::instance().placement(popup);
    emit popup->aboutToShow();
    // The anchor must be final here, because startShowing takes the geometry computed by layOut as
    // its target. Running both before show() lets the window appear in place and still
    // transparent.
    popup->layOut();
    popup->startShowing();
    popup->show();
    return popup;
}

XAOfficePopupWindow::XAOfficePopupWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setMouseTracking(true);
    setFont(QApplication::font("QDockWidgetTitle"));
    connect(&_displayTimer, &QTimer::timeout, this, &XAOfficePopupWindow::showDelayTimer);
    connect(&_collapseTimer, &QTimer::timeout, this, &XAOfficePopupWindow::collapsingTimer);
    connect(&_expandTimer, &QTimer::timeout, this, &XAOfficePopupWindow::expandingTimer);
}

XAOfficePopupWindow::~XAOfficePopupWindow()
{
    // Covers a pop-up destroyed while visible: this class's hideEvent no longer runs once the
    // QWidget destructor hides the window. After a normal close this is a second removal.
    ManagerPopup::instance().remove(this);
}

QSize XAOfficePopupWindow::sizeHint() const
{
    return QSize(PopupWidth, PopupHeight);
}

// The corner is exclusive: for (1920, 1040) and 360 x 80 the result starts at (1560, 960) and its
// last pixel is (1919, 1039).
QRect XAOfficePopupWindow::rectWithBottomRight(const QPoint &bottomRight, const QSize &size)
{
    return QRect(bottomRight.x() - size.width(), bottomRight.y() - size.height(), size.width(), size.height());
}

// Tells the taskbar's side by comparing the centre of the work area with the taskbar's edges, then
// picks a work area corner beside it. A 1920 x 1040 work area at the origin, above a bottom
// taskbar, gives (1920, 1040).
QPoint XAOfficePopupWindow::defaultPosition(const QSize &size)
{
    const TaskbarGeometry *desktop = TaskbarGeometry::current();
    QRect taskbar;
    if (desktop->taskbarRect(&taskbar)) {
        // Edges as the desktop reports them: right and bottom lie just outside.
        const QRect work = desktop->workArea();
        const int workRight = work.x() + work.width();
        const int workBottom = work.y() + work.height();
        const QPoint centre = work.center();
        if (centre.y() < taskbar.top())
            return QPoint(workRight, workBottom);
        // Taskbar on the left: the anchor is a right edge, so the width is added to put the
        // pop-up's left side against the taskbar. The height is added likewise for a taskbar on
        // top.
        if (centre.x() > taskbar.x() + taskbar.width())
            return QPoint(work.left() + size.width(), workBottom);
        if (centre.y() > taskbar.y() + taskbar.height())
            return QPoint(workRight, work.top() + size.height());
        if (centre.x() < taskbar.left())
            return QPoint(workRight, workBottom);
    }
    // No taskbar, or its side could not be told: (1910, 1070) on a 1920 x 1080 screen at the
    // origin.
    const QRect screen = desktop->primaryScreen();
    return QPoint(screen.x() + screen.width() - ScreenEdgeInset, screen.y() + screen.height() - ScreenEdgeInset);
}

// The display timer starts before the fade-in, so the fade counts towards the display time.
void XAOfficePopupWindow::layOut()
{
    _state = LaidOut;
    _currentGeometry = rectWithBottomRight(_anchor, sizeHint());
    _currentOpacity = _maxOpacity;
    if (_displayTime >= 0)
        _displayTimer.start(_displayTime);
}

// Whole steps: 250 ms at 16 ms each gives 15.
int XAOfficePopupWindow::animationSteps() const
{
    return qMax(1, int(_duration / _interval));
}

// Only the opacity is animated, as the geometry already equals its target. Without a fade the
// values from layOut are applied at once. The state stays Showing after the fade has ended.
void XAOfficePopupWindow::startShowing()
{
    _state = Showing;
    _targetGeometry = _currentGeometry;
    _targetOpacity = _maxOpacity;
    if (_animation == Fade && _duration > 0) {
        _currentOpacity = 0;
        _stepsLeft = animationSteps();
        _expandTimer.start(int(_interval));
    }
    apply();
}

void XAOfficePopupWindow::finishShowing()
{
    _currentGeometry = _targetGeometry;
    _currentOpacity = _targetOpacity;
    _stepsLeft = 0;
    apply();
    _expandTimer.stop();
}

void XAOfficePopupWindow::startHiding()
{
    _state = Hiding;
    if (_animation != Fade || _duration == 0) {
        closePopup();
        return;
    }
    // The target geometry is left alone, so the window fades out where it stands.
    _targetOpacity = 0;
    _stepsLeft = animationSteps();
    _collapseTimer.start(int(_interval));
    apply();
}

void XAOfficePopupWindow::animationStep(int stepsLeft)
{
    if (stepsLeft < 1) {
        _currentGeometry = _targetGeometry;
        _currentOpacity = _targetOpacity;
    } else {
        _currentGeometry.setCoords(stepTowards(_currentGeometry.left(), _targetGeometry.left(), stepsLeft),
                                   stepTowards(_currentGeometry.top(), _targetGeometry.top(), stepsLeft),
                                   stepTowards(_currentGeometry.right(), _targetGeometry.right(), stepsLeft),
                                   stepTowards(_currentGeometry.bottom(), _targetGeometry.bottom(), stepsLeft));
        _currentOpacity = stepTowards(_currentOpacity, _targetOpacity, stepsLeft);
    }
    apply();
}

void XAOfficePopupWindow::apply()
{
    setGeometry(_currentGeometry);
    // Under the pointer the window is kept fully opaque, so a running fade must not overwrite
    // that; the stored opacity still advances.
    if (!_hovered)
        setWindowOpacity(_currentOpacity / 255.0);
    update();
}

void XAOfficePopupWindow::expandingTimer()
{
    animationStep(_stepsLeft);
    // Counted down after the step, so the last tick runs with 1 and lands exactly on the target.
    if (--_stepsLeft <= 0)
        _expandTimer.stop();
}

void XAOfficePopupWindow::showDelayTimer()
{
    // The pointer over the pop-up keeps it for another display time.
    if (_hovered)
        return;
    _displayTimer.stop();
    startHiding();
}

void XAOfficePopupWindow::collapsingTimer()
{
    animationStep(_stepsLeft);
    if (--_stepsLeft > 0)
        return;
    _collapseTimer.stop();
    _hovered = false;
    closePopup();
}

// Stops the timers so that no slot runs on a closed window. close() hides it, which emits
// aboutToHide through hideEvent; with WA_DeleteOnClose the deletion is deferred to the event loop,
// so the calling method can still return normally.
void XAOfficePopupWindow::closePopup()
{
    _hovered = false;
    _state = Closed;
    _displayTimer.stop();
    _collapseTimer.stop();
    _expandTimer.stop();
    close();
}

void XAOfficePopupWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ManagerPopup::instance().add(this);
}

void XAOfficePopupWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit aboutToHide();
    ManagerPopup::instance().remove(this);
}

QRect XAOfficePopupWindow::closeGlyphRect() const
{
    // Matches the X that paintEvent draws at width - 14 with its baseline at 20; change both
    // together.
    return QRect(width() - 14, 8, 14, 12);
}

QRect XAOfficePopupWindow::dragStripRect() const
{
    return QRect(0, 0, DragStripWidth, DragStripHeight);
}

void XAOfficePopupWindow::mousePressEvent(QMouseEvent *event)
{
    // Tested before the drag strip, because the two overlap at y 8 to 13. The closing itself waits
    // for the release.
    if (event->button() == Qt::LeftButton && _closable && closeGlyphRect().contains(event->pos())) {
        update();
        return;
    }
    if (_state == Showing)
        finishShowing();
    if (event->button() == Qt::LeftButton && _movable && dragStripRect().contains(event->pos())) {
        _dragging = true;
        _lastCursor = event->globalPos();
        setCursor(Qt::ClosedHandCursor);
    }
}

void XAOfficePopupWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && _closable && closeGlyphRect().contains(event->pos())) {
        closePopup();
        return;
    }
    // A press in the strip sets _dragging even without movement, so a click there is not reported.
    if (event->button() == Qt::LeftButton && !_dragging)
        emit popupClicked(this);
    if (_dragging) {
        _dragging = false;
        _lastCursor = QPoint(-1, -1);
        setCursor(Qt::ArrowCursor);
    }
}

void XAOfficePopupWindow::mouseMoveEvent(QMouseEvent *event)
{
    pointerMoved(event->pos(), event->globalPos());
}

void XAOfficePopupWindow::enterEvent(QEvent *)
{
    // Hovering depends just on whether the point lies inside, so a fixed inside point serves here
    // and an outside one in leaveEvent.
    pointerMoved(QPoint(1, 1), mapToGlobal(QPoint(1, 1)));
}

void XAOfficePopupWindow::leaveEvent(QEvent *)
{
    pointerMoved(QPoint(-1, -1), mapToGlobal(QPoint(-1, -1)));
}

void XAOfficePopupWindow::pointerMoved(const QPoint &localPos, const QPoint &globalPos)
{
    if (_dragging) {
        move(pos() + (globalPos - _lastCursor));
        _lastCursor = globalPos;
        // Both geometries follow the drag, or the next animation step would pull the window back.
        _currentGeometry = _targetGeometry = geometry();
        _anchor = QPoint(geometry().x() + geometry().width(), geometry().y() + geometry().height());
        ManagerPopup::instance().setSharedAnchor(_anchor);
        return;
    }
    const bool inside = rect().contains(localPos);
    if (inside && !_hovered) {
        _hovered = true;
        setWindowOpacity(1.0);
        // A fade-out under the pointer stops for good: the pop-up stays until clicked or closed.
        if (_state == Hiding)
            _collapseTimer.stop();
    } else if (!inside && _hovered) {
        _hovered = false;
        setWindowOpacity(_maxOpacity / 255.0);
    }
}

void XAOfficePopupWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int h = height();
    // The text starts 6 pixels right of the square icon area: at 86 for a height of 80.
    const int x0 = h + 6;
    painter.fillRect(event->rect(), QColor(QStringLiteral("#f1f1f1")));
    painter.setOpacity(1.0);
    painter.setPen(QColor(QStringLiteral("#222222")));
    painter.fillRect(QRect(0, 0, h, h), Qt::white);
    painter.drawPixmap(IconInset, IconInset, _icon.pixmap(PopupIconSize, PopupIconSize, QIcon::Normal, QIcon::Off));

    painter.setFont(popupFont(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), 9));
    painter.drawText(QRect(x0, 8, width() - 20 - x0, 20), Qt::AlignLeft, _title);
    painter.setFont(popupFont(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), 8));
    painter.drawText(QPoint(x0, 40), _subtitle);
    painter.setFont(popupFont(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), 9));
    painter.drawText(QRect(x0, 43, width() - 5 - x0, h - 46), Qt::AlignLeft | Qt::AlignTop, _content);
    if (_closable) {
        painter.setFont(popupFont(QStringLiteral("Open Sans"), QStringLiteral("Thin"), 9));
        painter.drawText(QPoint(width() - 14, 20), QStringLiteral("X"));
    }
}
