// The sharing of the current project: which page the share pop-over shows,
// its member model, invitations and removals.
#include "aicloudinspectorhandlers.h"

#include "actionmodel.h"
#include "dbhandler.h"
#include "reserveduids.h"
#include "xaprivatecloudsynccontroller.h"

// With no task model set there is no client, so this call selects the not-logged-in page and never
// reaches isShareable.
AICloudShareInspectorHandler::AICloudShareInspectorHandler(QObject *parent)
    : CloudPopOverHandler(parent)
{
    setMemberModelNeedsRefreshWithType(QString(), MemberModel::ProjectMembers);
}

AICloudShareInspectorHandler::~AICloudShareInspectorHandler()
{
    delete _memberModel;
}

void AICloudShareInspectorHandler::setModel(ActionModel *model)
{
    _taskModel = model;
}

// Type 0 is a project, any other value a context. An unchanged selection keeps the present model
// with its state; refreshMemberModel is the way to force a rebuild.
void AICloudShareInspectorHandler::setCurrentProjectUID(const QString &uid, int type)
{
    const auto kind = type == 0 ? MemberModel::ProjectMembers : MemberModel::ContextMembers;
    if (uid != _selectedUID || kind != _selectedType)
        setMemberModelNeedsRefreshWithType(uid, kind);
}

// Null when there is no task model or when its sync controller is of another type.
XAPrivateCloudSyncController *AICloudShareInspectorHandler::cloudClient() const
{
    return _taskModel ? dynamic_cast<XAPrivateCloudSyncController *>(_taskModel->cloudSyncController()) : nullptr;
}

// Needs a task model, because the last test dereferences it. The caller ensures this by asking
// only after cloudClient gave a client, which is possible only with a task model.
bool AICloudShareInspectorHandler::isShareable() const
{
    if (_selectedType != MemberModel::ProjectMembers)
        return false;
    // The prefixes match in any letter case, so "internal-1" is refused like "INTERNAL-1". Among
    // the GLOBAL uids the inbox alone passes, and its uid must match exactly.
    if (_selectedUID.startsWith(QLatin1String("INTERNAL"), Qt::CaseInsensitive))
        return false;
    if (_selectedUID.startsWith(QLatin1String("GLOBAL"), Qt::CaseInsensitive)
        && _selectedUID != QLatin1String(ReservedUID::Inbox))
        return false;
    return _taskModel->getProjectShareTypeForProjectUID(_selectedUID) != QLatin1String("S");
}

// The one place where the member model is made or dropped. It stores the selection, picks the page
// and builds a model only for a connected client and a shareable project; otherwise memberModel is
// null. The connection is tested first, so a missing login takes precedence over a project that
// cannot be shared.
void AICloudShareInspectorHandler::setMemberModelNeedsRefreshWithType(const QString &selectedUID,
                                                                      MemberModel::MemberOptions selectedType)
{
    _selectedUID = selectedUID;
    _selectedType = selectedType;
    MemberModel *previous = _memberModel;
    // Cleared before the page is chosen, so the two branches without a model leave no pointer to
    // the old one.
    _memberModel = nullptr;
    QString page;
    XAPrivateCloudSyncController *client = cloudClient();
    if (!client || !client->hasValidConnection()) {
        page = QStringLiteral("NOT-LOGGED-IN");
    } else if (!isShareable()) {
        page = QStringLiteral("NON-SHAREABLE");
    } else {
        // Created without a parent: this handler owns it and deletes it on replacement or
        // destruction.
        _memberModel = new MemberModel(DBHandler::masterDatabase(), _selectedUID, _selectedType);
        _memberModel->setCloudSyncController(client);
        _memberModel->setNeedsRefresh();
        page = QStringLiteral("MEMBERS");
    }
    emit pickerShowPage(page);
    emit memberModelChanged();
    // The scene let go of the old model with the announcement above.
    if (previous)
        previous->deleteLater();
}

void AICloudShareInspectorHandler::refreshMemberModel()
{
    setMemberModelNeedsRefreshWithType(_selectedUID, _selectedType);
}

// Ignored without a model or a selected project. After the row is added the whole model is
// rebuilt, so the list shown is the newly loaded one.
void AICloudShareInspectorHandler::inviteButtonPressed(const QString &name, const QString &email, int memberType)
{
    if (!_memberModel || _selectedUID.isEmpty())
        return;
    _memberModel->appendRowAsSibling(QModelIndex(), _selectedUID, name, email, false, memberType);
    refreshMemberModel();
}

void AICloudShareInspectorHandler::removeMember(const QString &uid)
{
    if (_memberModel)
        _memberModel->removeRow(uid);
    // Refreshes even when there was no model, so the page is chosen again from the present
    // connection state.
    refreshMemberModel();
}

// False also stands for "not known": without a member model nothing is looked up.
bool AICloudShareInspectorHandler::isCurrentProjectSharedForMember(const QString &email)
{
    if (!_memberModel || _selectedUID.isEmpty())
        return false;
    return _memberModel->isEmailMemberOfProject(_selectedUID, email);
}
