#include "aiquickaddinspector.h"

AIQuickAddInspector::AIQuickAddInspector(QObject *parent)
    : QObject(parent)
{
}

void AIQuickAddInspector::setModel(ActionModel *model)
{
    _model = model;
}

void AIQuickAddInspector::showForProject(const QString &projectuid, bool, int, int, bool)
{
    _projectUID = projectuid;
}

void AIQuickAddInspector::hide()
{
}

void AIQuickAddInspector::closeAllPicker()
{
}
