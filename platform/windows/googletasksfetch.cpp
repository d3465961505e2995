#include "googletasksfetch.h"

#include "googleservice.h"
#include "windowslogging.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
QString jsonText(const QJsonObject &object, const char *name)
{
    return object.value(QLatin1String(name)).toString();
}

QUrl withPage(const QString &address, const QString &pageToken)
{
    QString full = address;
    if (!pageToken.isEmpty())
        full += QLatin1Char('?') + QString::fromLatin1(GoogleService::formEncoded({{QStringLiteral("pageToken"), pageToken}}));
    return QUrl(full, QUrl::StrictMode);
}

QString unexpectedAnswer()
{
    return QCoreApplication::translate("XAGoogleTasksImportManager", "Google sent an answer the import cannot read.");
}
} // namespace

GoogleTasksFetch::GoogleTasksFetch(QNetworkAccessManager *network, const QString &accessToken, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_accessToken(accessToken)
{
}

QUrl GoogleTasksFetch::listsAddress(const QString &pageToken)
{
    return withPage(GoogleService::apiAddress() + QStringLiteral("/tasks/v1/users/@me/lists"), pageToken);
}

QUrl GoogleTasksFetch::tasksAddress(const QString &listId, const QString &pageToken)
{
    // The id is one path segment, whatever it holds.
    return withPage(GoogleService::apiAddress() + QStringLiteral("/tasks/v1/lists/")
                        + QString::fromLatin1(QUrl::toPercentEncoding(listId)) + QStringLiteral("/tasks"),
                    pageToken);
}

void GoogleTasksFetch::start()
{
    m_lists.clear();
    m_current = -1;
    m_lastPageToken.clear();
    get(listsAddress(QString()));
}

void GoogleTasksFetch::abort()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void GoogleTasksFetch::get(const QUrl &address)
{
    m_reply = m_network->get(GoogleService::jsonRequest(address, m_accessToken));
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
}

void GoogleTasksFetch::answered(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    // A reply aborted for its certificate has nothing to read.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QString problem = GoogleService::replyProblem(reply, body);
    if (!problem.isEmpty()) {
        fail(problem);
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    if (!(m_current < 0 ? takeLists(answer) : takeTasks(answer))) {
        fail(unexpectedAnswer());
        return;
    }
    const QString pageToken = jsonText(answer, "nextPageToken");
    // A page that names itself again would be read for ever.
    if (!pageToken.isEmpty() && pageToken == m_lastPageToken) {
        fail(unexpectedAnswer());
        return;
    }
    m_lastPageToken = pageToken;
    if (!requestNext(pageToken)) {
        qCDebug(lcWindows) << "Google Tasks read:" << m_lists.size() << "lists";
        emit finished(m_lists);
    }
}

bool GoogleTasksFetch::takeLists(const QJsonObject &answer)
{
    if (jsonText(answer, "kind") != QLatin1String("tasks#taskLists"))
        return false;
    for (const QJsonValue &item : answer.value(QStringLiteral("items")).toArray()) {
        const QJsonObject list = item.toObject();
        m_lists.append({jsonText(list, "id"), jsonText(list, "title"), {}});
    }
    return true;
}

bool GoogleTasksFetch::takeTasks(const QJsonObject &answer)
{
    if (jsonText(answer, "kind") != QLatin1String("tasks#tasks"))
        return false;
    QVector<GoogleTask> &tasks = m_lists[m_current].tasks;
    for (const QJsonValue &item : answer.value(QStringLiteral("items")).toArray()) {
        const QJsonObject task = item.toObject();
        tasks.append({jsonText(task, "id"), jsonText(task, "parent"), jsonText(task, "title"), jsonText(task, "notes"),
                      jsonText(task, "due"), jsonText(task, "selfLink"), jsonText(task, "status"), jsonText(task, "completed")});
    }
    return true;
}

bool GoogleTasksFetch::requestNext(const QString &pageToken)
{
    if (!pageToken.isEmpty()) {
        get(m_current < 0 ? listsAddress(pageToken) : tasksAddress(m_lists.at(m_current).id, pageToken));
        return true;
    }
    if (++m_current >= m_lists.size())
        return false;
    get(tasksAddress(m_lists.at(m_current).id, QString()));
    return true;
}

void GoogleTasksFetch::fail(const QString &problem)
{
    abort();
    emit failed(problem);
}
