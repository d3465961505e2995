#pragma once

#include <QObject>
#include <QString>

class QDropEvent;

// Classifies one dropped link (file URL, web address or plain path) and
// prepares what a new task takes from it: a title, the plain-text body of a
// dropped mail as its note, and the local file to attach.
class XAImportHelper : public QObject
{
    Q_OBJECT

public:
    // Parses the link at once; the drop event plays no part.
    XAImportHelper(const QString &link, QDropEvent *event, QObject *parent = nullptr);

    QString parsedSubject() const { return m_parsedSubject; }
    QString parsedBody() const { return m_parsedBody; }
    bool hasParsedBody() const { return !m_parsedBody.isEmpty(); }
    bool localFileExists() const;
    QString localFilePath() const { return m_localFilePath; }

private:
    void parseURL(const QString &link);
    void parseFileURL(const QString &link);
    void parseExistingFile(const QString &path);
    void parseEMLFile(const QString &path);
    void parseVCFFile(const QString &path);

    QString m_link;
    QString m_localFilePath;
    QString m_parsedSubject;
    QString m_parsedBody;
};
