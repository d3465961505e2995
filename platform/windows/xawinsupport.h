#pragma once

#include "calendarstore.h"

#include <QObject>
#include <QString>
#include <QStringList>

struct OutlookFolder;

// The program's Windows integration object: its registration with the
// desktop at start-up, Outlook's task folders for the import and the watch
// on Outlook's calendar. On this desktop the document type and the link
// scheme go into the user's freedesktop files (DesktopRegistration), and
// Outlook is reached through the installed OutlookStore and
// CalendarEventStore (none: not available, every list empty).
class XAWinSupport : public QObject
{
    Q_OBJECT

public:
    // The verbs a document type or a link scheme can be registered with.
    enum Command { Open = 1, New = 2, Print = 4 };

    explicit XAWinSupport(QObject *parent = nullptr);

    // What the program registers at every start.
    static QString documentId() { return QStringLiteral("Quorvane.Document"); }
    static QString documentTypeName() { return QStringLiteral("Quorvane Database Document"); }
    static QString documentExtension() { return QStringLiteral(".qvd"); }
    static QString urlScheme() { return QStringLiteral("quorvane"); }
    static QString urlSchemeDescription() { return QStringLiteral("URL:Quorvane Protocol Handler"); }

    // The icon index and DDE serve the Windows shell alone; the desktop
    // entry starts the program for the Open verb, the only one offered here.
    void registerDocumentType(const QString &documentId, const QString &fileTypeName, const QString &extension,
                              int iconIndex, bool dde, int commands);
    void registerUrlScheme(const QString &scheme, const QString &description, int iconIndex, bool dde, int commands);
    // The two atoms of a DDE conversation, made once per process; nothing answers one.
    void initDdeAtoms();

    // The task folders below the default tasks folder, or below the one the
    // user picks in Outlook, depth first, each as its name and entry id.
    QList<QStringList> outlookTasksStoreList(bool enableManualFolderSelection);
    QList<QStringList> outlookTasksStoreListForParent(const OutlookFolder *parent);
    // The tasks of the folder, one record of the calendar model's 13 columns
    // each; column 7 tells completion. The caller owns the items.
    QList<CalendarItem *> outlookTaskListFromFolderId(const QString &folderId);

    // On: the calendar's changes emit eventStoreDidChange, once each. Off:
    // the watched calendar is released, nothing more is emitted.
    void registerEventStoreChangeHandler(bool enable);
    bool isWatchingEventStore() const;

    QString ddeApplicationName() const { return m_ddeApplicationName; }
    quint16 applicationAtom() const { return m_applicationAtom; }
    quint16 topicAtom() const { return m_topicAtom; }

public slots:
    void eventStoreHasChanged();
    // Reads the current selection for its traces.
    void dumpOutlookSelection();

signals:
    void eventStoreDidChange();

private:
    // False, traced, when the command set has no Open verb.
    bool offersOpen(const QString &registered, int commands) const;

    QString m_ddeApplicationName;
    QString m_ddeTopic;
    quint16 m_applicationAtom = 0;
    quint16 m_topicAtom = 0;
};
