/*
 * Answers the pop-overs' actions locally, without sending a request. Sign-up, login, logout and
 * the task-by-mail request all end in one message, sharing and invitations lead to the
 * not-logged-in page, and the e-mail comes from the preferences.
 */
#include "aicloudinspectorhandlers.h"

#include "preferencestore.h"

namespace {

// Read afresh at each call, so there is no cached copy to keep in step with the preference.
QString storedAccountEmail()
{
    return PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudEmail"));
}

} // namespace

QString AICloudLoginInspectorHandler::baseEmail() const
{
    return storedAccountEmail();
}

// The text is set before the signal, because a directly connected reader fetches it during the
// emit.
void AICloudLoginInspectorHandler::answerUnavailable()
{
    _loginMessage = tr("The cloud account is not available in this version.");
    emit baseLoginMessageChanged();
}

void AICloudLoginInspectorHandler::signupButtonPressed(const QString &, const QString &)
{
    answerUnavailable();
}

void AICloudLoginInspectorHandler::loginButtonPressed(const QString &, const QString &)
{
    answerUnavailable();
}

void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    answerUnavailable();
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(const QString &, const QString &)
{
    answerUnavailable();
}

QString AICloudShareInspectorHandler::baseEmail() const
{
    return storedAccountEmail();
}

// Only records the project; the page and model signals come from refreshForProject.
void AICloudShareInspectorHandler::setCurrentProjectUID(const QString &uid, int kind)
{
    _currentProjectUID = uid;
    _currentProjectKind = kind;
}

void AICloudShareInspectorHandler::refreshForProject()
{
    emit pickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
    emit memberModelChanged();
}

void AICloudShareInspectorHandler::inviteButtonPressed(const QString &, const QString &, int)
{
    // Nobody can be invited while there is no member model.
}

QString AICloudActivityInspectorHandler::baseEmail() const
{
    return storedAccountEmail();
}

void AICloudActivityInspectorHandler::setInvitationModelNeedsRefresh()
{
    emit pickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
    emit invitationModelChanged();
}
