/*
 * Holds a few texts that describe one item and signals their changes. The setters that store a
 * value go through assign(), and its result decides whether the signal is emitted, so setting an
 * equal value stays silent. The preview kind is not stored but worked out from the URL on each
 * call.
 */
#include "dataobject.h"

namespace {
// Stores the text and reports whether it changed.
bool assign(QString &member, const QString &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

DataObject::DataObject(QObject *parent)
    : QObject(parent)
{
}

DataObject::DataObject(const QString &name, const QString &url, const QString &iconpath, const QString &uid,
                       const QString &att_type, QObject *parent)
    : QObject(parent), m_name(name), m_url(url), m_iconpath(iconpath), m_uid(uid), m_att_type(att_type)
{
}

QString DataObject::urlAllowsPreview() const
{
    if (m_url.length() <= 3)
        return QStringLiteral("0");
    const int schemeEnd = m_url.indexOf(QLatin1String("://"));
    const QString scheme = schemeEnd >= 0 ? m_url.left(schemeEnd) : QString();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("1");
    static const QStringList images = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("gif"),
                                       QStringLiteral("jpeg")};
    // Without a dot lastIndexOf returns -1, so mid(0) compares the whole text.
    const QString extension = m_url.mid(m_url.lastIndexOf(QLatin1Char('.')) + 1);
    return images.contains(extension) ? QStringLiteral("2") : QStringLiteral("0");
}

void DataObject::setName(const QString &name)
{
    if (assign(m_name, name))
        emit nameChanged();
}

void DataObject::setUrl(const QString &url)
{
    if (assign(m_url, url))
        emit urlChanged();
}

// The value follows from m_url, so the argument is ignored and only the signal is sent.
void DataObject::setUrlAllowsPreview(const QString &)
{
    emit urlAllowsPreviewChanged();
}

void DataObject::setIconpath(const QString &iconpath)
{
    if (assign(m_iconpath, iconpath))
        emit iconpathChanged();
}

void DataObject::setUid(const QString &uid)
{
    if (assign(m_uid, uid))
        emit uidChanged();
}

void DataObject::setAtt_type(const QString &att_type)
{
    if (assign(m_att_type, att_type))
        emit att_typeChanged();
}

void DataObject::setColor(const QString &color)
{
    if (assign(m_color, color))
        emit colorChanged();
}
