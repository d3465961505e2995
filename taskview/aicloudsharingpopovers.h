#pragma once

#include "aipickerpopover.h"
#include "membermodel.h"

#include <QPointer>

class ActionModel;
class AICloudActivityInspectorHandler;
class AICloudShareInspectorHandler;
class InvitationModel;

// The older pop-over windows of project sharing and of the account's
// invitations. Each is the QtHandler of its form and hands the form's calls
// to the same handler the live pop-overs use, so both follow one set of
// rules. Nothing in the program opens them.

// Sharing the current project: its members and the invitation of one more.
class AIShareOnCloudInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIShareOnCloudInspector(ActionModel *model, QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

    AICloudShareInspectorHandler *handler() const { return _handler; }
    // The list whose members show; type 0 a project, 1 a context.
    void setCurrentProjectUID(const QString &uid, int type);

    Q_INVOKABLE bool isCurrentProjectSharedForMember(const QString &email);

signals:
    void showPrivateSyncSettingsRequested();

public slots:
    void inviteButtonPressed(const QString &name, const QString &email, int memberType);
    void removeMember(const QString &uid);
    void setMemberModelNeedsRefreshWithType(MemberModel::MemberOptions selectedType, const QString &selectedUID);
    void moreOptionsButtonPressed();

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private slots:
    void _moreOptionsButtonPressed();

private:
    void publishAccount();

    AICloudShareInspectorHandler *_handler;
};

// The account's invitations to shared projects, with their answers.
class AICloudActivityInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AICloudActivityInspector(ActionModel *model, QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

    AICloudActivityInspectorHandler *handler() const { return _handler; }

public slots:
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void setInvitationModelNeedsRefresh();

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    void publishAccount();
    // The handler's current model into the form, its count into the header.
    void publishInvitationModel();

    AICloudActivityInspectorHandler *_handler;
    QPointer<InvitationModel> _shownModel;
};
