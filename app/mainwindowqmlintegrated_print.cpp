// Printing of the shown list and sharing it on the private cloud.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "dialogpresenter.h"
#include "reserveduids.h"
#include "xaprintmanager.h"

#include <QPageSetupDialog>
#include <QTimer>

namespace {
constexpr int ShareDelayMs = 100;
} // namespace

XAPrintManager *MainWindowQMLIntegrated::printManager() const
{
    return _printManager.get();
}

bool MainWindowQMLIntegrated::showsAListToPrint() const
{
    if (!_dock || !_printManager || !_dock->actionModel())
        return false;
    const QString shown = _dock->currentListUID();
    if (shown != ReservedUID::ProjectDashboard && shown != ReservedUID::LegacyProjectDashboard)
        return true;
    // Its panels are no rows of the list: a printout would be a blank page.
    DialogPresenter::current()->showMessage(
        tr("Nothing to Print"),
        tr("The Project Dashboard shows panels, not a list of tasks. Show a list, such as the Inbox or a project, "
           "to print it."),
        tr("Close"));
    return false;
}

void MainWindowQMLIntegrated::print()
{
    if (!showsAListToPrint())
        return;
    // A copy of the list as it is now; later edits do not reach the printout.
    _printManager->setModel(_dock->actionModel()->cloneForPrint(false));
    _printManager->showPrintPreview();
}

void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    if (!showsAListToPrint())
        return;
    _printManager->setModel(_dock->actionModel()->cloneForPrint(false));
    _printManager->printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

void MainWindowQMLIntegrated::printPageSetup()
{
    auto *dialog = new QPageSetupDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainWindowQMLIntegrated::shareCurrentListOnCloud()
{
    QTimer::singleShot(ShareDelayMs, this, &MainWindowQMLIntegrated::_shareCurrentListOnCloud);
}

void MainWindowQMLIntegrated::_shareCurrentListOnCloud()
{
    if (_dock)
        _dock->mapWidget()->showShareOnCloudPicker();
}
