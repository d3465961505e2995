#pragma once

#include "cloudaccountlogin.h"
#include "cloudlogout.h"
#include "invitationmodel.h"
#include "membermodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;
class QNetworkAccessManager;
class QNetworkReply;
class XAPrivateCloudSyncController;

// The native sides of the private-cloud pop-overs: the account (login,
// sign-up, logout, task-by-mail address), the sharing of the current
// project and the account's invitations. Scenes see the token only as its
// state: "", "deactivated" or a stand-in for a real token.

// What the three handlers share: the account as the scenes see it (its
// token state and e-mail), the message line of their pop-over, and the
// requests to the pop-over and to the program.
class CloudPopOverHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseToken READ baseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseEmail READ baseEmail WRITE setBaseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage WRITE setBaseLoginMessage NOTIFY baseLoginMessageChanged)

public:
    QString baseToken() const;
    QString baseEmail() const;
    void setBaseEmail(const QString &email);
    QString baseLoginMessage() const { return _loginMessage; }
    void setBaseLoginMessage(const QString &message);

signals:
    void baseTokenChanged();
    void baseEmailChanged();
    void baseLoginMessageChanged();
    void pickerShowPage(QString page);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();

protected:
    explicit CloudPopOverHandler(QObject *parent = nullptr);

private:
    QString _loginMessage;
};

class AICloudLoginInspectorHandler : public CloudPopOverHandler
{
    Q_OBJECT
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress WRITE setTaskByMailAddress
                   NOTIFY taskByMailAddressChanged)

public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);

    // The real token, into the secret store; an empty one removes it.
    void setBaseToken(const QString &token);
    // The client that sends the waiting changes when a logout asks to.
    void setCloudSyncController(XAPrivateCloudSyncController *client);
    QString taskByMailAddress() const;
    void setTaskByMailAddress(const QString &address);

signals:
    void taskByMailAddressChanged();
    void pickerResetLogin();
    void pickerResetLoginWithEmail(QString email, bool activate);
    void resetAllTablesRequested();
    // Every open picker of the main window closes.
    void hidePickersRequested();

public slots:
    void loginButtonPressed(const QString &email, const QString &password);
    void signupButtonPressed(const QString &email, const QString &password);
    void replyPrivateSignUpRequestFinished(QNetworkReply *pReply);
    void logoutButtonPressed();
    void optionsButtonPressed();
    // The scene holds no token: the stored one goes with the request.
    void retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token);
    void replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *pReply);

private:
    using ReplySlot = void (AICloudLoginInspectorHandler::*)(QNetworkReply *);
    void sendAccountRequest(const QString &path, const QList<QPair<QString, QString>> &items, ReplySlot slot);
    void loginFinished(CloudAccountLogin::Result result, const QString &message, int mergeType);
    void logOut();

    CloudAccountLogin *_login;
    CloudLogout *_logout;
    QString _lastSignupEmail;
};

class AICloudShareInspectorHandler : public CloudPopOverHandler
{
    Q_OBJECT
    Q_PROPERTY(MemberModel *memberModel READ memberModel NOTIFY memberModelChanged)

public:
    explicit AICloudShareInspectorHandler(QObject *parent = nullptr);
    ~AICloudShareInspectorHandler() override;

    MemberModel *memberModel() const { return _memberModel; }

    void setModel(ActionModel *model);
    void setCurrentProjectUID(const QString &uid, int type);
    QString selectedUID() const { return _selectedUID; }
    MemberModel::MemberOptions selectedType() const { return _selectedType; }

    Q_INVOKABLE bool isCurrentProjectSharedForMember(const QString &email);

signals:
    void memberModelChanged();

public slots:
    void setMemberModelNeedsRefreshWithType(const QString &selectedUID, MemberModel::MemberOptions selectedType);
    void inviteButtonPressed(const QString &name, const QString &email, int memberType);
    void removeMember(const QString &uid);
    // The page again for the same project: the account may have changed.
    void refreshMemberModel();

private:
    XAPrivateCloudSyncController *cloudClient() const;
    bool isShareable() const;

    ActionModel *_taskModel = nullptr;
    MemberModel *_memberModel = nullptr;
    QString _selectedUID;
    MemberModel::MemberOptions _selectedType = MemberModel::ProjectMembers;
};

class AICloudActivityInspectorHandler : public CloudPopOverHandler
{
    Q_OBJECT
    Q_PROPERTY(InvitationModel *invitationModel READ invitationModel NOTIFY invitationModelChanged)

public:
    explicit AICloudActivityInspectorHandler(QObject *parent = nullptr);
    ~AICloudActivityInspectorHandler() override;

    InvitationModel *invitationModel() const { return _invitationModel; }

    void setModel(ActionModel *model);

signals:
    void invitationModelChanged();

public slots:
    void setInvitationModelNeedsRefresh();
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);

private:
    ActionModel *_taskModel = nullptr;
    QPointer<InvitationModel> _invitationModel;
};
