#pragma once

#include <QObject>
#include <QStringList>

class QModelIndex;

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

    // A task as a new mail: its name (column 0) as the subject, its note
    // (column 14) and the program's footer as the body. An invalid index
    // does nothing.
    static void sendItemByEmail(const QModelIndex &item);

private:
    QByteArray mailtoLink() const;

    QStringList m_recipients;
    QString m_subject;
    QString m_body;
};
