/*
 * Gives the ribbon a controller that does no work: most of its methods just append their name and
 * argument as text to a shared log. Two macros generate nearly all of them, so a test can compare
 * the log's entries with the calls it expects. lightFont and featureCheckDebugMode return values
 * instead and leave no entry.
 */
#pragma once

#include "scenecalllog.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The calls the ribbon made, each as "name(argument)".
using RibbonCallLog = SceneCallLog;

// Stands in for the task view controller the ribbon calls as "QtHandler".
class RecordingRibbonController : public QObject
{
    Q_OBJECT

public:
    // The log is borrowed, not owned, and must outlive the calls made here; an owner holding both
    // declares the log first.
    explicit RecordingRibbonController(RibbonCallLog *log)
        : m_log(log)
    {
    }

    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font(QStringLiteral("Segoe UI Light"));
        // QFont rejects pixel sizes of zero or less with a warning, so small values are raised: 0
        // gives 6, 14 stays 14.
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }
    Q_INVOKABLE bool featureCheckDebugMode() const { return false; }

// The name is turned into text and joined with "()", so the method and its entry can't drift
// apart.
#define RECORDED(name) \
    Q_INVOKABLE void name() { m_log->add(QStringLiteral(#name "()")); }
// QVariant turns the value into text: 2 is logged as "selectLibraryTab(2)", true as
// "setProjectDockVisible(true)".
#define RECORDED_WITH(name, type) \
    Q_INVOKABLE void name(type value) { m_log->add(QStringLiteral(#name "(%1)").arg(QVariant(value).toString())); }
    RECORDED(closeAllPickers)
    RECORDED(qmlAddButtonPressed)
    RECORDED(qmlQuickAddButtonPressed)
    RECORDED(duplicateCurrentItem)
    RECORDED(deselectAll)
    RECORDED(addAttachmentToCurrentItem)
    RECORDED(qmlDeleteButtonPressed)
    RECORDED(libraryExpandAll)
    RECORDED(libraryExpandActive)
    RECORDED(libraryCollapseAll)
    RECORDED(addProjectFromTemplate)
    RECORDED(qmlShareButtonPressed)
    RECORDED(exportSelectedProject)
    RECORDED(qmlExportAsReportButtonPressed)
    RECORDED(qmlSendListByMailButtonPressed)
    RECORDED(viewAsList)
    RECORDED(viewAsMindMap)
    RECORDED(viewAsWBS)
    RECORDED(toggleSideBarRightTriggered)
    RECORDED(qmlShowWelcomeAssistantButtonPressed)
    RECORDED(qmlShowOnlineManualButtonPressed)
    RECORDED(qmlShowOnlineSupportButtonPressed)
    RECORDED(qmlCheckForUpdatesButtonPressed)
    RECORDED(clearRatingData)
    RECORDED(clearSortingForCurrentProject)
    RECORDED(clearSortingForAll)
    RECORDED_WITH(qmlPerspectiveButtonPressed, int)
    RECORDED_WITH(taskStylePickerSelectionChanged, int)
    RECORDED_WITH(rateCurrentVersion, int)
    RECORDED_WITH(selectLibraryTab, int)
    RECORDED_WITH(setProjectDockVisible, bool)
    RECORDED_WITH(setQMLRibbonUIShowExpanded, bool)
    RECORDED_WITH(addProject, int)
#undef RECORDED
#undef RECORDED_WITH
    // The defaults of the real end: a plain project, a top-level context.
    Q_INVOKABLE void addProject() { addProject(0); }
    // Logged with empty brackets, whereas addProject() goes through the int overload and appears
    // as "addProject(0)".
    Q_INVOKABLE void addContext() { m_log->add(QStringLiteral("addContext()")); }

private:
    RibbonCallLog *m_log;
};
