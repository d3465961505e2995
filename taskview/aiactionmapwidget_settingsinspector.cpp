// The project and context settings inspectors: their values, the pills of a
// project's participants and defaults, and the edits written from them.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "contextfieldvalues.h"
#include "dialogpresenter.h"
#include "notepreview.h"
#include "taskviewlogging.h"
#include "typedname.h"
#include "xahelper.h"

#include <QQuickItem>
#include <QTimer>

namespace {
// Object names handed to sceneItem(). The inspectors live in the scene, so a lookup can come back
// null, and both reload methods then leave without touching a value.
const QString ProjectInspector = QStringLiteral("mapExtPSInspectorDetails");
const QString ContextInspector = QStringLiteral("mapExtCSInspectorDetails");

// The container scene's answer to which settings inspector shows.
enum SettingsOverlay { NoOverlay = 0, ProjectOverlay = 1, ContextOverlay = 2 };

// The pill rows of the project inspector, filled in this order.
struct ProjectPillRow
{
    // Object name of the scene item that takes the pills of this row.
    const char *container;
    // Role letter handed to reloadContextsForNode. It is empty for the plain context link, the
    // same convention that removeContextForTypeFromProject uses for a pill's type.
    const char *type;
    // Inspector property that receives the count of the row. The scene has to declare it:
    // setProperty on an undeclared name makes a dynamic property that no QML binding sees.
    const char *countProperty;
};
// loadRACIForProjectSettings walks this table from top to bottom, so a further pill row needs an
// entry here and no other change in that loop.
constexpr ProjectPillRow ProjectPillRows[] = {
    {"extProjectInspectorRACI_O_PillRect", "O", "raci_O_PillCount"},
    {"extProjectInspectorRACI_B_PillRect", "B", "raci_B_PillCount"},
    {"extProjectInspectorRACI_P_PillRect", "P", "raci_P_PillCount"},
    {"extProjectInspectorRACI_T_PillRect", "T", "raci_T_PillCount"},
    {"extInspectorDefaultsContextPillRect", "", "defaultsContextPillCount"},
    {"extProjectInspectorDefaultsRACI_R_PillRect", "R", "defaults_raci_R_PillCount"},
    {"extProjectInspectorDefaultsRACI_A_PillRect", "A", "defaults_raci_A_PillCount"},
    {"extProjectInspectorDefaultsRACI_C_PillRect", "C", "defaults_raci_C_PillCount"},
    {"extProjectInspectorDefaultsRACI_I_PillRect", "I", "defaults_raci_I_PillCount"},
};

// The address and place columns of a context the inspector edits one by one,
// with the inspector property that shows each. No other column is written
// from the scene.
struct ContextField
{
    // Not derivable from the column by a prefix: context_latitude shows location_latitude, while
    // context_location_name shows location_name.
    const char *property;
    const char *column;
};
// One table does three jobs: it adds the columns to the query, maps the values to inspector
// properties and, through isContextTextField, decides what the scene may write. A new row
// therefore makes its column readable and editable at once.
constexpr ContextField ContextTextFields[] = {
    {"context_adr_email", "adr_email"},         {"context_adr_acronym", "adr_acronym"},
    {"context_adr_name", "adr_name"},           {"context_adr_lastname", "adr_lastname"},
    {"context_adr_phone", "adr_phone"},         {"context_adr_company", "adr_company"},
    {"context_adr_division", "adr_division"},   {"context_adr_team", "adr_team"},
    {"context_adr_street", "adr_street"},       {"context_adr_zip", "adr_zip"},
    {"context_adr_city", "adr_city"},           {"context_adr_country", "adr_country"},
    {"context_location_name", "location_name"}, {"context_latitude", "location_latitude"},
    {"context_longitude", "location_longitude"},
};

// The column name arrives from the scene as text and goes on to the model, so it must equal a
// table entry exactly. The comparison is case-sensitive: "adr_city" passes, "ADR_CITY" does not.
bool isContextTextField(const QString &column)
{
    for (const ContextField &field : ContextTextFields) {
        if (column == QLatin1String(field.column))
            return true;
    }
    return false;
}

QString shownDate(const QString &stored)
{
    return XAHelper::localeStringFromSQLString(stored, false, false);
}

// A stored date as the inspector's date text and its year, month (0 for
// January) and day; all 0 without a date.
void setDateProperties(QQuickItem *inspector, const char *prefix, const QString &stored)
{
    // The prefix "projectStart" fills projectStartDTS, projectStartYear, projectStartMonth and
    // projectStartDay, so the scene must use these four endings for each date it shows this way.
    const QString name = QString::fromLatin1(prefix);
    inspector->setProperty(qPrintable(name + QLatin1String("DTS")), shownDate(stored));
    // An empty text becomes a null date without a call to the parser. A text that does not parse
    // ends up the same way through isValid() below.
    const QDateTime date = stored.isEmpty() ? QDateTime() : XAHelper::dateTimeFromSQLString(stored);
    const bool valid = date.isValid();
    inspector->setProperty(qPrintable(name + QLatin1String("Year")), valid ? date.date().year() : 0);
    // QDate counts months from 1 and the scene from 0, so March is written as 2. January and "no
    // date" both give 0 here; the year or the day tells them apart.
    inspector->setProperty(qPrintable(name + QLatin1String("Month")), valid ? date.date().month() - 1 : 0);
    inspector->setProperty(qPrintable(name + QLatin1String("Day")), valid ? date.date().day() : 0);
}
} // namespace

// The scene is asked which overlay is open, so no second copy of that state can drift from it.
// With neither inspector open, nothing is loaded.
void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    switch (callSceneInt(sceneRoot(), "currentSettingsOverlay")) {
    case ProjectOverlay:
        reloadValuesForProjectSettingsInspector();
        break;
    case ContextOverlay:
        reloadValuesForContextSettingsInspector();
        break;
    default:
        break;
    }
}

// Loads the project in _currentProjectUID, not one named by the caller. An edit that reloads
// through here therefore shows the current project's values, whichever uid was edited.
void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QQuickItem *inspector = sceneItem(ProjectInspector);
    if (!inspector || !_model)
        return;
    const QString uid = _currentProjectUID;
    // Raised before the first value and lowered after initUIFromValues. While it is set, controls
    // that change because a value arrives do not write that value back as an edit.
    inspector->setProperty("itemIsLoading", true);
    inspector->setProperty("projectUID", uid);
    inspector->setProperty("projectTitle", currentTitle());
    // A flag stored as text: an empty or non-numeric value converts to 0 and counts as not
    // flagged, and a number other than 0 counts as flagged.
    inspector->setProperty("projectIsFlagged", _model->getProjectFlaggedForProjectUID(uid).toInt() != 0);
    inspector->setProperty("projectRunStatus", _model->getProjectRunstatusForProjectUID(uid));
    inspector->setProperty("projectStatus", _model->getProjectStatusForProjectUID(uid));
    // The colour marker is the low 4 bits; the project's view options lie above.
    inspector->setProperty("projectBackgroundColor", _model->getProjectViewSettingsForProjectUID(uid) & 0x0f);
    inspector->setProperty("projectCategory", _model->getProjectCategoryForProjectUID(uid).toInt());
    const QString note = _model->getProjectCommentForProjectUID(uid);
    // Judged by the full comment, whereas the property below receives only the shortened head for
    // the miniature.
    inspector->setProperty("projectHasNote", !note.isEmpty());
    // The miniature of the note shows no picture from outside the program.
    inspector->setProperty("projectNote", noteWithOwnPicturesOnly(notePreviewHead(note)));
    inspector->setProperty("projectReviewDTS", shownDate(_model->getProjectReviewDTSForProjectUID(uid)));
    setDateProperties(inspector, "projectStart", _model->getProjectStartDTSForProjectUID(uid));
    setDateProperties(inspector, "projectEnd", _model->getProjectEndDTSForProjectUID(uid));
    inspector->setProperty("projectDefaultsBehaviour", _model->getProjectDefaultsBehaviourForProjectUID(uid));
    // A default that is not set converts to 0, so the controls receive a number in that case too.
    inspector->setProperty("defaults_taskPriority", _model->getDefaultTaskPriorityForProjectUID(uid).toInt());
    inspector->setProperty("defaults_taskAIDType", _model->getDefaultTaskTypeForProjectUID(uid).toInt());
    inspector->setProperty("projectCreatedDTS", shownDate(_model->getProjectCreatedDTSForProjectUID(uid)));
    inspector->setProperty("projectModifiedDTS", shownDate(_model->getProjectModifiedDTSForProjectUID(uid)));
    // The argument must stay false. With true the call would run initUIFromValues itself and lower
    // itemIsLoading while the values below are still to come.
    loadRACIForProjectSettings(false);
    // The tiles are read again from the settings before the next line asks whether this project is
    // among them.
    _dashboard->loadTilesFromSettings();
    inspector->setProperty("displayProjectOnDashboard", dashboardContainsProject(uid));
    // Comes last among the values, because the scene sets its controls from the properties written
    // above, and still inside the loading mark.
    callScene(inspector, "initUIFromValues");
    inspector->setProperty("itemIsLoading", false);
}

// While a context is shown, _currentProjectUID holds that context's uid, which is why the same
// member serves as the key here.
void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    QQuickItem *inspector = sceneItem(ContextInspector);
    if (!inspector || !_model)
        return;
    const QString uid = _currentProjectUID;
    // The whole row in one statement.
    QStringList columns = {QStringLiteral("subject"),     QStringLiteral("flagged"),    QStringLiteral("type"),
                           QStringLiteral("viewsettings"), QStringLiteral("status"),     QStringLiteral("comment"),
                           QStringLiteral("created_dt"),  QStringLiteral("modified_dt")};
    // Appends the editable columns to the fixed ones, so the second loop over the same table finds
    // a value for each property it sets.
    for (const ContextField &field : ContextTextFields)
        columns << QLatin1String(field.column);
    // A column or row that is not found reads as an empty string from the hash, and as 0 after
    // toInt(). The inspector is then cleared instead of keeping the values of the context shown
    // before.
    const QHash<QString, QString> row = _model->getContextValuesForContextUID(uid, columns);
    inspector->setProperty("itemIsLoading", true);
    inspector->setProperty("contextUID", uid);
    inspector->setProperty("contextTitle", row.value(QStringLiteral("subject")));
    inspector->setProperty("contextIsFlagged", row.value(QStringLiteral("flagged")).toInt() != 0);
    inspector->setProperty("contextType", row.value(QStringLiteral("type")).toInt());
    // Taken whole, without the 4-bit mask used for projects; setViewSettingsForContext likewise
    // writes the number as it comes.
    inspector->setProperty("contextBackgroundColor", row.value(QStringLiteral("viewsettings")).toInt());
    inspector->setProperty("contextStatus", row.value(QStringLiteral("status")).toInt());
    for (const ContextField &field : ContextTextFields)
        inspector->setProperty(field.property, row.value(QLatin1String(field.column)));
    // The note editor shows also when the note is empty.
    inspector->setProperty("contextHasNote", true);
    // The miniature of the note shows no picture from outside the program.
    inspector->setProperty("contextNote",
                           noteWithOwnPicturesOnly(notePreviewHead(row.value(QStringLiteral("comment")))));
    inspector->setProperty("contextCreatedDTS", shownDate(row.value(QStringLiteral("created_dt"))));
    inspector->setProperty("contextModifiedDTS", shownDate(row.value(QStringLiteral("modified_dt"))));
    // This works on the project inspector and returns at once when that one is not visible, so it
    // sets none of the context's own properties.
    loadRACIForProjectSettings(false);
    callScene(inspector, "initUIFromValues");
    inspector->setProperty("itemIsLoading", false);
}

// Refreshes the pills and their counts but leaves the other controls as they stand.
void AIActionMapWidget::loadRACIForProjectSettings()
{
    loadRACIForProjectSettings(false);
}

// With autoInit the scene also sets its controls again after the pills. A caller that is itself in
// the middle of a load passes false and calls initUIFromValues when its own values are complete.
void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QQuickItem *inspector = sceneItem(ProjectInspector);
    // isVisible() is also false when a parent item is hidden, so the inspector has to be on show
    // before its pills can be filled.
    if (!inspector || !inspector->isVisible())
        return;
    for (const ProjectPillRow &row : ProjectPillRows) {
        // The call fills the container for one role and returns the count, which goes straight to
        // the property of that row. A role without participants thus resets its count to 0.
        const int count = reloadContextsForNode(inspector, _currentProjectUID, QLatin1String(row.container),
                                                QLatin1String(row.type), false, true);
        inspector->setProperty(row.countProperty, count);
    }
    if (!autoInit)
        return;
    // Marked as a load, so that controls set from the values write nothing back.
    inspector->setProperty("itemIsLoading", true);
    // Needed after a removal, when the counts have changed outside a full load and the controls
    // must follow them.
    callScene(inspector, "initUIFromValues");
    inspector->setProperty("itemIsLoading", false);
}

// Edits of the settings inspectors. Each writes nothing for an empty uid or
// while the list shown is read-only.

bool AIActionMapWidget::settingsEditAllowed(const QString &uid) const
{
    // The write functions passed to the edit helpers dereference _model without a check of their
    // own. They rely on this test having run first.
    return !uid.isEmpty() && !_projectIsReadOnly && _model;
}

// The write runs inside this call, at most once, and after the permission test, so callers may
// capture their arguments by reference. The signal goes out only when the write reports success,
// which keeps listeners from reloading for a refused edit.
bool AIActionMapWidget::editProject(const QString &uid, const std::function<bool()> &write)
{
    if (!settingsEditAllowed(uid) || !write())
        return false;
    emit projectInvalidated(uid);
    return true;
}

// The counterpart for contexts. The result goes back through the setters that return bool, so
// their caller can tell a refused edit from a stored one.
bool AIActionMapWidget::editContext(const QString &uid, const std::function<bool()> &write)
{
    if (!settingsEditAllowed(uid) || !write())
        return false;
    emit contextInvalidated(uid);
    return true;
}

// Defaults take another path than editProject: success reloads the inspector and emits no
// projectInvalidated.
void AIActionMapWidget::editProjectDefaults(const QString &uid, const std::function<bool()> &write)
{
    if (settingsEditAllowed(uid) && write())
        reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setNameForProject(const QString &projectuid, const QString &typed)
{
    if (editProject(projectuid, [&] {
            // The typed text is turned into a usable name first. If nothing is left of it, the
            // lambda returns false, the old name stays, and neither the signal nor the rebuild of
            // bar and rows follows.
            const QString name = TypedName::take(typed, TypedName::Use::Rename);
            return !name.isEmpty() && _model->setProjectNameForProjectUID(projectuid, name);
        }))
        showNewListName();
}

bool AIActionMapWidget::setNameForContext(const QString &contextuid, const QString &typed)
{
    // The signal is emitted inside editContext, so listeners hear of the new name before the scope
    // bar and rows are built again below.
    if (!editContext(contextuid, [&] {
            const QString name = TypedName::take(typed, TypedName::Use::Rename);
            return !name.isEmpty() && _model->setContextNameForContextUID(contextuid, name);
        }))
        return false;
    showNewListName();
    return true;
}

// The rows on show name projects and contexts in their pills, the scope bar
// lists them: both are built again with the new name, as after a rename in
// the library.
void AIActionMapWidget::showNewListName()
{
    initTopBar();
    reload();
}

// Four gates in order: the edit is allowed, the column is in the table, the value passes its
// check, the model stores it. Each failure returns false before the signal, so a true result means
// the value is stored.
bool AIActionMapWidget::setTextFieldForContext(const QString &contextuid, const QString &field, const QString &name)
{
    if (!settingsEditAllowed(contextuid))
        return false;
    // Stands before the value check and the write, so a column outside the table reaches neither
    // of them.
    if (!isContextTextField(field)) {
        qCDebug(lcTaskView) << "refused to write the context column" << field;
        return false;
    }
    const ContextFieldValues::Checked checked = ContextFieldValues::check(field, name);
    if (!checked.accepted) {
        qCDebug(lcTaskView) << "refused a value for the context column" << field;
        return false;
    }
    // This overload takes the column as its second argument, despite its name. It stores
    // checked.value, the form the check returned, and not the text as typed.
    if (!_model->setContextNameForContextUID(contextuid, field, checked.value)) {
        qCWarning(lcTaskView) << "the context column" << field << "of" << contextuid << "was not stored";
        return false;
    }
    emit contextInvalidated(contextuid);
    // Reads the row back, so the field shows the stored form even where the check changed what was
    // typed.
    reloadValuesForContextSettingsInspector();
    return true;
}

// Asks the same check as setTextFieldForContext without writing, so the scene can show the problem
// with a text before it is stored. It needs no uid and works for a read-only list.
QString AIActionMapWidget::contextFieldProblem(const QString &field, const QString &text) const
{
    return ContextFieldValues::check(field, text).problem;
}

// A column outside the table answers 0, without asking the field rules about it.
int AIActionMapWidget::contextFieldMaximumLength(const QString &field) const
{
    return isContextTextField(field) ? ContextFieldValues::maximumLength(field) : 0;
}

// The outcome is not passed on; a refused or failed write shows itself only by the missing
// projectInvalidated signal.
void AIActionMapWidget::setFlaggedForProject(const QString &projectuid, bool flagged)
{
    editProject(projectuid, [&] { return _model->setFlagForProjectUID(projectuid, flagged); });
}

bool AIActionMapWidget::setFlaggedForContext(const QString &contextuid, bool flagged)
{
    return editContext(contextuid, [&] { return _model->setFlagForContextUID(contextuid, flagged); });
}

void AIActionMapWidget::setRunStatusForProject(const QString &projectuid, int status)
{
    editProject(projectuid, [&] { return _model->setProjectRunStatusForProjectUID(projectuid, status); });
}

void AIActionMapWidget::setStatusForProject(const QString &projectuid, int status)
{
    editProject(projectuid, [&] { return _model->setProjectStatusForProjectUID(projectuid, status); });
}

void AIActionMapWidget::setCategoryForProject(const QString &projectuid, int category)
{
    editProject(projectuid, [&] { return _model->setProjectCategoryForProjectUID(projectuid, category); });
}

void AIActionMapWidget::setViewSettingsForProject(const QString &projectuid, int colorcode)
{
    // Read, change and write happen inside the lambda, so the old settings are fetched only for an
    // edit that is allowed. The old value goes along because it also holds view options, which a
    // bare colour would wipe out. The mask keeps a larger number out of those bits: 19 (0x13) &
    // 0x0f gives 3.
    editProject(projectuid, [&] {
        const int viewsettings = _model->getProjectViewSettingsForProjectUID(projectuid);
        return _model->setProjectViewSettingsForProjectUID(
            projectuid, XAHelper::viewSettingsWithColorMarker(colorcode & 0x0f, viewsettings));
    });
}

// The second argument carries the status here, as it carries the view settings in
// setViewSettingsForContext.
bool AIActionMapWidget::setStatusForContext(const QString &contextuid, int contexttype)
{
    return editContext(contextuid, [&] { return _model->setContextStatusForContextUID(contextuid, contexttype); });
}

bool AIActionMapWidget::setTypeForContext(const QString &contextuid, int contexttype)
{
    return editContext(contextuid, [&] { return _model->setContextTypeForContextUID(contextuid, contexttype); });
}

// Replaces the stored number outright. Unlike the project setter it merges nothing from the old
// value.
bool AIActionMapWidget::setViewSettingsForContext(const QString &contextuid, int contexttype)
{
    return editContext(contextuid, [&] { return _model->setContextViewSettingsForContextUID(contextuid, contexttype); });
}

// Like the two setters after it, goes through editProjectDefaults, so the inspector is loaded
// again from the model after a successful write.
void AIActionMapWidget::setDefaultsBehaviourForProject(const QString &projectuid, int category)
{
    editProjectDefaults(projectuid,
                        [&] { return _model->setProjectDefaultsBehaviourForProjectUID(projectuid, category); });
}

void AIActionMapWidget::setDefaultsTaskAIDTypeForProject(const QString &projectuid, int category)
{
    editProjectDefaults(projectuid, [&] { return _model->setDefaultTaskTypeForProjectUID(projectuid, category); });
}

void AIActionMapWidget::setDefaultsTaskPriorityForProject(const QString &projectuid, int category)
{
    editProjectDefaults(projectuid, [&] { return _model->detDefaultTaskPriorityForProjectUID(projectuid, category); });
}

// A participant pill of the project inspector removes its link; a project
// this user may not change keeps its participants.
void AIActionMapWidget::removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                        const QString &itemUID)
{
    // An empty role is the plain context link.
    if (_projectIsReadOnly || pillUID.isEmpty() || !_drops->projectAcceptsDrops(itemUID))
        return;
    // The pill's role goes along, so a context linked to the project under several roles is
    // removed under the one clicked. The reload with true then brings pills, counts and controls
    // up to date together.
    if (_model->removeContextForTypeFromProjectUID(pillUID, itemUID, pillType))
        loadRACIForProjectSettings(true);
}

// The question waits in its own event loop, so it is asked once the scene's
// click has returned; the kind is fixed now, as the list may change meanwhile.
void AIActionMapWidget::clearCommentForProjectOrContext(const QString &projectUID)
{
    // Tested here so that a refused request starts no timer, and tested again when the timer
    // fires.
    if (!settingsEditAllowed(projectUID))
        return;
    // The request is kept in members, not in the timer, so a later request made before the timer
    // fires takes its place.
    _pendingClearCommentUID = projectUID;
    _pendingClearCommentIsContext = _currentListKind == 1;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForProjectOrContext);
}

void AIActionMapWidget::_clearCommentForProjectOrContext()
{
    closeAllPickers();
    // A local copy, because the dialog below runs an event loop in which another request could
    // overwrite the member.
    const QString uid = _pendingClearCommentUID;
    if (!settingsEditAllowed(uid))
        return;
    const QString heading = tr("Clear comment");
    const QString question =
        _pendingClearCommentIsContext
            ? tr("Do you really want to clear the comment field for this context? This action cannot be undone.")
            : tr("Do you really want to clear the comment field for this project? This action cannot be undone.");
    const int answer = DialogPresenter::current()->execDialog(heading, heading, question, QString(), QString(),
                                                              tr("Cancel"), tr("Clear comment"));
    // The dialog may stay open for long, and the list can become read-only or lose its model
    // meanwhile. The permission is therefore asked again after the answer.
    if (answer != DialogPresenter::Confirm || !settingsEditAllowed(uid))
        return;
    // Edits still held back are written before the clearing, so that they cannot land on top of it
    // later.
    saveCachedUpdate();
    const bool written = _pendingClearCommentIsContext ? _model->setContextCommentForContextUID(uid, QString())
                                                       : _model->setProjectCommentForProjectUID(uid, QString());
    // A list note still waiting to be stored would bring the old text back, so it is discarded.
    _pendingNotes.dropListNote();
    if (!written)
        return;
    // An open note window of the context or project shows the cleared note too.
    if (_pendingClearCommentIsContext) {
        emit contextInvalidated(uid);
        reloadValuesForContextSettingsInspector();
    } else {
        emit projectInvalidated(uid);
        reloadValuesForProjectSettingsInspector();
    }
}
