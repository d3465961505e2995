#pragma once

#include <QObject>
#include <QString>

// The scene-side faces of the private-cloud account, sharing and invitations.
// The account requests themselves are not available in this build: every
// request answers with a message, and no token ever reaches a scene.

class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseEmail READ baseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseToken READ baseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress NOTIFY taskByMailAddressChanged)

public:
    using QObject::QObject;

    QString baseEmail() const;
    // The token stays in the secret store; scenes only see an empty text.
    QString baseToken() const { return QString(); }
    QString baseLoginMessage() const { return _loginMessage; }
    QString taskByMailAddress() const { return QString(); }

public slots:
    void signupButtonPressed(const QString &email, const QString &password);
    void loginButtonPressed(const QString &email, const QString &password);
    void logoutButtonPressed();
    void optionsButtonPressed();
    void retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token);

signals:
    void baseEmailChanged();
    void baseTokenChanged();
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void pickerShowPage(QString page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(QString email, bool flag);
    void showPrivateSyncSettingsRequested();

private:
    void answerUnavailable();

    QString _loginMessage;
};

class AICloudShareInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseEmail READ baseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QObject *memberModel READ memberModel NOTIFY memberModelChanged)

public:
    using QObject::QObject;

    QString baseEmail() const;
    QString baseLoginMessage() const { return QString(); }
    // No project can be shared without an account.
    QObject *memberModel() const { return nullptr; }
    // The project whose members the share picker lists: kind 0 a project,
    // 1 no project (an empty uid).
    QString currentProjectUID() const { return _currentProjectUID; }
    int currentProjectKind() const { return _currentProjectKind; }

public slots:
    void setCurrentProjectUID(const QString &uid, int kind);
    void refreshForProject();
    void inviteButtonPressed(const QString &name, const QString &email, int memberType);

signals:
    void baseEmailChanged();
    void baseLoginMessageChanged();
    void memberModelChanged();
    void pickerShowPage(QString page);

private:
    QString _currentProjectUID;
    int _currentProjectKind = 1;
};

class AICloudActivityInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseEmail READ baseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QObject *invitationModel READ invitationModel NOTIFY invitationModelChanged)

public:
    using QObject::QObject;

    QString baseEmail() const;
    QString baseLoginMessage() const { return QString(); }
    QObject *invitationModel() const { return nullptr; }

    Q_INVOKABLE void setInvitationModelNeedsRefresh();

signals:
    void baseEmailChanged();
    void baseLoginMessageChanged();
    void invitationModelChanged();
    void pickerShowPage(QString page);
};
