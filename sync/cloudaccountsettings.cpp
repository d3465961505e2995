/*
 * Sorts the stored token into none, deactivated or signed in, and keeps the account settings in
 * the preference store.
 */
#include "cloudaccountsettings.h"

#include "preferencestore.h"

using namespace CloudAccountSettings;

QString CloudAccountSettings::accountHost()
{
    return PreferenceStore::stringValue(QStringLiteral("cloudAccountHost"), QStringLiteral("cloud.zanderwick.example"));
}

QString CloudAccountSettings::sceneToken()
{
    const QString token = PreferenceStore::stringValue(TokenKey);
    if (token.isEmpty() || token == DeactivatedToken)
        return token;
    // A real token comes out as this one text, so a scene can tell the three states apart without
    // seeing it.
    return QStringLiteral("SIGNED-IN");
}

bool CloudAccountSettings::isLoggedIn()
{
    const QString token = PreferenceStore::stringValue(TokenKey);
    return !token.isEmpty() && token != DeactivatedToken;
}

void CloudAccountSettings::storeOrRemove(const QString &key, const QString &value)
{
    if (value.isEmpty())
        PreferenceStore::remove(key);
    else
        PreferenceStore::setValue(key, value);
}
