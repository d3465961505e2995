#pragma once

#include <QString>
#include <QStringList>

// The header fields of one e-mail message that the program shows.
class MailHeader
{
public:
    MailHeader() = default;
    virtual ~MailHeader();

    // Message-Id without its enclosing angle brackets.
    virtual const QString &messageId() const { return m_messageId; }
    virtual const QStringList &to() const { return m_to; }
    virtual const QStringList &cc() const { return m_cc; }
    virtual const QStringList &bcc() const { return m_bcc; }
    // The sender's name followed by the address in angle brackets, or as written.
    virtual const QString &from() const { return m_from; }
    virtual const QString &subject() const { return m_subject; }
    // Seconds since 1970 UTC; 0 without a Date header, all ones when it did not parse.
    virtual quint32 date() const { return m_date; }
    // X-Priority; 3 without one.
    virtual int priority() const { return m_priority; }
    virtual void clear();

protected:
    QString m_messageId;
    QStringList m_to;
    QStringList m_cc;
    QStringList m_bcc;
    QString m_from;
    QString m_subject;
    quint32 m_date = 0;
    int m_priority = 3;
};
