// Printing of the shown list and sharing it on the private cloud.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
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

void MainWindowQMLIntegrated::print()
{
    if (!_dock || !_printManager || !_dock->actionModel())
        return;
    // A copy of the list as it is now; later edits do not reach the printout.
    _printManager->setModel(_dock->actionModel()->cloneForPrint(false));
    _printManager->showPrintPreview();
}

void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    if (!_dock || !_printManager || !_dock->actionModel())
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
