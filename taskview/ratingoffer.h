#pragma once

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;
class TaskViewSceneAccess;

// The offer to rate this version: when the library shows it, the rating
// form, the request to the rating service and the stored state of the
// offer.
class RatingOffer : public QObject
{
    Q_OBJECT

public:
    explicit RatingOffer(const TaskViewSceneAccess &scene, QObject *parent = nullptr);

    bool featureCheckForRateMe() const;
    // The form opens once the click has returned.
    void rateCurrentVersion(int rating);
    void disableRateMeForCurrentVersion();
    void clearRatingData();
    bool processRatingOnAppStore(int rating);

private:
    void askAndSendRating();
    void reloadRatingInLibrary();
    // The answer is only traced; a failed request is not tried again.
    void traceRatingAnswer(QNetworkReply *reply);

    const TaskViewSceneAccess &m_scene;
    // The rating parked for the form, and the one manager of rating requests.
    int m_pendingRating = 0;
    QNetworkAccessManager *m_ratingNetworkManager = nullptr;
};
