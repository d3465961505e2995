#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The JSON codec of the cloud requests and replies.
class Json
{
public:
    // Indented object text, members in key order; valid date-times go out in
    // UTC as "yyyy-MM-dd HH:mm:ss +0000".
    static QString encode(const QVariantMap &map);
    // An object as a map; anything else (invalid text, an array) is empty.
    static QVariantMap rawdecode(const QByteArray &jsonStr);
};
