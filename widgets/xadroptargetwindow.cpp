/*
 * Runs a small always-on-top tab that opens into three rows while the pointer or a drag is over
 * it. rebuild() reads the stored position, computes the collapsed and expanded geometry and
 * creates the contents; composeAndSetLayout() and slideOut() then switch between the two sizes. A
 * drop is matched to a list by its y position and passed on through newItemDropped(). A click
 * collapses the tab, raises the application window and, on a row, asks for its list with
 * goToProject().
 */
#include "xadroptargetwindow.h"

#include "dragformats.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "widgetslogging.h"
#include "xadropframe.h"
#include "xarotatedlabel.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int TooltipX = 210;
// Leaves time for an enter that follows a leave at once to cancel the collapse.
constexpr int SlideOutMs = 50;
constexpr int TooltipMs = 2000;

const QString OutlookFormats[] = {
    QStringLiteral("RenPrivateSourceFolder"), QStringLiteral("RenPrivateMessages"),
    QStringLiteral("RenPrivateItem"),         QStringLiteral("FileGroupDescriptor"),
    QStringLiteral("FileGroupDescriptorW"),   QStringLiteral("FileContents"),
    QStringLiteral("Object Descriptor")};
using DragFormats::TaskFormat;
using DragFormats::ProjectFormat;
using DragFormats::ContextFormat;
// A browser's drag of a page link, with the page's title beside it.
const QString PublicURLFormat = QStringLiteral("application/x-zanderwick-public-url");
const QString PublicURLNameFormat = QStringLiteral("application/x-zanderwick-public-url-name");
const QString URLNameListFormat = QStringLiteral("application/x-zanderwick-url-name-list");

bool offersAll(const QMimeData *data, const QString *begin, const QString *end)
{
    return std::all_of(begin, end, [data](const QString &format) { return data->hasFormat(format); });
}

// The action a drag gets, Ignore for what the frames do not take.
Qt::DropAction actionFor(const QMimeData *data)
{
    if (!data)
        return Qt::IgnoreAction;
    if (offersAll(data, std::begin(OutlookFormats), std::end(OutlookFormats)))
        return Qt::CopyAction;
    // The order decides for drags that offer several kinds: one with both a task format and URLs
    // is moved as a task, not copied as a link.
    if (data->hasFormat(TaskFormat) || data->hasFormat(ProjectFormat))
        return Qt::MoveAction;
    if (data->hasUrls())
        return Qt::CopyAction;
    if (data->hasFormat(ContextFormat))
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}

// Both edges count, so a frame at y 40 with height 40 spans 40 to 80. A null frame spans nothing.
bool spans(const QWidget *frame, int y)
{
    return frame && y >= frame->y() && y <= frame->y() + frame->height();
}

QIcon frameIcon(const QString &name)
{
    const QString base = QStringLiteral(":/ISB/icons/Icon Set White/") + name;
    QIcon icon(base + QStringLiteral(".png"));
    icon.addFile(base + QStringLiteral("@2x.png"));
    return icon;
}
} // namespace

XADropTargetWindow::XADropTargetWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The style sheet set in rebuild() finds the window by this name.
    setObjectName(QStringLiteral("XADropTargetWindow"));
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    // Shown by its owner once the program has started, not before.
    rebuild();
    connect(&_slideOutTimer, &QTimer::timeout, this, &XADropTargetWindow::slideOut);
    connect(&_tooltipTimer, &QTimer::timeout, this, &XADropTargetWindow::showTooltip);
}

void XADropTargetWindow::setApplicationWindow(QObject *window)
{
    _applicationWindow = window;
}

// rebuild() hides the window, so it has to be shown again here; with the position Hidden it stays
// hidden.
void XADropTargetWindow::reloadSettings()
{
    rebuild();
    if (_position != Hidden) {
        slideOut();
        show();
    }
}

void XADropTargetWindow::rebuild()
{
    if (isVisible())
        hide();
    removeContents();
    _mainLayout = new QHBoxLayout(this);
    _mainLayout->setContentsMargins(0, 0, 0, 0);
    _mainLayout->setSpacing(0);

    // An unknown value shows the tab where it shows by default.
    _position = DropTargetArea::storedPosition();
    // Stops with an empty layout and null frame pointers, which setFramesVisible() and spans()
    // allow for.
    if (_position == Hidden)
        return;

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    _collapsedGeometry = DropTargetArea::area(screen, false);
    _expandedGeometry = DropTargetArea::area(screen, true);
    _collapsedSize = _collapsedGeometry.size();
    _expandedSize = _expandedGeometry.size();

    buildContents();
    setStyleSheet(QStringLiteral("QWidget#XADropTargetWindow { background:black; } QFrame { background:transparent; } "
                                 "QLabel { background: transparent; color: white; font-size: 15px; }"));
    setGeometry(_collapsedGeometry);
}

void XADropTargetWindow::removeContents()
{
    // A widget takes a new layout only once the old one is gone; the
    // layout's columns go with it.
    delete _label;
    delete _inboxFrame;
    delete _reviewTodayFrame;
    delete _reviewTomorrowFrame;
    delete _mainLayout;
    // Cleared because rebuild() may stop before new widgets are made, and the next call would
    // otherwise delete the old ones twice.
    _label = nullptr;
    _inboxFrame = _reviewTodayFrame = _reviewTomorrowFrame = nullptr;
    _mainLayout = nullptr;
}

// Label and frames are created without a parent. They become children of the window when their
// columns join _mainLayout, which is already installed on it; that also makes a frame's y() a
// window coordinate, as targetUIDAt() needs.
void XADropTargetWindow::buildContents()
{
    _label = new XARotatedLabel;
    _label->setText(QStringLiteral("Quorvane:Me"));
    // rebuild() has already returned for Hidden, so whatever is not Left gets the mirrored
    // arrangement, here and below.
    _label->setAngle(_position == Left ? 90 : 270);
    connect(_label, &XARotatedLabel::activated, this, &XADropTargetWindow::activateApp);

    auto *frameRow = new QHBoxLayout;
    auto *labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->setSpacing(0);
    labelColumn->addWidget(_label);
    auto *frameColumn = new QVBoxLayout;

    _inboxFrame = new XADropFrame(tr("Inbox"), frameIcon(QStringLiteral("isbInboxWhite")));
    connect(_inboxFrame, &XADropFrame::activated, this, &XADropTargetWindow::activateInbox);
    _reviewTodayFrame = new XADropFrame(tr("Review Today"), frameIcon(QStringLiteral("isbReviewNextStepsWhite")));
    connect(_reviewTodayFrame, &XADropFrame::activated, this, &XADropTargetWindow::activateReviewToday);
    _reviewTomorrowFrame = new XADropFrame(tr("Review Tomorrow"), frameIcon(QStringLiteral("isbReviewNextStepsWhite")));
    connect(_reviewTomorrowFrame, &XADropFrame::activated, this, &XADropTargetWindow::activateReviewTomorrow);
    for (XADropFrame *frame : {_inboxFrame, _reviewTodayFrame, _reviewTomorrowFrame})
        frameColumn->addWidget(frame);
    frameRow->addLayout(frameColumn);

    // The tab sits at the inner edge, towards the middle of the screen.
    if (_position == Left) {
        _mainLayout->addLayout(frameRow);
        _mainLayout->addLayout(labelColumn);
    } else {
        _mainLayout->addLayout(labelColumn);
        _mainLayout->addLayout(frameRow);
    }
}

void XADropTargetWindow::setFramesVisible(bool visible)
{
    for (XADropFrame *frame : {_inboxFrame, _reviewTodayFrame, _reviewTomorrowFrame}) {
        if (frame)
            frame->setVisible(visible);
    }
}

// Opening takes effect at once and cancels a pending collapse; closing just starts the timer that
// calls slideOut().
void XADropTargetWindow::composeAndSetLayout(bool expanded)
{
    if (expanded) {
        _slideOutTimer.stop();
        // The fixed size goes first: setGeometry() is bounded by the size limits, and those of the
        // collapsed tab would keep the window small.
        setFixedSize(_expandedSize);
        setGeometry(_expandedGeometry);
        setFramesVisible(true);
    } else {
        _tooltipTimer.stop();
        QToolTip::hideText();
        _slideOutTimer.start(SlideOutMs);
    }
}

void XADropTargetWindow::slideOut()
{
    _slideOutTimer.stop();
    // Rows are hidden before the window shrinks, the reverse of opening, so they are not squeezed
    // into the narrow tab.
    setFramesVisible(false);
    setFixedSize(_collapsedSize);
    setGeometry(_collapsedGeometry);
}

// Hides QWidget::show(), which is not virtual: a call through a QWidget pointer would skip the
// Hidden check and the collapsed start.
void XADropTargetWindow::show()
{
    if (_position == Hidden)
        return;
    setFramesVisible(false);
    QWidget::show();
    setFixedSize(_collapsedSize);
    setGeometry(_collapsedGeometry);
}

void XADropTargetWindow::showTooltip()
{
    QToolTip::showText(QPoint(scaledPixels(TooltipX), 0),
                       tr("- Drop any URL from your web browser to add it as task</nobr><br><nobr>- Drop any file to "
                          "add it as task</nobr><br><nobr>- Click to open Quorvane</nobr>"),
                       this);
}

void XADropTargetWindow::enterEvent(QEvent *)
{
    composeAndSetLayout(true);
    _tooltipTimer.start(TooltipMs);
}

void XADropTargetWindow::leaveEvent(QEvent *)
{
    composeAndSetLayout(false);
}

void XADropTargetWindow::dragEnterEvent(QDragEnterEvent *event)
{
    QWidget::dragEnterEvent(event);
    checkEvent(event);
    composeAndSetLayout(true);
}

void XADropTargetWindow::dragMoveEvent(QDragMoveEvent *event)
{
    QWidget::dragMoveEvent(event);
    checkEvent(event);
}

void XADropTargetWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    composeAndSetLayout(false);
}

void XADropTargetWindow::checkEvent(QDropEvent *event)
{
    const Qt::DropAction action = actionFor(event->mimeData());
    // Set before accept(), which keeps the chosen action; acceptProposedAction() would put the
    // source's proposal back.
    event->setDropAction(action);
    if (action == Qt::IgnoreAction)
        event->ignore();
    else
        event->accept();
}

// The inbox is the fallback for the tab label and any gaps. With Review Today at 40 to 80 and
// Review Tomorrow at 80 to 120, y 10 gives the inbox, 60 today and 80 tomorrow.
QString XADropTargetWindow::targetUIDAt(int y) const
{
    // Only y counts, and the later frame wins on a shared edge.
    QString target = ReservedUID::Inbox;
    if (spans(_reviewTodayFrame, y))
        target = ReservedUID::ReviewToday;
    if (spans(_reviewTomorrowFrame, y))
        target = ReservedUID::ReviewTomorrow;
    return target;
}

void XADropTargetWindow::dropEvent(QDropEvent *event)
{
    const QString target = targetUIDAt(event->pos().y());
    const QMimeData *data = event->mimeData();
    qCDebug(lcWidgets) << "drop on the desktop drop target for" << target;
    // A browser link is repackaged so that receivers find the page title as plain text next to the
    // URLs.
    if (data && data->hasFormat(PublicURLFormat)) {
        QMimeData replacementData;
        replacementData.setData(URLNameListFormat, data->data(URLNameListFormat));
        replacementData.setText(QString::fromUtf8(data->data(PublicURLNameFormat)));
        replacementData.setUrls(data->urls());
        // Event and data live on the stack, so receivers must finish with them during the emit; a
        // queued connection would get a dangling pointer. The position is fixed at (0, 0), so only
        // the second argument tells the list.
        QDropEvent replacement(QPointF(0, 0), Qt::LinkAction, &replacementData, Qt::LeftButton, Qt::NoModifier,
                               QEvent::Drop);
        emit newItemDropped(&replacement, target);
    } else {
        emit newItemDropped(event, target);
    }
    composeAndSetLayout(false);
}

void XADropTargetWindow::activateApp()
{
    slideOut();
    bringAppToFront();
}

void XADropTargetWindow::activateList(const QString &uid)
{
    slideOut();
    bringAppToFront();
    emit goToProject(uid);
}

void XADropTargetWindow::activateInbox()
{
    activateList(ReservedUID::Inbox);
}

void XADropTargetWindow::activateReviewToday()
{
    activateList(ReservedUID::ReviewToday);
}

void XADropTargetWindow::activateReviewTomorrow()
{
    activateList(ReservedUID::ReviewTomorrow);
}

void XADropTargetWindow::bringAppToFront()
{
    if (!_applicationWindow)
        return;
    // Called by name, so the window need only be a QObject with these slots, as QWindow has; a
    // name it lacks gives a runtime warning and the others still run.
    for (const char *method : {"show", "raise", "requestActivate"})
        QMetaObject::invokeMethod(_applicationWindow, method);
}
