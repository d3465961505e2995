#pragma once

#include "taskviewpickerlists.h"

class QNetworkAccessManager;
class QNetworkReply;

// The offer to rate this version: when the library shows it, the rating
// form, the request to the rating service and the stored state of the
// offer. A layer of the task view controller: the scenes call these on it
// by name.
class TaskViewRatingOffer : public TaskViewPickerLists
{
    Q_OBJECT

public:
    using TaskViewPickerLists::TaskViewPickerLists;

public slots:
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

    // The rating parked for the form, and the one manager of rating requests.
    int m_pendingRating = 0;
    QNetworkAccessManager *m_ratingNetworkManager = nullptr;
};
