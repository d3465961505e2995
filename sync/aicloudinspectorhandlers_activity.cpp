// The account's invitations: a fresh invitation model at every opening of
// the pop-over, and the answers of its rows.
#include "aicloudinspectorhandlers.h"

#include "actionmodel.h"
#include "xaprivatecloudsynccontroller.h"

// No task model is set yet, so this first refresh finds no client and leaves the invitation model
// null.
AICloudActivityInspectorHandler::AICloudActivityInspectorHandler(QObject *parent)
    : CloudPopOverHandler(parent)
{
    setInvitationModelNeedsRefresh();
}

AICloudActivityInspectorHandler::~AICloudActivityInspectorHandler()
{
    delete _invitationModel;
}

// Only stores the pointer: the page and the invitations follow at the next
// setInvitationModelNeedsRefresh.
void AICloudActivityInspectorHandler::setModel(ActionModel *model)
{
    _taskModel = model;
}

// Replaces the invitation model on each call. The client is looked up again every time, since the
// task model may have none, or one of another type, for which the cast gives null.
void AICloudActivityInspectorHandler::setInvitationModelNeedsRefresh()
{
    auto *client = _taskModel ? dynamic_cast<XAPrivateCloudSyncController *>(_taskModel->cloudSyncController())
                              : nullptr;
    // Deferred deletion keeps the old model alive while the signals below are delivered and while
    // one of its own calls may still be on the stack.
    if (_invitationModel)
        _invitationModel->deleteLater();
    if (client && client->hasValidConnection()) {
        _invitationModel = new InvitationModel(client);
        emit pickerShowPage(QStringLiteral("INVITATIONS"));
        emit invitationModelChanged();
    } else {
        _invitationModel = nullptr;
        emit pickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
    }
}

// An answer that arrives when no model exists is dropped.
void AICloudActivityInspectorHandler::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (_invitationModel)
        _invitationModel->acceptRow(aisyncmembers_uid, targetdbname);
}

void AICloudActivityInspectorHandler::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (_invitationModel)
        _invitationModel->declineRow(aisyncmembers_uid, targetdbname);
}

void AICloudActivityInspectorHandler::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (_invitationModel)
        _invitationModel->removeRow(aisyncmembers_uid, targetdbname);
}
