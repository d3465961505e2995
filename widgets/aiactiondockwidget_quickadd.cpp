// Tasks from the quick-add window: one task with its fields, or a list of
// titles, one task per line.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "contextmodel.h"
#include "dialogpresenter.h"
#include "itemname.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "taskaddtransaction.h"
#include "taskvalues.h"
#include "widgetslogging.h"
#include "xahelper.h"

namespace {
using TaskValues::DurationField;
// The plain context links, as opposed to the responsibility roles.
const QString PlainLink;
using TaskValues::HighPriority;

// The pop-over reports dates in local time with their offset; stored dates
// are UTC texts, which the list queries compare as text.
QString storedDateText(const QString &given)
{
    if (given.isEmpty())
        return given;
    const QString stored = XAHelper::sqlStringFromDateTime(XAHelper::dateTimeFromSQLString(given));
    if (stored.isEmpty())
        qCWarning(lcWidgets) << "quick add: a date that cannot be read is left out";
    return stored;
}

// The field a review list gives every task of a quick list.
struct ListDefault
{
    QString field;
    QVariant value;
};

ListDefault defaultOfList(const QString &listUID, const QString &duration)
{
    if (listUID == ReservedUID::ReviewDuration && !duration.isEmpty())
        return {DurationField, duration};
    if (listUID == ReservedUID::ReviewFlagged)
        return {QStringLiteral("flagged"), 1};
    if (listUID == ReservedUID::ReviewPriority)
        return {QStringLiteral("priority"), HighPriority};
    return {};
}

// Where a task added to a list is stored: a project keeps it; a review list,
// the trash, the completed list or a context is no home for it, so the Inbox
// takes the task, and a context list links it to its context.
struct ListTarget
{
    QString project;
    QString context;
};

// A line named by its number and its start, and why it is no task's name.
QString refusedLineText(int line, const ItemName &name)
{
    constexpr int ShownStart = 40;
    const QString start = name.text().left(ShownStart);
    return AIActionDockWidget::tr("Line %1 (\"%2%3\"): %4")
        .arg(line)
        .arg(start, name.text().size() > ShownStart ? QStringLiteral("…") : QString(), name.refusalText());
}

ListTarget targetOfList(const ActionModel *model, const QString &listUID)
{
    if (!ReservedUID::takesNoNewTasks(listUID) && model->loadflag() == ActionModel::LoadByContextUID
        && listUID == model->selectedProjectUID())
        return {ReservedUID::Inbox, listUID};
    return {ReservedUID::homeOfNewTasks(listUID), QString()};
}
} // namespace

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                                            const QString &review_dts, const QString &start_dts,
                                            const QString &end_dts)
{
    ActionModel *model = actionModel();
    if (!model)
        return QString();
    const ListTarget target = targetOfList(model, projectuid);
    const QString duration = projectuid == ReservedUID::ReviewDuration ? dropDurationForCurrentView() : QString();
    TaskAddTransaction add(model);
    const QString uid = model->appendRowToCollection(target.project, title, QString(), storedDateText(review_dts),
                                                     storedDateText(start_dts), storedDateText(end_dts), comment,
                                                     QString());
    bool written = true;
    if (!uid.isEmpty()) {
        written = target.context.isEmpty() || model->assignContextToUID(target.context, uid, PlainLink);
        model->copyContextsFromUIDToUID(ContextModel::QuickAddPlaceholderUID, uid, PlainLink);
        written = written && (duration.isEmpty() || model->storeValueForUID(uid, DurationField, duration));
    }
    if (!add.finish(uid, written))
        return QString();
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), ReservedUID::Inbox);
    emit deactivateFirstRun();
    // The reload replaced the model.
    for (const QString &context : actionModel()->getContextUIDListForUID(uid, PlainLink))
        emit itemCountForContextUIDChanged(context);
    return uid;
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &text)
{
    ActionModel *model = actionModel();
    if (!model || text.isEmpty())
        return;
    const ListTarget target = targetOfList(model, projectuid);
    // Asked once for the whole list, before its first task.
    if (!model->acceptsNewTaskIn(target.project))
        return;
    const QString review = projectuid == ReservedUID::ReviewNextSteps
        ? XAHelper::sqlStringFromDateTime(dropDateForCurrentView())
        : QString();
    // The list default of each new task; the shown list reloads once at the end.
    const ListDefault listDefault = defaultOfList(projectuid, dropDurationForCurrentView());
    // The lines that make names are stored together, or none of them; a
    // line that cannot be a name is left out and named.
    ScopedTransaction transaction(model->database());
    bool stored = true;
    QStringList refused;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int at = 0; at < lines.size(); ++at) {
        const ItemName title = ItemName::clean(lines.at(at));
        if (title.verdict() == ItemName::Verdict::Blank)
            continue;
        if (!title.isUsable()) {
            refused << refusedLineText(at + 1, title);
            continue;
        }
        const QString uid = model->appendRowToCollection(target.project, title.text(), QString(), review, QString(),
                                                         QString(), QString(), QString());
        stored = !uid.isEmpty()
            && (listDefault.field.isEmpty() || model->storeValueForUID(uid, listDefault.field, listDefault.value))
            && (target.context.isEmpty() || model->assignContextToUID(target.context, uid, PlainLink));
        if (!stored)
            break;
    }
    if (!stored || !transaction.commit()) {
        DialogPresenter::current()->showMessage(tr("Quick Add"), tr("The tasks could not be stored."), tr("OK"));
        return;
    }
    if (!refused.isEmpty())
        DialogPresenter::current()->showMessage(
            tr("Quick Add"),
            tr("The other lines are added as tasks; %n line(s) could not be:\n%1", "", refused.size())
                .arg(refused.join(QLatin1Char('\n'))),
            tr("OK"));
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), ReservedUID::Inbox);
    if (!target.context.isEmpty())
        emit itemCountForContextUIDChanged(target.context);
    emit deactivateFirstRun();
}
