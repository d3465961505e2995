// libFuzzer entry: any bytes as an OmniFocus CSV export (the record splitter
// and both passes), as a FreeMind map and as the document of a MindManager
// archive (the tree walks), written into an in-memory database that is
// emptied after every input.
#include "dbschema.h"
#include "dialogpresenter.h"
#include "dbhandler.h"
#include "sqldialect.h"
#include "xaimportmanager.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtGui/private/qzipwriter_p.h>

namespace {
// Answers each dialog with Cancel at once and drops messages, so no import waits for a user during
// fuzzing.
class SilentDialogs : public DialogPresenter
{
public:
    int execDialog(const QString &, const QString &, const QString &, const QString &, const QString &,
                   const QString &, const QString &) override
    {
        return Cancel;
    }
    void showMessage(const QString &, const QString &, const QString &) override {}
};

struct Setup
{
    Setup()
    {
        // QCoreApplication keeps references to argc and argv for as long as it lives, so they are
        // static and not locals of the constructor.
        static int argc = 1;
        static char name[] = "fuzz_imports";
        static char *argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
        DialogPresenter::install(&dialogs);
        // Registered under the master connection's name, by which the clean-up after each input
        // finds it again. The registration outlives this local handle, and the in-memory database
        // lasts as long as that connection stays open.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromLatin1(DBHandler::MasterConnectionName));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery query(db);
        for (const QString &table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog"})
            query.exec(SqlDialect::createTableStatement(SqlDialect::SQLite, *DBSchema::table(table)));
    }
    QCoreApplication *application;
    SilentDialogs dialogs;
    QTemporaryDir folder;
    XAImportManager manager;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first input and reused for the later ones, so the application and the tables
    // are created once per process.
    static Setup setup;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromUtf8(bytes);
    // The loop has no step of its own: parseCSVRecord() has to move position forward on each call,
    // or the input hangs here.
    for (int position = 0; position < text.size();)
        XAImportManager::parseCSVRecord(text, position);

    // A recognised header lets the rest reach both passes.
    const QString csv = setup.folder.filePath(QStringLiteral("input.csv"));
    QFile file(csv);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n");
        file.write(bytes);
        // Closing flushes the buffered bytes, so the import reads the whole input from disk.
        file.close();
        setup.manager.processOmniFocusCSVFile(csv);
    }
    const QString map = setup.folder.filePath(QStringLiteral("input.mm"));
    QFile mapFile(map);
    if (mapFile.open(QIODevice::WriteOnly)) {
        mapFile.write(bytes);
        mapFile.close();
        setup.manager.processMindMapFile(map);
    }
    const QString archive = setup.folder.filePath(QStringLiteral("input.mmap"));
    {
        // The block ends the writer's life before the import. Its destructor finishes the archive
        // by writing the directory of entries, without which the file could not be opened as a
        // zip.
        QZipWriter writer(archive);
        writer.addFile(QStringLiteral("Document.xml"), bytes);
    }
    setup.manager.processMindManagerMapFile(archive);
    QSqlQuery query(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)));
    // Rows left behind would let one input affect the next, and a crash could then not be repeated
    // from its input alone. The list has to match the tables created in Setup.
    for (const QString &table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog"})
        query.exec(QStringLiteral("delete from ") + table);
    return 0;
}
