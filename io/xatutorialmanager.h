#pragma once

#include <QObject>
#include <QString>

class SyncDispatcher;

// Fills the open database with the tutorial: projects, contexts and tasks
// from the catalogue of SQL statements in the resources, in one transaction.
// Also opens the tutorial page of the maker's web site.
class XATutorialManager : public QObject
{
    Q_OBJECT

public:
    explicit XATutorialManager(QObject *parent = nullptr);

    // Not owned; rows written while it is set are queued for the private cloud.
    void setSyncController(SyncDispatcher *controller);

    // The user's command: writes the tutorial unless the database has one.
    void createTutorialIfMissing(int tutorial);
    // True when every entry for this platform was written; nothing stays
    // otherwise. The tutorial number plays no part.
    bool createTutorial(int tutorial);
    void openTutorialPage(bool);

signals:
    void tutorialEntriesCreated();

private:
    SyncDispatcher *m_syncController = nullptr;
};
