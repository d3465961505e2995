#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QThread>

#include <functional>

// Reads on a copy of a named connection in a thread of its own, so that the
// thread that asks never waits for them. Each read gets a copy of the source
// connection as it is at that moment, opened on the worker thread (closed
// when it could not be opened), and runs through the same statement runner
// as every other read. Its answer runs on the receiver's thread, in the order
// asked, and not at all once the receiver is gone; the receiver lives on the
// reader's thread.
class BackgroundReader : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundReader(const QString &sourceConnection, QObject *parent = nullptr);
    // Waits for the read in progress, if any, then ends the worker.
    ~BackgroundReader() override;
    // The reads asked from now on take the processor after the program's
    // other threads (the window's turns and frames): several readers at once
    // on a machine of few processors would otherwise stretch that work
    // several times over.
    void readBehindOtherThreads();
    // Whether a copy of the connection reads the same data: an SQLite
    // database in memory is the connection's own, a copy would read another.
    static bool readsSameData(const QSqlDatabase &source);

    template<typename Result>
    void read(const std::function<Result(QSqlDatabase)> &work, QObject *receiver,
              const std::function<void(const Result &)> &answer)
    {
        run(
            [work, answer](QSqlDatabase db) {
                const Result result = work(db);
                return std::function<void()>([answer, result] { answer(result); });
            },
            receiver);
    }

private:
    using Work = std::function<std::function<void()>(QSqlDatabase)>;
    void run(const Work &work, QObject *receiver);

    QString m_source;
    QString m_connection;
    QThread m_thread;
    QObject *m_worker = nullptr;
};
