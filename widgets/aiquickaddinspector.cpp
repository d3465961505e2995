/*
 * Runs the quick add window: a QML form for typing a new task or a list of tasks, with pop-overs
 * for its dates and contexts. showForProject sets the target project and shows the window; the
 * form then calls back into this object, known to it as QtHandler. Dates picked in the calendar
 * are kept in members until the task is sent, while contexts are stored under a placeholder uid,
 * as the task has no row yet. The finished entry leaves through quickAddTask or quickAddList, and
 * the form is told to clear itself.
 */
#include "aiquickaddinspector.h"

#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "contextmodel.h"
#include "dialogpresenter.h"
#include "itemname.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "scenefonts.h"
#include "taskvalues.h"
#include "typedname.h"
#include "widgetslogging.h"
#include "xahelper.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSqlDatabase>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {
constexpr int ShowDelayMs = 50;
// The form, in pixels at scale 1: where the window first appears and its size.
constexpr int InitialX = 20;
constexpr int InitialY = 80;
constexpr int FormWidth = 480;
constexpr int FormHeight = 240;
// The window header above the form's input area (title band, tab row, line),
// in pixels at scale 1: tool tips and pop-overs are placed below it.
constexpr int HeaderHeight = 42;
// The date and context buttons: pop-overs centre on the button's middle and
// leave its height free.
constexpr int ButtonCentre = 13;
// Unscaled gap below the button's top edge: a date pop-over for a button at y = 200 starts at y =
// 224.
constexpr int ButtonHeight = 24;
constexpr int ContextGapAttached = 74;
// Equals HeaderHeight plus ButtonHeight, 42 + 24 = 66; the attached form adds 8 more.
constexpr int ContextGapPlain = 66;

using TaskValues::ReviewField;
const QString StartField = QStringLiteral("start_dt");
const QString DueField = QStringLiteral("end_dt");
constexpr int ReviewTab = 0;
constexpr int StartTab = 1;
constexpr int DueTab = 2;

// On X11 a tool-tip window is override-redirect and never gets the keyboard,
// so elsewhere the window is a frameless tool window that stays on top.
Qt::WindowFlags quickAddWindowFlags()
{
#ifdef Q_OS_WIN
    return Qt::ToolTip;
#else
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
#endif
}

// Hides the other pop-over; a second click on an open one hides it and
// answers false. Typed: the pop-overs' own show and hide free the keyboard.
template<typename PopOver, typename Other>
bool makeRoomFor(PopOver *popOver, Other *other)
{
    // Runs before the check on the pop-over itself, so at most one of the two is left open on
    // either path.
    if (other->isVisible())
        other->hide();
    if (!popOver->isVisible())
        return true;
    popOver->hide();
    return false;
}

// Centres the pop-over under the button at that screen point, or above it
// when the screen's free area ends first, inside that area, and shows it.
template<typename PopOver>
void showPopOverAt(PopOver *popOver, const QPoint &button, int aboveShift, int belowGap)
{
    const QSize size = popOver->popOverSize();
    // For a button at x = 300 and a pop-over 200 wide, left is 300 - 100 + 13 = 213, which puts
    // the middle at 313.
    const int left = button.x() - size.width() / 2 + ButtonCentre;
    // The first rectangle is the place below the button, the second the one above it. With button
    // y = 200, height 150 and no shift, the second starts at y = 50 and ends where the button
    // begins.
    popOver->setPlacement(PickerPlacement::fit(QRect(QPoint(left, button.y() + belowGap), size),
                                               QRect(QPoint(left, button.y() - size.height() + aboveShift), size),
                                               PickerPlacement::availableAreaAt(button)));
    popOver->show();
    popOver->raise();
}

QString summaryPart(const QString &dts)
{
    // The dash keeps the place of a missing date, so the three parts of the summary can still be
    // told apart.
    return dts.isEmpty() ? QStringLiteral("-") : XAHelper::localeStringFromSQLString(dts, false, false);
}
} // namespace

AIQuickAddInspector::AIQuickAddInspector(QObject *globalsHandler, QWindow *parent)
    : QQuickView(parent)
    , _globalsHandler(globalsHandler)
{
    // Set before create(), because Qt's Windows platform reads this property while it makes the
    // native window.
    setProperty("_q_windowsDropShadow", true);
    create();
    connect(this, &QWindow::activeChanged, this, &AIQuickAddInspector::windowActivationChanged);

    _datePopOver = std::make_unique<AICalendarInspector>(globalsHandler);
    connect(_datePopOver.get(), &AICalendarInspector::dateChanged, this, &AIQuickAddInspector::dateChanged);
    // Links left over from an entry of an earlier run.
    removeQuickAddTemps(false);
    _contextPopOver = std::make_unique<AIContextInspector>(globalsHandler);
    connect(_contextPopOver.get(), &AIContextInspector::itemCountForContextUIDChanged, this,
            &AIQuickAddInspector::setItemCountForContextUIDChanged);

    // Comes after both pop-overs exist, since the form can call this object as soon as it loads
    // and the picker methods use them without a null check.
    createPropertiesView();

    const double s = pixelScaleFactor();
    setGeometry(int(InitialX * s), int(InitialY * s), int(FormWidth * s), int(FormHeight * s));
}

AIQuickAddInspector::~AIQuickAddInspector() = default;

void AIQuickAddInspector::createPropertiesView()
{
    _loading = true;
    setResizeMode(QQuickView::SizeRootObjectToView);

    // The context values are set before setSource so that the form's bindings find each name when
    // they are first evaluated. Later changes go through the same names, for instance qtItemDTSHR
    // from dateChanged.
    setContextValue("XAGlobalsHandler", QVariant::fromValue(_globalsHandler));
    setContextValue("QtHandler", QVariant::fromValue<QObject *>(this));
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("contextModel", QString());
    setContextValue("qtInputTitle", tr("Quick Add Window"));
    setContextValue("qtWindowGotFocus", QStringLiteral("0"));
    setContextValue("qtPlatformID", QStringLiteral("WIN"));
    setContextValue("qtItemType", QStringLiteral("T"));
    setContextValue("qtItemUID", QString());
    setContextValue("qtItemTitle", QString());
    setContextValue("qtItemDTSHR", QString());
    setContextValue("qtItemContextHR", QString());

    setFlags(quickAddWindowFlags());
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setClearBeforeRendering(true);
    setColor(Qt::transparent);

    setSource(QUrl(QStringLiteral("qrc:/QMLUI/AIQuickAddInspector.qml")));
    // A load error is only logged. The window then has no root object, which callForm,
    // setFormProperty and rootObjectWidth allow for.
    if (!errors().isEmpty())
        qCWarning(lcWidgets) << "++++++++++++" << errors().constFirst().toString();
    _loading = false;
}

void AIQuickAddInspector::setContextValue(const char *name, const QVariant &value)
{
    rootContext()->setContextProperty(QString::fromLatin1(name), value);
}

// Calls a function of the QML form. Functions written in QML take and return QVariant, so the
// arguments are passed as such, and their number must match the function's. At most two are passed
// on; further ones are dropped. The result is not used.
void AIQuickAddInspector::callForm(const char *function, const QVariantList &arguments)
{
    QQuickItem *form = rootObject();
    if (!form)
        return;
    QVariant result;
    switch (arguments.size()) {
    case 0:
        QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arguments.at(0)));
        break;
    default:
        QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arguments.at(0)),
                                  Q_ARG(QVariant, arguments.at(1)));
        break;
    }
}

void AIQuickAddInspector::setFormProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *form = rootObject())
        form->setProperty(name, value);
}

void AIQuickAddInspector::setModel(ActionModel *model)
{
    _taskModel = model;
}

void AIQuickAddInspector::setReturnFocusWidget(QWidget *widget)
{
    _returnWidget = widget;
}

void AIQuickAddInspector::showForProject(const QString &projectuid, bool activate, int x, int y, bool asPopover)
{
    _asPopover = asPopover;
    // While this is set, dateChanged ignores what the calendar reports, so a date signal sent
    // during the switch does not alter the entry.
    _loading = true;
    emit loadItemStarting();
    // The form names where the task is stored: a list that keeps no tasks of
    // its own (the Trash, a review list) hands them to the Inbox.
    if (_taskModel)
        callForm("setProjectTitle",
                 {_taskModel->getProjectNameForProjectUID(ReservedUID::homeOfNewTasks(projectuid), true)});
    // The uid is kept as given and goes out with the signals; the home list is used for the title
    // only.
    _projectUID = projectuid;
    _loading = false;

    // An x of 0 leaves the window where it is. Otherwise x is the wanted middle: 600 with a width
    // of 480 puts the left edge at 360.
    if (x != 0)
        setPosition(x - width() / 2, y);
    // A pop-over is shown in any case and returns here, so activate counts only for the plain
    // window. With both false the window is prepared but not shown.
    if (asPopover) {
        setFormProperty("pickerShowHandle", true);
        setFormProperty("pickerDirection", 1);
        QTimer::singleShot(ShowDelayMs, this, &AIQuickAddInspector::_show);
        return;
    }
    if (activate) {
        // This is the delayed show() of this class, so the window appears ShowDelayMs later, after
        // the calls below have run.
        show();
        raise();
        requestActivate();
        callForm("activateInputFocus");
    }
}

void AIQuickAddInspector::show()
{
    QTimer::singleShot(ShowDelayMs, this, &AIQuickAddInspector::_show);
}

void AIQuickAddInspector::_show()
{
    update();
    // Names the base class because show() of this class would only start the timer again.
    QQuickView::show();
    // The activation asked for before the window was mapped may have come
    // too early; typing needs it.
    requestActivate();
}

void AIQuickAddInspector::hide()
{
    // The pickers are windows of their own, so they are closed explicitly and don't stay behind on
    // the screen.
    closeAllPicker();
    QQuickView::hide();
    writeSettings();
    if (_returnWidget)
        _returnWidget->window()->activateWindow();
}

void AIQuickAddInspector::writeSettings()
{
    qCDebug(lcWidgets) << "quick add geometry" << geometry();
}

void AIQuickAddInspector::windowActivationChanged()
{
    if (isActive()) {
        setContextValue("qtWindowGotFocus", QStringLiteral("1"));
        return;
    }
    setContextValue("qtWindowGotFocus", QStringLiteral("0"));
    // The pop-over goes when the user turns to another window, but not to
    // one of its own pickers.
    if (_asPopover && !_datePopOver->isActive() && !_contextPopOver->isActive())
        hide();
}

void AIQuickAddInspector::displayDatePickerAt(const QString &field, int x, int y)
{
    if (!makeRoomFor(_datePopOver.get(), _contextPopOver.get()))
        return;
    // The invalid index stands for a task without a row; the calendar gets the three dates held
    // here instead, so reopening it shows earlier picks.
    _datePopOver->setSelectedDates(QModelIndex(), _reviewDate, _startDate, _dueDate, true);
    if (field == ReviewField)
        _datePopOver->selectTab(ReviewTab);
    else if (field == StartField)
        _datePopOver->selectTab(StartTab);
    else if (field == DueField)
        _datePopOver->selectTab(DueTab);
    // The form gives x and y relative to the window, and adding position() turns them into screen
    // coordinates.
    showPopOverAt(_datePopOver.get(), position() + QPoint(x, y), 0, ButtonHeight);
}

void AIQuickAddInspector::displayContextPickerAt(const QString &, int x, int y, bool attachedToPopover)
{
    if (!makeRoomFor(_contextPopOver.get(), _datePopOver.get()))
        return;
    // The task has no row yet: its plain contexts are the placeholder's.
    _contextPopOver->setSelectedTaskForContextType(QModelIndex(), ContextModel::QuickAddPlaceholderUID, QString());
    // With the HeaderHeight shift, a pop-over placed above ends 42 pixels below the given y, not
    // at it.
    showPopOverAt(_contextPopOver.get(), position() + QPoint(x, y), HeaderHeight,
                  attachedToPopover ? ContextGapAttached : ContextGapPlain);
    _contextPopOver->setFocus();
}

void AIQuickAddInspector::closeAllPicker()
{
    if (_datePopOver->isVisible())
        _datePopOver->hide();
    if (_contextPopOver->isVisible())
        _contextPopOver->hide();
}

void AIQuickAddInspector::dateChanged(const QString &field, const QString &sqldts, bool)
{
    if (_loading)
        return;
    // A field name other than these three changes no date, but the summary is still rebuilt.
    if (field == ReviewField)
        _reviewDate = sqldts;
    else if (field == StartField)
        _startDate = sqldts;
    else if (field == DueField)
        _dueDate = sqldts;
    // With no date at all the summary is empty rather than three dashes. With only a due date it
    // reads "- / - / " followed by that date.
    if (_reviewDate.isEmpty() && _startDate.isEmpty() && _dueDate.isEmpty()) {
        setContextValue("qtItemDTSHR", QString());
        return;
    }
    setContextValue("qtItemDTSHR", summaryPart(_reviewDate) + QLatin1String(" / ") + summaryPart(_startDate)
                                       + QLatin1String(" / ") + summaryPart(_dueDate));
}

void AIQuickAddInspector::quickAddTaskRequested(const QString &typed, const QString &comment)
{
    // Blank titles are caught first so that the user gets this dialog; the typed note and dates
    // stay as they are.
    if (ItemName::clean(typed).verdict() == ItemName::Verdict::Blank) {
        const int result = DialogPresenter::current()->execDialog(
            tr("Empty Task Title"), tr("Empty Task Title"),
            tr("Please enter a task title. Quick Add will not create tasks with empty titles."), QString(), QString(),
            QString(), tr("Close"));
        qCDebug(lcWidgets) << "DIALOG RETURN VALUE: " << result;
        return;
    }
    const QString title = TypedName::take(typed, TypedName::Use::NewEntry);
    // An empty result ends the request before the signal and before the form is cleared, so the
    // input is still there to correct.
    if (title.isEmpty())
        return;
    // The note editor always holds a rich-text document: one without any text is no note.
    const bool hasNote = !QTextDocumentFragment::fromHtml(comment).toPlainText().trimmed().isEmpty();
    // Dates that were not picked go out as empty strings. A comment such as "<p> </p>" has no
    // visible text and goes out as an empty note.
    emit quickAddTask(_projectUID, title, hasNote ? comment : QString(), _reviewDate, _startDate, _dueDate);
    callForm("doOp", {QStringLiteral("clear"), QString()});
}

void AIQuickAddInspector::quickAddRequested(const QString &text)
{
    emit quickAddList(_projectUID, text);
    callForm("doOp", {QStringLiteral("clear"), QString()});
}

void AIQuickAddInspector::removeQuickAddTemps(bool reloadContextUI)
{
    // A temporary model on the MASTER connection does the clean-up, so this also works before a
    // task model is set.
    ContextModel(QSqlDatabase::database(QStringLiteral("MASTER")), ContextModel::QuickAddPlaceholderUID, QString())
        .removeQuickAddTemps();
    if (reloadContextUI)
        setItemCountForContextUIDChanged(ContextModel::QuickAddPlaceholderUID);
}

void AIQuickAddInspector::setItemCountForContextUIDChanged(const QString &)
{
    // The uid in the signal is not used: the summary is read for the placeholder whichever context
    // changed. Without a task model the old summary stays.
    if (!_taskModel || !rootContext())
        return;
    setContextValue("qtItemContextHR",
                    _taskModel->getContextsForUID(ContextModel::QuickAddPlaceholderUID, QString()));
}

void AIQuickAddInspector::reviewDataChanged()
{
    qCDebug(lcWidgets) << "void AIQuickAddInspector::reviewDataChanged()";
}

void AIQuickAddInspector::startMoveTrigger(int x, int y)
{
    // Must run at the start of a drag, since moveTrigger measures from this point.
    _moveStartMouse = QPoint(x, y);
    _moveStartWindow = position();
}

void AIQuickAddInspector::moveTrigger(int x, int y)
{
    // The distance is taken from the point of the press: pressed at (100, 10) and now at (105,
    // 12), the window moves by (5, 2).
    const QPoint delta = QPoint(x, y) - _moveStartMouse;
    if (delta.isNull())
        return;
    // The pop-overs were placed for the old window position and don't move along, so they are
    // closed. The check above keeps them open when the mouse has not moved.
    closeAllPicker();
    setPosition(position() + delta);
}

void AIQuickAddInspector::showToolTip(const QString &text, int x, int y)
{
    QPoint point = mapToGlobal(QPoint(x, y));
    // The header offset is given at scale 1, so it is scaled here: at 1.5 the 42 pixels become 63.
    point.ry() += int(HeaderHeight * pixelScaleFactor());
    QToolTip::showText(point, text);
}

void AIQuickAddInspector::hideToolTip()
{
    QToolTip::hideText();
}

QFont AIQuickAddInspector::lightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

int AIQuickAddInspector::rootObjectWidth() const
{
    QQuickItem *form = rootObject();
    return form ? form->property("width").toInt() : 0;
}

int AIQuickAddInspector::pickerButtonRadius() const
{
    return 0;
}
