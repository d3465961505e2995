#pragma once

#include <QLatin1String>
#include <QString>

// The account settings the cloud pop-overs' handlers share.
namespace CloudAccountSettings {
inline constexpr QLatin1String TokenKey("prefPrivateCloudToken");
inline constexpr QLatin1String EmailKey("prefPrivateCloudEmail");
inline constexpr QLatin1String TaskByMailKey("prefPrivateCloudTaskByMailAddress");
inline constexpr QLatin1String LastSyncIdKey("prefPrivateCloudLastSyncID");
inline constexpr QLatin1String ServerKey("prefPrivateCloudServer");
inline constexpr QLatin1String UseSSLKey("prefPrivateCloudUseSSL");
inline constexpr QLatin1String IgnoreProxyKey("prefPrivateCloudIgnoreProxy");
inline constexpr QLatin1String DeactivatedToken("deactivated");

// The host of the account scripts when no server is configured.
QString accountHost();
// What a scene may know of the token: "" and "deactivated" as stored, any
// other token as a fixed stand-in, so that the token never reaches a scene.
QString sceneToken();
bool isLoggedIn();
// A non-empty value is stored, an empty one removes the setting.
void storeOrRemove(const QString &key, const QString &value);
} // namespace CloudAccountSettings
