#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ImportRowWriter;
class QDomElement;

// Brings FreeMind maps, MindManager maps and OmniFocus CSV exports into the
// database as new projects, tasks and contexts. Each import runs to its end
// inside the call, in one transaction: a file that cannot be read or a write
// that fails leaves the database as it was and tells the user.
class XAImportManager : public QObject
{
    Q_OBJECT

public:
    explicit XAImportManager(QObject *parent = nullptr);

    // Each returns the uid of the (top) project made, or the empty text.
    QString processMindMapFile(const QString &fileName);
    QString processMindManagerMapFile(const QString &fileName);
    QString processOmniFocusCSVFile(const QString &fileName);

    // Splits off the record at position and moves position behind it. A
    // record whose quotes are not closed, or with a field longer than
    // MaxCSVFieldLength, clears wellFormed.
    static QStringList parseCSVRecord(const QString &text, int &position, bool *wellFormed = nullptr);
    static constexpr int MaxCSVFieldLength = 1 << 20;
    // Deeper documents are refused before they are parsed.
    static constexpr int MaxMapDepth = 1000;

signals:
    void importCompleted();

public slots:
    QString startMindManagerMapImport();
    QString startMindMapImport();
    void startOmniFocusImport();

private:
    enum class MapKind { FreeMind, MindManager };

    // Parses the map, checks its root and walks it in one transaction.
    QString importMap(const QByteArray &xml, const QString &fileName, MapKind kind);
    QString processMindMapTree(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                               ImportRowWriter &rows);
    QString processMindManagerMapTree(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                                      ImportRowWriter &rows);
    QString processMindManagerMapTopic(const QDomElement &root, const QString &rootUID, const QString &projectUID,
                                       ImportRowWriter &rows);

    static QString documentsFolder();
    // The element as XML text, indented by 4 spaces per level.
    static QString elementAsText(const QDomElement &element);
    static QString chooseFile(const QString &caption, const QString &filter, const QString &startPath,
                              const QString &extension);
    static void reportUnreadableFile(const QString &errorText);
    static void reportNotImportable(const QString &fileName, const QString &formatName);
    static void reportWriteFailure();
};
