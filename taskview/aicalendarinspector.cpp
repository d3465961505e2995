/*
 * Feeds three stored dates of a task or project into a QML form and reports each pick as a signal
 * naming the column. Both setters store the dates and the owner, then go through presetForm, which
 * fills the context properties before it tells the form they are complete. One table ties each tab
 * to its property, form function and column, and _forTask, set by the last setter, decides how
 * later picks are reported.
 */
#include "aicalendarinspector.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QQuickItem>

namespace {
// The three dates in tab order: the form's tab, its context property, its
// form function and the column the pick is reported for.
struct DateTab
{
    const char *contextProperty;
    const char *formFunction;
    const char *field;
};

// The row order is the tab number: the three constants below and the dates array in presetForm
// rely on it.
const DateTab DateTabs[] = {
    {"qtSqlDTS1", "selectNextReviewDate", "review_dt"},
    {"qtSqlDTS2", "selectStartDate", "start_dt"},
    {"qtSqlDTS3", "selectDueDate", "end_dt"},
};
constexpr int ReviewTab = 0;
constexpr int StartTab = 1;
constexpr int DueTab = 2;
constexpr int TabCount = int(sizeof(DateTabs) / sizeof(DateTabs[0]));
} // namespace

AICalendarInspector::AICalendarInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AICalendarPicker.qml"), false);
    setShowHandle(false);
}

void AICalendarInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtWindowGotFocus", 0);
    for (const DateTab &tab : DateTabs)
        setContextValue(tab.contextProperty, QString());
}

void AICalendarInspector::setSelectedDates(const QModelIndex &index, const QString &dts1, const QString &dts2,
                                           const QString &dts3, bool forceReload)
{
    // The same task shown again keeps the tab the user left it on.
    const QString uid =
        index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data().toString() : QString();
    // Compared before _taskUID is overwritten. An empty uid never counts as the same task, so two
    // rowless tasks in a row each start on the first tab.
    const bool sameTask = !uid.isEmpty() && !forceReload && uid == _taskUID;
    _forTask = true;
    _projectUID.clear();
    _reviewDate = dts1;
    _startDate = dts2;
    _dueDate = dts3;
    _taskUID = uid;
    presetForm(!sameTask);
}

void AICalendarInspector::setSelectedProjectDates(const QString &uid, const QString &dts1, const QString &dts2,
                                                  const QString &dts3, bool forceReload)
{
    _forTask = false;
    _projectUID = uid;
    _reviewDate = dts1;
    _startDate = dts2;
    _dueDate = dts3;
    // Cleared so that a task shown after a project counts as a new one, even if it was the last
    // task before.
    _taskUID.clear();
    presetForm(forceReload);
}

void AICalendarInspector::presetForm(bool backToFirstTab)
{
    qCDebug(lcTaskView) << "date pop-over preset" << _reviewDate << "/" << _startDate << "/" << _dueDate;
    // Passing through "-" first makes each date arrive as a changed value, even when it equals the
    // one shown before.
    for (const DateTab &tab : DateTabs)
        setContextValue(tab.contextProperty, QStringLiteral("-"));
    setContextValue("qtWindowGotFocus", 0);
    // The form works in local time without an offset.
    const QString dates[TabCount] = {_reviewDate, _startDate, _dueDate};
    for (int tab = 0; tab < TabCount; ++tab)
        setContextValue(DateTabs[tab].contextProperty, XAHelper::localDateTimeStringFromSQLString(dates[tab]));
    // Called only after all three properties are set; the tab is chosen last, on a form that has
    // its values.
    callForm("onPresetValuesCompleted");
    if (backToFirstTab)
        callForm(DateTabs[ReviewTab].formFunction);
}

void AICalendarInspector::selectTab(int tab)
{
    // With three rows, 0 to 2 pass; -1 or 3 is ignored.
    if (tab < 0 || tab >= TabCount)
        return;
    callForm(DateTabs[tab].formFunction);
}

int AICalendarInspector::selectedTab() const
{
    QQuickItem *form = rootObject();
    return form ? form->property("selectedTab").toInt() : -1;
}

void AICalendarInspector::dateSelected(const QString &sqldts)
{
    // The last argument is true for a project. A review date picked for a task leaves as
    // "review_dt", the text unchanged, and false.
    emit dateChanged(QString::fromLatin1(DateTabs[ReviewTab].field), sqldts, !_forTask);
}

void AICalendarInspector::startDateSelected(const QString &sqldts)
{
    emit dateChanged(QString::fromLatin1(DateTabs[StartTab].field), sqldts, !_forTask);
}

void AICalendarInspector::dueDateSelected(const QString &sqldts)
{
    emit dateChanged(QString::fromLatin1(DateTabs[DueTab].field), sqldts, !_forTask);
}
