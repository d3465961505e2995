#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;

// One task of a Google task list, with the fields the import reads.
struct GoogleTask
{
    QString id;
    QString parent;
    QString title;
    QString notes;
    QString due;
    QString selfLink;
    QString status;
    QString completed;
};

struct GoogleTaskList
{
    QString id;
    QString title;
    QVector<GoogleTask> tasks;
};

// Reads every task list of the account and every task of each list from the
// Google Tasks API, page after page as long as an answer names a next page.
// The lists are read one after the other; the first answer that is not what
// the API sends ends the fetch with a problem, and nothing is handed on.
class GoogleTasksFetch : public QObject
{
    Q_OBJECT

public:
    GoogleTasksFetch(QNetworkAccessManager *network, const QString &accessToken, QObject *parent = nullptr);

    void start();
    void abort();

    static QUrl listsAddress(const QString &pageToken);
    static QUrl tasksAddress(const QString &listId, const QString &pageToken);

signals:
    void finished(const QVector<GoogleTaskList> &lists);
    void failed(const QString &problem);

private:
    void get(const QUrl &address);
    void answered(QNetworkReply *reply);
    bool takeLists(const QJsonObject &answer);
    bool takeTasks(const QJsonObject &answer);
    // The next page of the same kind, or the tasks of the next list; false
    // when everything is read.
    bool requestNext(const QString &pageToken);
    void fail(const QString &problem);

    QNetworkAccessManager *m_network;
    QString m_accessToken;
    QPointer<QNetworkReply> m_reply;
    QVector<GoogleTaskList> m_lists;
    // The list whose tasks are read; -1 while the lists themselves are.
    int m_current = -1;
    QString m_lastPageToken;
};
