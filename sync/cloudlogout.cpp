/*
 * Asks before a logout and, if the user wishes, has the waiting changes sent first. ask() shows
 * what leavingOn() counted, then either emits confirmed() or hands over to sendFirst(), which
 * waits for one of two signals of the client. The m_sent connection doubles as the mark of a send
 * under way, so stopWaiting() has to run on either outcome, or ask() would keep returning without
 * a question.
 */
#include "cloudlogout.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "sqlrunner.h"
#include "xaprivatecloudsynccontroller.h"

namespace {
// Used as a subquery by both project and task counts, so that the two numbers in the question
// speak of the same projects.
const QString JoinedProjects =
    QStringLiteral("select uid from aiprojects where (informonprogress is not null and informonprogress <> '')");

int count(QSqlDatabase db, const QString &statement)
{
    return SqlRunner::value(db, SqlStatement(statement)).toInt();
}
} // namespace

CloudLogout::Leaving CloudLogout::leavingOn(QSqlDatabase db)
{
    Leaving leaving;
    // The backlog may hold several rows for one record: three changes to one task count as 1.
    leaving.waitingChanges =
        count(db, QStringLiteral("select count(*) from (select distinct tablename, uid from aisyncdispatch) waiting"));
    leaving.sharedProjects = count(db, QStringLiteral("select count(*) from (%1) joined").arg(JoinedProjects));
    leaving.sharedTasks = count(db, QStringLiteral("select count(*) from aiitems where aiprojects_uid in (%1) "
                                                   "and (deleted_flag=0 or deleted_flag is null)")
                                        .arg(JoinedProjects));
    return leaving;
}

QString CloudLogout::questionText(const Leaving &leaving)
{
    // sharedTasks needs no test: tasks are counted only inside shared projects, so without a
    // project it is 0.
    if (leaving.waitingChanges == 0 && leaving.sharedProjects == 0)
        return tr("This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system "
                  "will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud "
                  "or other devices.");
    QStringList text{tr("This will stop Cloud Sync. Your own projects and tasks stay on this computer and in the "
                        "Cloud.")};
    if (leaving.sharedProjects > 0)
        text << tr("The projects other members share with you leave this computer: %1 with %2. They stay in the "
                   "Cloud.")
                    .arg(tr("%n project(s)", "", leaving.sharedProjects), tr("%n task(s)", "", leaving.sharedTasks));
    if (leaving.waitingChanges > 0)
        text << tr("%n change(s) made here have not reached the Cloud yet. Send them first, or the Cloud and your "
                   "other devices never get them.",
                   "", leaving.waitingChanges);
    return text.join(QLatin1Char(' '));
}

CloudLogout::CloudLogout(QObject *parent)
    : QObject(parent)
{
}

void CloudLogout::setCloudClient(XAPrivateCloudSyncController *client)
{
    // A send waiting on the previous client is given up, so that its late signal cannot confirm a
    // logout.
    stopWaiting();
    m_client = client;
}

void CloudLogout::ask(const QString &logoutLabel)
{
    // One question at a time: a send under way already leads to the logout.
    if (m_sent)
        return;
    // Without a client the counts are all 0, which leads to the plain question.
    const Leaving leaving = m_client ? leavingOn(m_client->database()) : Leaving();
    const bool waiting = leaving.waitingChanges > 0;
    // The last label belongs to Confirm and the first to Info. With changes waiting, Confirm means
    // "Send First" and Info "Log Out Anyway"; with none, Confirm carries logoutLabel.
    const int answer = DialogPresenter::current()->execDialog(
        tr("Logout from Cloud"), tr("Logout from Cloud"), questionText(leaving), QString(),
        waiting ? tr("Log Out Anyway") : QString(), tr("Cancel"), waiting ? tr("Send First") : logoutLabel);
    // The order matters: Confirm logs out in the second branch only because the first has taken
    // the case with waiting changes. Cancel matches neither and emits nothing.
    if (answer == DialogPresenter::Confirm && waiting)
        sendFirst();
    else if (answer == DialogPresenter::Confirm || (answer == DialogPresenter::Info && waiting))
        emit confirmed();
}

void CloudLogout::sendFirst()
{
    if (!m_client || !m_client->sendWaitingChanges()) {
        tellNotSent(tr("the Cloud cannot be reached"));
        return;
    }
    m_sent = connect(m_client, &XAPrivateCloudSyncController::waitingChangesSent, this, [this] {
        // Cleared before confirmed() goes out, so that a receiver that calls ask() finds no send
        // under way.
        stopWaiting();
        emit confirmed();
    });
    m_notSent = connect(m_client, &XAPrivateCloudSyncController::waitingChangesNotSent, this, [this] {
        stopWaiting();
        tellNotSent(tr("the Cloud did not take them all"));
    });
    emit sending();
}

void CloudLogout::stopWaiting()
{
    // Disconnecting an empty connection does nothing, so this may also run when no send is under
    // way.
    disconnect(m_sent);
    disconnect(m_notSent);
    m_sent = {};
    m_notSent = {};
}

void CloudLogout::tellNotSent(const QString &why)
{
    qCWarning(lcSync) << "Logout kept: the waiting changes were not sent";
    DialogPresenter::current()->showMessage(
        tr("Changes Not Sent"),
        tr("The changes made here could not be sent: %1. You are still logged in, and nothing was dropped. Try "
           "again later, or log out without them.")
            .arg(why),
        tr("OK"));
}
