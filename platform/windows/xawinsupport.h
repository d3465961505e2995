#pragma once

#include <QObject>
#include <QString>

// The program's Windows integration object: its registration with the
// desktop at start-up. On this desktop the document type and the link
// scheme go into the user's freedesktop files (DesktopRegistration).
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

    QString ddeApplicationName() const { return m_ddeApplicationName; }
    quint16 applicationAtom() const { return m_applicationAtom; }
    quint16 topicAtom() const { return m_topicAtom; }

private:
    // False, traced, when the command set has no Open verb.
    bool offersOpen(const QString &registered, int commands) const;

    QString m_ddeApplicationName;
    QString m_ddeTopic;
    quint16 m_applicationAtom = 0;
    quint16 m_topicAtom = 0;
};
