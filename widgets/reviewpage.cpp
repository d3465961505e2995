/*
 * Builds a column of four option groups whose controls are each tied to a preference key. The
 * controls come from shared helper functions that take the key, a number, the choices and a
 * callback, so the page needs no slots of its own. Two callbacks turn a change into one of the
 * page's two signals: the calendar group announces calSidebarSettingsChanged, the other three
 * groups reviewSettingsChanged.
 */
#include "reviewpage.h"

#include "preferencecontrols.h"
#include "preferencestore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
// One width for the label column of all four groups, so that their controls line up down the page.
constexpr int ReviewLabelWidth = 120;
}

ReviewPage::ReviewPage(QWidget *parent)
    : QWidget(parent)
{
    auto *page = new QVBoxLayout(this);
    // The controls below share these two callbacks. Which one a control gets decides which signal
    // its change sends.
    auto review = [this] { emit reviewSettingsChanged(); };
    auto calendar = [this] { emit calSidebarSettingsChanged(); };

    QGridLayout *nextSteps = addGroup(page, group(this, tr("View Options for Review Next Steps")), ReviewLabelWidth);
    // List positions count from 0, so the 6 stands for Today. Inserting or reordering entries
    // changes what the number means.
    _reviewPreSelection = keyComboBox(this, QStringLiteral("reviewPreSelection"), 6,
                                      {tr("Someday"), tr("Month"), tr("Week"), tr("Overdue"), tr("Upcoming"),
                                       tr("Yesterday"), tr("Today"), tr("Tomorrow")},
                                      review);
    // Read once, while the page is built: with reviewTimeSelection at 0 the box is greyed out, and
    // with nothing stored the fallback 2 leaves it usable.
    _reviewPreSelection->setEnabled(PreferenceStore::intValue(QStringLiteral("reviewTimeSelection"), 2) != 0);
    addRowLabel(nextSteps, 0, tr("Preselection:"));
    nextSteps->addLayout(stretched(_reviewPreSelection, 55, 45), 0, 1);
    addRowLabel(nextSteps, 1, tr("Include for:"));
    // The four check boxes fill rows 1 to 4 beside the single label in row 1; this first one alone
    // is given a 1.
    nextSteps->addWidget(
        keyCheckBox(this, tr("Next Review Date"), QStringLiteral("reviewScopeOnNextReviewDate"), 1, review), 1, 1);
    nextSteps->addWidget(keyCheckBox(this, tr("Start Date"), QStringLiteral("reviewScopeOnStartDate"), 0, review), 2,
                         1);
    nextSteps->addWidget(keyCheckBox(this, tr("Due Date"), QStringLiteral("reviewScopeOnDueDate"), 0, review), 3, 1);
    nextSteps->addWidget(
        keyCheckBox(this, tr("Repeat Templates Section"), QStringLiteral("reviewShowRepeatTemplates"), 0, review), 4,
        1);

    QGridLayout *duration = addGroup(page, group(this, tr("View Options for Review by Duration")), ReviewLabelWidth);
    _reviewByDurationPreSelection =
        keyComboBox(this, QStringLiteral("reviewByDurationPreSelection"), 2,
                    {tr("Open"), tr("10 mins"), tr("30 mins"), tr("1 hour"), tr("2 hours"), tr("4 hours"),
                     tr("1 days"), tr("2 days"), tr("Longer")},
                    review);
    addRowLabel(duration, 0, tr("Preselection:"));
    duration->addLayout(stretched(_reviewByDurationPreSelection, 25, 75), 0, 1);

    // The main window opens this page for the calendar settings.
    QGridLayout *calendarGrid = addGroup(page, group(this, tr("Calendar Integration")), ReviewLabelWidth);
    addRowLabel(calendarGrid, 0, tr("Calendar Access:"));
    // Access is entry 0 and no access entry 1, so the 1 passed here stands for no access.
    calendarGrid->addLayout(stretched(keyComboBox(this, QStringLiteral("calsidebarScopeSelection"), 1,
                                                  {tr("Enable Outlook Calendar Access"),
                                                   tr("No Outlook Calendar Access")},
                                                  calendar),
                                      55, 45),
                            0, 1);
    addRowLabel(calendarGrid, 1, tr("Preview Period:"));
    calendarGrid->addLayout(
        stretched(keyComboBox(this, QStringLiteral("calsidebarPeriodeSelection"), 0,
                              {tr("5 days"), tr("1 week"), tr("2 weeks"), tr("3 weeks"), tr("4 weeks")}, calendar),
                  55, 45),
        1, 1);

    QGridLayout *dashboard = addGroup(page, group(this, tr("Project Dashboard")), ReviewLabelWidth);
    addRowLabel(dashboard, 0, tr("Dashboard Scope:"));
    dashboard->addLayout(stretched(keyComboBox(this, QStringLiteral("dashboardScopeSelection"), 0,
                                               {tr("Current Project"), tr("Include Subprojects")}, review),
                                   55, 45),
                         0, 1);
    page->addStretch();
}
