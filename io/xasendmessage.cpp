#include "xasendmessage.h"

#include "iologging.h"

#include <QDesktopServices>
#include <QUrl>

XASendMessage::XASendMessage(QObject *parent)
    : QObject(parent)
{
}

void XASendMessage::addRecipient(const QString &address)
{
    if (!m_recipients.contains(address, Qt::CaseInsensitive))
        m_recipients.append(address);
}

void XASendMessage::setSubject(const QString &subject)
{
    m_subject = subject;
}

void XASendMessage::setBody(const QString &body)
{
    m_body = body;
}

QByteArray XASendMessage::mailtoLink() const
{
    QByteArray link("mailto:");
    link += m_recipients.join(QLatin1Char(',')).toUtf8();
    // The subject part is always written, so mail programs open an empty
    // subject field rather than guessing one.
    link += "?subject=" + QUrl::toPercentEncoding(m_subject);
    if (!m_body.isEmpty())
        link += "&body=" + QUrl::toPercentEncoding(m_body);
    return link;
}

void XASendMessage::send()
{
    const QByteArray link = mailtoLink();
    // The link carries the task's text, so only its size is traced.
    qCDebug(lcIo) << "XASENDMESSAGE: mailto link of" << link.size() << "bytes";
    QDesktopServices::openUrl(QUrl::fromEncoded(link, QUrl::TolerantMode));
}
