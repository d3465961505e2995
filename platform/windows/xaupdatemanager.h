#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the maker's web service (the "webServiceBaseURL" setting) for the
// latest release and beta versions and offers the download of a newer
// release. The reply is a text of tags such as "<release=4.0.7><beta=4.1.0>";
// nothing of it is ever run.
class XAUpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit XAUpdateManager(QObject *parent = nullptr);

    // The versions a reply names; empty when a tag is missing.
    struct Versions
    {
        QString release;
        QString beta;
    };
    static Versions parseReply(const QString &text);
    // True when version is of the form a.b.c and above running, part by part.
    static bool isNewer(const QString &version, const QString &running);
    // Whether an automatic check is due today for the stored frequency
    // (0 never, 1 daily, 2 weekly, 3 monthly) and the date of the last check.
    static bool isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today);

    static QString baseAddress();

public slots:
    // Checks silently when the stored frequency says a check is due.
    void autocheckForUpdates();
    // With true the result is shown even when there is nothing new.
    void checkForUpdate(bool overrideShowDialog);

signals:
    void updateCheckCompleted();

private slots:
    void replyCheckForUpdateRequestFinished(QNetworkReply *reply);

private:
    void showResult(const Versions &versions, bool newerRelease, bool newerBeta);

    QNetworkAccessManager *_network = nullptr;
    bool _overrideShowDialog = false;
};
