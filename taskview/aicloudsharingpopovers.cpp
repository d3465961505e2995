/*
 * Connects two QML forms, one for sharing a project and one for invitations, to handlers that do
 * the actual work. Calls from a form are passed on to its handler, and the handler's signals come
 * back as new context values or form calls. Each constructor creates the handler first and
 * connects it before the form is created, because initPropertiesForQML reads from it. At each
 * showing loadValues publishes the account, asks for a fresh list and then tells the form that its
 * values are set.
 */
#include "aicloudsharingpopovers.h"

#include "aicloudinspectorhandlers.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "taskviewlogging.h"

#include <QTimer>
#include <QUrl>

namespace {
// The forms are drawn in plain pixels.
const QSize ShareFormSize(320, 420);
const QSize ActivityFormSize(320, 400);
// Gap between hiding the sharing pop-over and asking for the settings.
constexpr int MoreOptionsDelayMs = 50;

// The support page opens only as an https address.
QString supportPageAddress()
{
    const QString page = PreferenceStore::stringValue(QStringLiteral("supportPageAddress"),
                                                      QStringLiteral("https://www.zanderwick.example/support.php"));
    return QUrl(page).scheme() == QLatin1String("https") ? page : QString();
}
} // namespace

// ---- Sharing ----

AIShareOnCloudInspector::AIShareOnCloudInspector(ActionModel *model, QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
    , _handler(new AICloudShareInspectorHandler(this))
{
    _handler->setModel(model);
    // The connections stand before the refresh at the end of the constructor, so a model or page
    // the handler announces during it reaches the form.
    connect(_handler, &CloudPopOverHandler::pickerShowPage, this,
            [this](const QString &page) { callForm("showPage", {page}); });
    // The form holds a plain pointer to the model, so it must be given the new one each time the
    // handler changes it.
    connect(_handler, &AICloudShareInspectorHandler::memberModelChanged, this, [this] {
        setContextValue("memberModel", QVariant::fromValue<QObject *>(_handler->memberModel()));
    });
    connect(_handler, &CloudPopOverHandler::baseEmailChanged, this, &AIShareOnCloudInspector::publishAccount);
    connect(_handler, &CloudPopOverHandler::baseLoginMessageChanged, this, &AIShareOnCloudInspector::publishAccount);
    createPropertiesView(QStringLiteral("AIShareOnCloud.qml"), true);
    _handler->refreshMemberModel();
}

void AIShareOnCloudInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtSupportPageAddress", supportPageAddress());
    setContextValue("memberModel", QVariant::fromValue<QObject *>(_handler->memberModel()));
    publishAccount();
}

// Reads both values from the handler again whichever of them changed; no copy is kept here that
// could fall behind.
void AIShareOnCloudInspector::publishAccount()
{
    setContextValue("qtBaseEmail", _handler->baseEmail());
    setContextValue("qtBaseLoginMessage", _handler->baseLoginMessage());
}

void AIShareOnCloudInspector::loadValues()
{
    setContextValue("qtWindowGotFocus", 0);
    publishAccount();
    // The account may have changed since the last showing.
    _handler->refreshMemberModel();
    // Comes last, after the account is published and the refresh requested.
    callForm("onPresetValuesCompleted");
}

QSize AIShareOnCloudInspector::contentSizeForPopOver() const
{
    return ShareFormSize;
}

void AIShareOnCloudInspector::setCurrentProjectUID(const QString &uid, int type)
{
    _handler->setCurrentProjectUID(uid, type);
}

bool AIShareOnCloudInspector::isCurrentProjectSharedForMember(const QString &email)
{
    return _handler->isCurrentProjectSharedForMember(email);
}

void AIShareOnCloudInspector::inviteButtonPressed(const QString &name, const QString &email, int memberType)
{
    // Only the lengths go to the log, not the texts: "Ann" appears as 3.
    qCDebug(lcTaskView) << "share pop-over invites, name and e-mail of" << name.size() << email.size()
                        << "characters, type" << memberType;
    _handler->inviteButtonPressed(name, email, memberType);
}

void AIShareOnCloudInspector::removeMember(const QString &uid)
{
    qCDebug(lcTaskView) << "share pop-over removes member" << uid;
    _handler->removeMember(uid);
}

void AIShareOnCloudInspector::setMemberModelNeedsRefreshWithType(MemberModel::MemberOptions selectedType,
                                                                 const QString &selectedUID)
{
    // The handler takes the uid first and the type second, the reverse of this slot.
    _handler->setMemberModelNeedsRefreshWithType(selectedUID, selectedType);
}

void AIShareOnCloudInspector::moreOptionsButtonPressed()
{
    qCDebug(lcTaskView) << "share pop-over asks for the private-cloud settings";
    hide();
    // The pop-over is hidden first and the request follows from the event loop. The timer is bound
    // to this object, so it must outlive the delay for the signal to be emitted.
    QTimer::singleShot(MoreOptionsDelayMs, this, &AIShareOnCloudInspector::_moreOptionsButtonPressed);
}

void AIShareOnCloudInspector::_moreOptionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

// ---- Invitations ----

AICloudActivityInspector::AICloudActivityInspector(ActionModel *model, QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
    , _handler(new AICloudActivityInspectorHandler(this))
{
    _handler->setModel(model);
    // The model is published before the page is called for, so the page does not come up on the
    // previous list.
    connect(_handler, &CloudPopOverHandler::pickerShowPage, this, [this](const QString &page) {
        // The handler has let go of the old model before it names the page.
        publishInvitationModel();
        callForm("showPage", {page});
    });
    connect(_handler, &AICloudActivityInspectorHandler::invitationModelChanged, this,
            &AICloudActivityInspector::publishInvitationModel);
    connect(_handler, &CloudPopOverHandler::baseEmailChanged, this, &AICloudActivityInspector::publishAccount);
    connect(_handler, &CloudPopOverHandler::baseLoginMessageChanged, this, &AICloudActivityInspector::publishAccount);
    // The list is asked for at each showing.
    createPropertiesView(QStringLiteral("AICloudActivity.qml"), true);
}

void AICloudActivityInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    // No model yet, in step with _shownModel, which also starts as null; publishInvitationModel
    // replaces both together.
    setContextValue("invitationModel", QVariant::fromValue<QObject *>(nullptr));
    publishAccount();
}

void AICloudActivityInspector::publishAccount()
{
    setContextValue("qtBaseEmail", _handler->baseEmail());
    setContextValue("qtBaseLoginMessage", _handler->baseLoginMessage());
}

void AICloudActivityInspector::publishInvitationModel()
{
    InvitationModel *model = _handler->invitationModel();
    // Both signals of the handler lead here, so the same model can arrive twice; returning early
    // keeps countChanged from being connected a second time. _shownModel turns null when its model
    // is destroyed, so a new model at the same address is not mistaken for the old one.
    if (model == _shownModel)
        return;
    // Drops every connection from the old model to this object, or its count changes would go on
    // updating the header of the new list.
    if (_shownModel)
        disconnect(_shownModel, nullptr, this, nullptr);
    _shownModel = model;
    setContextValue("invitationModel", QVariant::fromValue<QObject *>(model));
    if (model)
        connect(model, &InvitationModel::countChanged, this, [this] { callForm("updateHeader"); });
    // Needed besides the connection: a new model may already have its rows, and without a model no
    // count signal will come.
    callForm("updateHeader");
}

void AICloudActivityInspector::loadValues()
{
    setContextValue("qtWindowGotFocus", 0);
    publishAccount();
    // Requested at each showing; a model that the handler replaces on the way arrives through
    // publishInvitationModel.
    _handler->setInvitationModelNeedsRefresh();
    callForm("onPresetValuesCompleted");
}

QSize AICloudActivityInspector::contentSizeForPopOver() const
{
    return ActivityFormSize;
}

void AICloudActivityInspector::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    // Both identifiers pass through unchanged, here and in the two slots below. The form is not
    // touched; it follows when the handler signals.
    _handler->acceptInvitation(aisyncmembers_uid, targetdbname);
}

void AICloudActivityInspector::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _handler->declineInvitation(aisyncmembers_uid, targetdbname);
}

void AICloudActivityInspector::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _handler->removeInvitation(aisyncmembers_uid, targetdbname);
}

void AICloudActivityInspector::setInvitationModelNeedsRefresh()
{
    // The same request that loadValues makes, open to the form while it is showing.
    _handler->setInvitationModelNeedsRefresh();
}
