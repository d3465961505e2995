// The quick-add window and the quick-add pop-over.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "reserveduids.h"
#include "startup.h"
#include "xaglobalshandler.h"

// The window and the pop-over are separate AIQuickAddInspector objects, and each toggle hides its
// own when visible. The pop-over is made on first use, connected to the dock and then kept.
void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    if (_quickAddInspector && _quickAddInspector->isVisible()) {
        _quickAddInspector->hide();
        return;
    }
    showQuickAddWindow();
}

// Needs a dock, which the caller has to check: it receives both signals and supplies the model.
// The caller owns the result.
std::unique_ptr<AIQuickAddInspector> MainWindowQMLIntegrated::makeQuickAdd(const QString &objectName) const
{
    auto quickAdd = std::make_unique<AIQuickAddInspector>(globalsHandler());
    quickAdd->setObjectName(objectName);
    connect(quickAdd.get(), &AIQuickAddInspector::quickAddTask, _dock, &AIActionDockWidget::addNewQuickTask);
    // Its List tab adds too; unconnected, the typed list would be cleared without a task.
    connect(quickAdd.get(), &AIQuickAddInspector::quickAddList, _dock, &AIActionDockWidget::addNewQuickList);
    quickAdd->setModel(_dock->actionModel());
    return quickAdd;
}

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::toggleQuickAddPopover(int, int)" << x << y;
    if (!_dock)
        return;
    if (!_quickAddPopover) {
        _quickAddPopover = makeQuickAdd(QStringLiteral("quickAddPopover"));
        _quickAddPopover->setReturnFocusWidget(nullptr);
    }
    if (_quickAddPopover->isVisible()) {
        _quickAddPopover->hide();
        return;
    }
    // changeModel does not reach the pop-over, so it takes the dock's current model each time it
    // opens; otherwise it would keep the one from its creation.
    _quickAddPopover->setModel(_dock->actionModel());
    _quickAddPopover->showForProject(ReservedUID::Inbox, true, x, y, true);
}
