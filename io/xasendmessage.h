#pragma once

#include <QObject>
#include <QStringList>

// Hands a prepared mail to the user's mail program as one "mailto:" link;
// nothing is sent from here and nothing comes back.
class XASendMessage : public QObject
{
    Q_OBJECT

public:
    explicit XASendMessage(QObject *parent = nullptr);

    // Ignored when the list already holds the address in any letter case.
    void addRecipient(const QString &address);
    void setSubject(const QString &subject);
    void setBody(const QString &body);

    // Opens the link through QDesktopServices and returns at once; may be
    // called more than once.
    void send();

private:
    QByteArray mailtoLink() const;

    QStringList m_recipients;
    QString m_subject;
    QString m_body;
};
