/*
 * Gives the container scene a task controller whose actions are written to a call log and whose
 * questions have known answers. The scene calls the invokable methods by name. Most picker
 * selections and settings notifications end in the log, while several lists, the help text and the
 * library authorisation are passed on to a real AIActionMapWidget held as a member. The marked
 * entries are fixed numbers, so a test can state which row has to be marked. The log belongs to
 * the caller and is shared with the base class.
 */
#pragma once

#include "aiactionmapwidget.h"
#include "containerscene.h"

// The recording task controller with the calls of the overlays and pickers.
// The library authorisation is answered by a real task view controller, so
// the scene runs against the stored level passwords.
class OverlayTaskController : public RecordingTaskController
{
    Q_OBJECT

public:
    // The same log goes to the base class and is kept here, so inherited and added calls land in
    // one sequence and their relative order can be compared. The log is not owned and has to
    // outlive the controller.
    explicit OverlayTaskController(CallLog *log)
        : RecordingTaskController(log)
        , m_log(log)
    {
        // The main controller hands a new level back to the task view.
        connect(&realController, &AIActionMapWidget::authenticationLevelChanged, &realController,
                &AIActionMapWidget::setLibraryAuthenticationLevel);
    }

    // Public, so a test can read the level the real controller holds and compare it with what the
    // picker displays.
    AIActionMapWidget realController;
    // The order matters: the full menu test picks index 2, SHARE, and expects the ribbon's
    // selectedTab to become 3, as the tabs are counted from one there.
    QStringList tabs = {QStringLiteral("TASKS"), QStringLiteral("LIBRARY"), QStringLiteral("SHARE"),
                        QStringLiteral("VIEW"), QStringLiteral("HELP")};

// The macro argument is both the method's name and, stringised, the logged text, so the two cannot
// drift apart. A call without arguments is compared in the tests with empty parentheses, as in
// "disableFirstRun()".
#define RECORDED_CALL(name) \
    Q_INVOKABLE void name() { m_log->add(QStringLiteral(#name)); }
    RECORDED_CALL(reloadValuesForProjectSettingsInspector)
    RECORDED_CALL(reloadValuesForContextSettingsInspector)
    RECORDED_CALL(loadProjectDashboardMenuFromSettings)
    RECORDED_CALL(projectSettingsInpectorDidHide)
    RECORDED_CALL(contextSettingsInpectorDidHide)
    RECORDED_CALL(dashboardSettingsInpectorDidHide)
    RECORDED_CALL(hideStartHerePicker)
    RECORDED_CALL(disableFirstRun)
#undef RECORDED_CALL

#define RECORDED_SELECTION(name) \
    Q_INVOKABLE void name(int index) { m_log->add(QStringLiteral(#name), {index}); }
    RECORDED_SELECTION(taskStylePickerSelectionChanged)
    RECORDED_SELECTION(sortTasksPickerSelectionChanged)
    RECORDED_SELECTION(taskFilterPickerSelectionChanged)
    RECORDED_SELECTION(automatePickerSelectionChanged)
    RECORDED_SELECTION(scopePickerSelectionChanged)
    RECORDED_SELECTION(sortProjectsPickerSelectionChanged)
    RECORDED_SELECTION(sortContextsPickerSelectionChanged)
    RECORDED_SELECTION(focusActionPickerSelectionChanged)
    RECORDED_SELECTION(projectsActionPickerSelectionChanged)
    RECORDED_SELECTION(contextsActionPickerSelectionChanged)
#undef RECORDED_SELECTION

    Q_INVOKABLE void importPickerSelectionChanged(int index, const QString &label)
    {
        // Unlike the other selections this one also carries the row's text; choosing row 2 is
        // expected in the log as the index followed by the quoted label.
        m_log->add(QStringLiteral("importPickerSelectionChanged"), {index, label});
    }

    // Lists as the real controller offers them; the opener lists are fixed here.
    Q_INVOKABLE QStringList sortTasksPickerList() const { return realController.sortTasksPickerList(); }
    Q_INVOKABLE QStringList taskFilterPickerList() const { return realController.taskFilterPickerList(); }
    Q_INVOKABLE QStringList automatePickerList() const { return realController.automatePickerList(); }
    Q_INVOKABLE QStringList importPickerList() const { return realController.importPickerList(); }
    Q_INVOKABLE QStringList sortProjectsPickerList() const { return realController.sortProjectsPickerList(); }
    Q_INVOKABLE QStringList sortContextsPickerList() const { return realController.sortContextsPickerList(); }
    Q_INVOKABLE QStringList tabBarMenuPickerList() const { return tabs; }
    Q_INVOKABLE QStringList taskStylePickerList() const { return realController.taskStylePickerList(); }
    // The fixed selections are zero-based rows of the lists above: 1 marks Expanded, 3 marks Due
    // Next and 2 marks Action. Changing a number here means changing the "marked" column of the
    // list picker test.
    Q_INVOKABLE int taskStylePickerSelection() const { return 1; }
    Q_INVOKABLE int sortTasksPickerSelection() const { return 3; }
    Q_INVOKABLE int taskFilterPickerSelection() const { return 2; }
    Q_INVOKABLE int sortProjectsPickerSelection() const { return 4; }
    Q_INVOKABLE int sortContextsPickerSelection() const { return 1; }
    Q_INVOKABLE QStringList scopePickerList() const { return {QStringLiteral("Alpha"), QStringLiteral("Beta")}; }
    Q_INVOKABLE QStringList focusActionPickerList() const
    {
        return {QStringLiteral("Add Project"), QStringLiteral("Add Project from Template..."),
                QStringLiteral("Add Context")};
    }
    Q_INVOKABLE QStringList projectsActionPickerList() const { return {QStringLiteral("Add Project")}; }
    Q_INVOKABLE QStringList contextsActionPickerList() const
    {
        return {QStringLiteral("Add Project"), QStringLiteral("Add Subcontext")};
    }

    Q_INVOKABLE QString shortCutHelpText() const { return realController.shortCutHelpText(); }
    // The style picker test expects this number in the picker's dtsUIStyle property.
    Q_INVOKABLE int uiStyle() const { return 2; }
    // The context settings' fields take text of any length here.
    Q_INVOKABLE int contextFieldMaximumLength(const QString &) const { return 0; }

    // The level is read from the real controller at each call and not copied here, so there is a
    // single place that holds it.
    Q_INVOKABLE int libraryAuthenticationLevel() const { return realController.libraryAuthenticationLevel(); }
    Q_INVOKABLE QString authorizeButtonPressed(const QString &password)
    {
        // Only the method's name is logged. The password is left out, as the tests check that it
        // does not turn up in captured output.
        m_log->add(QStringLiteral("authorizeButtonPressed"));
        // The returned text is what the picker displays as its message: empty when the password is
        // accepted, the refusal sentence when it is not.
        return realController.authorizeButtonPressed(password);
    }
    Q_INVOKABLE void deauthorizeButtonPressed()
    {
        m_log->add(QStringLiteral("deauthorizeButtonPressed"));
        realController.deauthorizeButtonPressed();
    }

private:
    CallLog *m_log;
};
