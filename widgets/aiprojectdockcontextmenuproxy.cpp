#include "aiprojectdockcontextmenuproxy.h"

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}
