// The quick-add window and the quick-add pop-over.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "reserveduids.h"
#include "startup.h"
#include "xaglobalshandler.h"

void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    if (_quickAddInspector && _quickAddInspector->isVisible()) {
        _quickAddInspector->hide();
        return;
    }
    showQuickAddWindow();
}

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::toggleQuickAddPopover(int, int)" << x << y;
    if (!_dock)
        return;
    if (!_quickAddPopover) {
        _quickAddPopover = std::make_unique<AIQuickAddInspector>(globalsHandler());
        _quickAddPopover->setObjectName(QStringLiteral("quickAddPopover"));
        _quickAddPopover->setReturnFocusWidget(nullptr);
        connect(_quickAddPopover.get(), &AIQuickAddInspector::quickAddTask, _dock,
                &AIActionDockWidget::addNewQuickTask);
        // Its List tab adds as the window's does; unconnected, the typed
        // list would be cleared without a task.
        connect(_quickAddPopover.get(), &AIQuickAddInspector::quickAddList, _dock,
                &AIActionDockWidget::addNewQuickList);
    }
    if (_quickAddPopover->isVisible()) {
        _quickAddPopover->hide();
        return;
    }
    _quickAddPopover->setModel(_dock->actionModel());
    _quickAddPopover->showForProject(ReservedUID::Inbox, true, x, y, true);
}
