// The ribbon's icons, the welcome assistant and the backstage; its
// visibility and size are DockFrame's, the window commands relayed to the
// main controller are CommandRelay's.
#include "aiactionmapwidget.h"

#include "taskviewlogging.h"

#include <QQuickItem>
#include <QTimer>

namespace {
// Preference pages that open a section of the settings backstage.
enum PreferencesPage { LibraryPage = 2, NetworkPage = 6, IntegrationPage = 11 };

// AID filter bits of the task list and the icons the ribbon's filter button shows.
enum AIDFilterBit { ActionBit = 1, InformationBit = 2, DecisionBit = 4, IntelligentBit = 8 };
constexpr int NoAIDFilter = ActionBit | InformationBit | DecisionBit;
enum AIDFilterIcon { NoFilterIcon = 0, IntelligentIcon = 1, ActionIcon = 2, InformationIcon = 3 };

constexpr int PreferencesDelayMs = 1;

// Parked by showPreferences for its deferred twin; one page for the process.
int s_pendingPreferencesPage = 0;

int aidFilterIconFor(int flags)
{
    if (flags == 0 || flags == NoAIDFilter)
        return NoFilterIcon;
    const std::pair<int, int> firstSetBit[] = {
        {IntelligentBit, IntelligentIcon}, {ActionBit, ActionIcon}, {InformationBit, InformationIcon}};
    for (const auto &bit : firstSetBit) {
        if (flags & bit.first)
            return bit.second;
    }
    return flags & DecisionBit;
}
} // namespace

void AIActionMapWidget::closeOpenPickers()
{
    closeAllPickers();
}

void AIActionMapWidget::qmlShowWelcomeAssistantButtonPressed()
{
    showStartHerePicker();
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    if (QObject *button = sceneObject(QStringLiteral("ribbonButtonAIDFilter")))
        button->setProperty("currentSelectionIconId", aidFilterIconFor(aidFilter()));
}

void AIActionMapWidget::updateRibbonTaskStyleIcon()
{
    if (QObject *button = sceneObject(QStringLiteral("ribbonButtonTaskStyle")))
        button->setProperty("currentSelectionIconId", _notePreviewLines > 0 ? 1 : 0);
}

void AIActionMapWidget::setNotePreviewLines(int lines)
{
    _notePreviewLines = lines;
    updateRibbonTaskStyleIcon();
}

// The settings backstage.

void AIActionMapWidget::showCalendarPreferences()
{
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(QStringLiteral("INTEGRATION"));
}

void AIActionMapWidget::showPreferences(int page)
{
    s_pendingPreferencesPage = page;
    QTimer::singleShot(PreferencesDelayMs, this, &AIActionMapWidget::_showPreferences);
}

void AIActionMapWidget::_showPreferences()
{
    showBackstage(QStringLiteral("SETTINGS"));
    switch (s_pendingPreferencesPage) {
    case LibraryPage: showBackstageSettingsPanel(QStringLiteral("LIBRARY")); break;
    case NetworkPage: showBackstageSettingsPanel(QStringLiteral("NETWORK")); break;
    case IntegrationPage: showBackstageSettingsPanel(QStringLiteral("INTEGRATION")); break;
    default: break;
    }
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    QQuickItem *backstage = sceneItem(QStringLiteral("mapExtRibbonBackstage"));
    if (!backstage) {
        qCDebug(lcTaskView) << "mapExtRibbonBackstage not found.";
        return;
    }
    if (backstage->isVisible())
        callScene(backstage, "reloadSettingsForCalendar");
}
