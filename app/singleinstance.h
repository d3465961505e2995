#pragma once

#include <QCoreApplication>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalSocket;

// One running instance per user. The first instance holds a lock file and
// listens on a socket in the user's private runtime folder; a later start
// finds the lock and can hand its command line over through the socket.
// Only connections from the same user are accepted. The running instance
// answers a message once its handler has dealt with it: a link's task is
// stored before the second start hears that it was taken.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // What the running instance made of a message.
    struct Answer
    {
        // NotSavedYet: done, but only in memory for now (the database does not take changes).
        enum class Kind { Taken, NotSavedYet, Refused, NoAnswer };
        Kind kind = Kind::NoAnswer;
        // What the user is told: why it was refused, or what is not saved yet.
        QString reason;

        static Answer taken() { return {Kind::Taken, QString()}; }
        static Answer notSavedYet(const QString &reason) { return {Kind::NotSavedYet, reason}; }
        static Answer refused(const QString &reason) { return {Kind::Refused, reason}; }
    };
    using Handler = std::function<Answer(const QString &message)>;

    // The largest message the channel carries, in bytes of UTF-8.
    static constexpr int LargestMessageBytes = 64 * 1024;

    explicit SingleInstance(const QString &applicationId, QObject *parent = nullptr);
    ~SingleInstance() override;

    bool isRunning() const;
    // Hands the message to the running instance and waits at most timeoutMs
    // for its answer. A message beyond LargestMessageBytes is refused here.
    Answer sendMessage(const QString &message, int timeoutMs);
    // The running instance's side: the handler answers each message; without
    // one, messages wait unread.
    void setMessageHandler(const Handler &handler);

    // The refusal of a message of that many bytes, as both ends word it.
    static QString tooLongText(qint64 bytes);

private:
    void acceptConnection();
    void readMessage(QLocalSocket *socket);

    QString _socketPath;
    std::unique_ptr<QLockFile> _lock;
    std::unique_ptr<QLocalServer> _server;
    Handler _handler;
    bool _otherInstanceRunning = false;
};
