// What the three cloud pop-over handlers share: the account's e-mail and
// token state as the scenes see them, and the pop-over's message line.
#include "aicloudinspectorhandlers.h"

#include "cloudaccountsettings.h"
#include "preferencestore.h"

CloudPopOverHandler::CloudPopOverHandler(QObject *parent)
    : QObject(parent)
{
}

QString CloudPopOverHandler::baseToken() const
{
    return CloudAccountSettings::sceneToken();
}

QString CloudPopOverHandler::baseEmail() const
{
    return PreferenceStore::stringValue(CloudAccountSettings::EmailKey);
}

void CloudPopOverHandler::setBaseEmail(const QString &email)
{
    CloudAccountSettings::storeOrRemove(CloudAccountSettings::EmailKey, email);
    emit baseEmailChanged();
}

void CloudPopOverHandler::setBaseLoginMessage(const QString &message)
{
    _loginMessage = message;
    emit baseLoginMessageChanged();
}
