#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpSocket>

// The phone's side of the local sync protocol, on 127.0.0.1 only.
class PhonePeer
{
public:
    static constexpr int DefaultTimeout = 10000;

    // From another loopback address, the peer is another host of the network.
    bool connectTo(quint16 port, const QHostAddress &from = QHostAddress(QHostAddress::LocalHost));
    void send(const QByteArray &bytes);
    void sendLine(const QString &line) { send(line.toUtf8() + '\n'); }
    void sendLines(const QStringList &lines);

    // Waits until a line equal to terminator arrives and returns everything up
    // to and including it; empty after the timeout or a closed connection.
    QString receiveThrough(const QString &terminator, int timeout = DefaultTimeout);
    // Gives the server time to answer and returns whatever arrived unread.
    QString receivedAfter(int milliseconds);
    // Waits until the server's answer begins; what arrived stays to be received.
    bool waitForAnswer(int timeout = DefaultTimeout);
    bool waitForDisconnected(int timeout = DefaultTimeout);
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // Protocol steps; each returns the server's answer.
    QString firstSync();
    QString getSync(const QString &partner);
    QString pushSync(const QString &document);
    QString getNextAttachment();
    QString pushAttachment(const QString &document);
    void finish();

private:
    bool readMore(int timeout);

    QTcpSocket m_socket;
    QByteArray m_buffer;
};

// A change document as the phone writes it: plain attribute values, one
// element per line.
class PhoneDocument
{
public:
    using Record = QList<QPair<QString, QString>>;

    PhoneDocument &update(const QString &table, const Record &record);
    PhoneDocument &remove(const QString &table, const QString &uid);
    PhoneDocument &holdsAttachment(const QString &uid);
    QString text() const;

    // The text with its own line breaks removed and one after every width
    // characters, as a phone may send a long document.
    static QString wrapped(const QString &text, int width);

private:
    QMap<QString, QList<Record>> m_updates;
    QMap<QString, QStringList> m_deletes;
    QStringList m_attachments;
};

// A change document of the server, read the way a phone reads it.
class ServerDocument
{
public:
    using Record = QMap<QString, QString>; // attribute name -> raw value

    bool parse(const QString &text);

    QString rootTag;
    QMap<QString, QString> rootAttributes;
    QStringList sections;
    QStringList updateTables;
    QStringList deleteTables;
    QMap<QString, QList<Record>> updates;
    QMap<QString, QStringList> deletes;
    QStringList attachmentUids;

    // The records of a table by their decoded uid.
    QMap<QString, Record> updatesByUid(const QString &table) const;
    static QString decoded(const QString &raw);
};
