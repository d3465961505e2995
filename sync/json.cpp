/*
 * Converts between variant maps and JSON objects: encode works on a copy so that date-times can be
 * replaced by text before Qt serialises the map, and rawdecode parses the other way, leaving
 * date-times as strings.
 */
#include "json.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

QString Json::encode(const QVariantMap &map)
{
    QVariantMap copy;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QVariant &value = it.value();
        if (value.userType() == QMetaType::QDateTime) {
            // The suffix is fixed text, so the conversion to UTC must come first: 14:30 at two
            // hours ahead goes out as 12:30:00 +0000.
            const QDateTime dateTime = value.toDateTime();
            // An invalid QVariant becomes JSON null.
            copy.insert(it.key(), dateTime.isValid() ? QVariant(dateTime.toUTC().toString(
                                                           QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                           + QStringLiteral(" +0000"))
                                                     : QVariant());
        } else {
            copy.insert(it.key(), value);
        }
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(copy)).toJson(QJsonDocument::Indented));
}

QVariantMap Json::rawdecode(const QByteArray &jsonStr)
{
    const QJsonDocument document = QJsonDocument::fromJson(jsonStr);
    return document.isObject() ? document.object().toVariantMap() : QVariantMap();
}
