#include "mainwindowqmlintegrated.h"

#include "aiaboutdialog.h"
#include "aiactionmapwidget.h"
#include "startup.h"
#include "xaglobalshandler.h"

// One About window for the whole run, made on the first request.
void MainWindowQMLIntegrated::about()
{
    if (!_aboutDialog) {
        _aboutDialog = std::make_unique<AIAboutDialog>(nullptr, globalsHandler());
        _aboutDialog->setHandler(mapWidget());
        _aboutDialog->initPropertiesForQML();
        _aboutDialog->createPropertiesView();
    }
    _aboutDialog->show();
}
