#include "localresourcesonly.h"

#include "noteslogging.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace {

bool isLocal(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file"))
        return url.host().isEmpty();
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
}

class LocalAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        if (isLocal(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);
        // The address itself may be private: its scheme only.
        qCInfo(lcNotes) << "refused to load a resource over" << request.url().scheme();
        // A request without an address fails at once, with no connection made.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), outgoingData);
    }
};

class LocalAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new LocalAccessManager(parent); }
};

} // namespace

namespace LocalResourcesOnly {

void install(QQmlEngine *engine)
{
    // Shared by every engine, and outliving them all.
    static LocalAccessFactory factory;
    if (engine)
        engine->setNetworkAccessManagerFactory(&factory);
}

} // namespace LocalResourcesOnly
