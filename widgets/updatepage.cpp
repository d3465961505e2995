/*
 * Shows how often to look for updates and when that last happened, and offers a button for a check
 * at once. The button leads to checkForUpdatePressed(), which creates the update manager on first
 * use; when the manager reports completion, verifyLastCheckLabel() reads the time from the
 * preference store again.
 */
#include "updatepage.h"

#include "preferencecontrols.h"
#include "preferencestore.h"
#include "xaupdatemanager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PreferenceControls;

UpdatePage::UpdatePage(QWidget *parent)
    : QWidget(parent)
    , _lastCheck(new QLabel(this))
{
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = addGroup(page, group(this, tr("Auto Update")), 120);
    addRowLabel(grid, 0, tr("Check for updates:"));
    // The main window's update manager reads it at the next start.
    grid->addLayout(stretched(keyComboBox(this, QStringLiteral("updateCheckFrequency"), 1,
                                          {tr("Manually"), tr("Daily"), tr("Weekly"), tr("Monthly")}),
                              55, 55),
                    0, 1);
    useStatusFont(_lastCheck);
    grid->addWidget(_lastCheck, 1, 1);
    auto *check = new QPushButton(tr("Check for Update..."), this);
    connect(check, &QPushButton::clicked, this, &UpdatePage::checkForUpdatePressed);
    grid->addLayout(stretched(check, 0, 1), 2, 1);
    page->addStretch();
    verifyLastCheckLabel();
}

UpdatePage::~UpdatePage()
{
    // The manager has no parent, so Qt's object tree does not delete it; it is still null if the
    // button was never pressed.
    delete _updateManager;
}

QString UpdatePage::lastCheckText() const
{
    return _lastCheck->text();
}

void UpdatePage::checkForUpdatePressed()
{
    // The connection is made once, together with the manager, so repeated clicks do not pile up
    // connections.
    if (!_updateManager) {
        _updateManager = new XAUpdateManager;
        connect(_updateManager, &XAUpdateManager::updateCheckCompleted, this, &UpdatePage::verifyLastCheckLabel);
    }
    _updateManager->checkForUpdate(true);
}

void UpdatePage::verifyLastCheckLabel()
{
    // The text comes from the store alone, so a new time must be stored before
    // updateCheckCompleted is emitted.
    _lastCheck->setText(tr("Last check for Updates: ")
                        + PreferenceStore::stringValue(QStringLiteral("lastUpdateCheck"), QStringLiteral("Never")));
}
