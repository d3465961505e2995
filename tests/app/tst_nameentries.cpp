#include "addlink.h"
#include "aiquickaddinspector.h"
#include "hostilenames.h"
#include "phonepeer.h"
#include "runningcontroller.h"
#include "syncserver.h"
#include "projectlistmodel.h"
#include "recordfieldsasread.h"
#include "testenvironment.h"
#include "xaimportmanager.h"
#include "xamydayhandler.h"

#include "../taskmodel/taskfixture.h"

#include <QDir>
#include <QQmlComponent>
#include <QSqlQuery>

namespace {
const QString Task = QStringLiteral("T-NAMES");
const QString Project = QStringLiteral("P-NAMES");
const QString Context = QStringLiteral("C-NAMES");
const QString OldTitle = QStringLiteral("Old title");
const QString OldProject = QStringLiteral("Old project");
const QString OldContext = QStringLiteral("Old context");
const QString Refused = QStringLiteral("Name Not Accepted");
const QString Phone = QStringLiteral("NAMES-PHONE");
const QString PhoneTime = QStringLiteral("2030-01-01 00:00:00 +0000");

// Every way a name comes in: typed or pasted into a title editor or an add
// field, handed over in a link, read from a file, pushed by a phone.
enum class Entry {
    TaskTitle,
    LibraryProject,
    LibraryContext,
    ProjectSettings,
    ContextSettings,
    QuickAdd,
    MyDay,
    AddLink,
    OmniFocusExport,
    PhonePush,
};

struct EntryRow
{
    Entry entry;
    const char *name;
};

const EntryRow Entries[] = {
    {Entry::TaskTitle, "task title"},
    {Entry::LibraryProject, "library project"},
    {Entry::LibraryContext, "library context"},
    {Entry::ProjectSettings, "project settings"},
    {Entry::ContextSettings, "context settings"},
    {Entry::QuickAdd, "quick add"},
    {Entry::MyDay, "My Day"},
    {Entry::AddLink, "add link"},
    {Entry::OmniFocusExport, "OmniFocus export"},
    {Entry::PhonePush, "phone push"},
};

bool renames(Entry entry)
{
    return entry <= Entry::ContextSettings;
}

// The name field of the record an entry names, as stored.
QString storedName(Entry entry)
{
    const char *read = "select name from aiitems where uid = ?";
    QString uid = Task;
    if (entry == Entry::LibraryProject || entry == Entry::ProjectSettings) {
        read = "select name from aiprojects where uid = ?";
        uid = Project;
    } else if (entry == Entry::LibraryContext || entry == Entry::ContextSettings) {
        read = "select subject from aicontexts where uid = ?";
        uid = Context;
    }
    QSqlQuery query(TestDatabase::master());
    query.prepare(QString::fromLatin1(read));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// The names of the tasks an entry added.
QStringList addedTaskNames()
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name from aiitems where uid <> ? order by id"));
    query.addBindValue(Task);
    query.exec();
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QString csvField(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

const QByteArray SceneOfMyDay = "import QtQuick 2.0\n"
                                "Item {\n"
                                "    Item {\n"
                                "        objectName: \"taskPanel_\"\n"
                                "        property int selectedTab: 1\n"
                                "        property var model: null\n"
                                "    }\n"
                                "}\n";
} // namespace

Q_DECLARE_METATYPE(Entry)

// Names as every way in brings them, on SQLite and on PostgreSQL, through
// the real main controller on its scene: each is stored as ItemName cleans
// it. A blank new title of an entry keeps the old one and says nothing; a
// blank new entry, and any name too long, is refused with a word (an export
// with such a name whole); an export's action without a name is left out
// and named; what a phone brings stays loadable, a blank name as the empty
// one.
class TestNameEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        m_backend = QString::fromLatin1(TestDatabase::SQLite);
        QVERIFY(addFixture());
        QQmlComponent component(&m_engine);
        component.setData(SceneOfMyDay, QUrl(QStringLiteral("qrc:/MyDayNames.qml")));
        m_myDayScene.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_myDayScene, qPrintable(component.errorString()));
        startMyDay();
        startQuickAdd();
    }

    void cleanupTestCase()
    {
        m_quickAdd.reset();
        m_myDay.reset();
    }

    void everyWayInStoresTheNameClean_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("verdict");
        for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
            for (const EntryRow &entry : Entries) {
                for (const HostileName &name : hostileNames()) {
                    QTest::addRow("%s, %s, %s", backend, entry.name, name.tag.constData())
                        << QString::fromLatin1(backend) << entry.entry << name.sent << name.stored
                        << int(name.verdict);
                }
            }
        }
    }

    void everyWayInStoresTheNameClean()
    {
        QFETCH(QString, backend);
        QFETCH(Entry, entry);
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        QFETCH(int, verdict);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(useBackend(backend));
        QVERIFY(resetFixture());
        const bool usable = verdict == int(ItemName::Verdict::Usable);
        const bool blank = verdict == int(ItemName::Verdict::Blank);
        FakeDialogPresenter dialogs;

        const QString answer = enter(entry, sent);
        if (QTest::currentTestFailed())
            return;

        // What the user is told, the way each way in tells: a dialog, or
        // the answer to the program that handed the link over.
        QStringList told = dialogs.messageHeadings + dialogs.askedTitles;
        if (!answer.isEmpty())
            told << answer;
        QStringList expectedTold;
        if (renames(entry)) {
            QCOMPARE(storedName(entry), usable ? stored : entry == Entry::TaskTitle ? OldTitle
                                                     : entry == Entry::LibraryContext || entry == Entry::ContextSettings
                                                         ? OldContext
                                                         : OldProject);
            if (!usable && !blank)
                expectedTold << Refused;
        } else if (entry == Entry::PhonePush) {
            // A phone's record stays loadable; one with a name too long is left out.
            QCOMPARE(addedTaskNames(), usable || blank ? QStringList{stored} : QStringList());
        } else {
            const bool leftOut = entry == Entry::OmniFocusExport && blank;
            QCOMPARE(addedTaskNames(), usable ? QStringList{stored} : QStringList());
            if (entry == Entry::AddLink && !usable)
                expectedTold << QStringLiteral("refused");
            else if (leftOut)
                expectedTold << QStringLiteral("Import Done");
            else if (entry == Entry::OmniFocusExport && !usable)
                expectedTold << QStringLiteral("Import failed");
            else if (entry == Entry::QuickAdd && blank)
                expectedTold << QStringLiteral("Empty Task Title");
            else if (!usable)
                expectedTold << Refused;
        }
        QCOMPARE(told, expectedTold);
        if (!dialogs.messageTexts.isEmpty() && !usable && !blank)
            QVERIFY2(dialogs.messageTexts.constFirst().contains(QLocale().toString(ItemName::MaxLength)),
                     qPrintable(dialogs.messageTexts.constFirst().left(300)));
    }

private:
    // The controller on a database of that backend, with the records the
    // entries rename.
    bool useBackend(const QString &backend)
    {
        if (backend == m_backend)
            return true;
        m_backend = backend;
        if (backend == QLatin1String(TestDatabase::PostgreSQL))
            TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
        // My Day's list and quick add's form are made anew on the database now open.
        m_myDay.reset();
        m_quickAdd.reset();
        m_app.controller->databasePreferencesChanged();
        startMyDay();
        startQuickAdd();
        return TestDatabase::master().driverName()
                   == (backend == QLatin1String(TestDatabase::PostgreSQL) ? QLatin1String("QPSQL")
                                                                          : QLatin1String("QSQLITE"))
               && addFixture();
    }

    void startMyDay()
    {
        m_myDay = std::make_unique<XAMyDayHandler>();
        m_myDay->setRootObject(m_myDayScene.get());
    }

    void startQuickAdd()
    {
        m_quickAdd = std::make_unique<AIQuickAddInspector>(&m_app.globals);
        connect(m_quickAdd.get(), &AIQuickAddInspector::quickAddTask, m_app.controller->dock(),
                &AIActionDockWidget::addNewQuickTask);
    }

    bool addFixture()
    {
        QSqlDatabase db = TestDatabase::master();
        if (!TaskFixture::insertProject(db, Project, OldProject) || !TaskFixture::insertContext(db, Context, OldContext))
            return false;
        m_app.taskView()->reloadLibrary();
        return true;
    }

    // The old names again, only the task to rename in the Inbox, and the
    // Inbox on show.
    bool resetFixture()
    {
        QSqlDatabase db = TestDatabase::master();
        const bool reset = TaskFixture::exec(db, QStringLiteral("delete from aiitems"))
                           && TaskFixture::exec(db, QStringLiteral("update aiprojects set name = ? where uid = ?"),
                                                {OldProject, Project})
                           && TaskFixture::exec(db, QStringLiteral("update aicontexts set subject = ? where uid = ?"),
                                                {OldContext, Context})
                           && TaskFixture::insertTask(db, TaskFixture::task(qPrintable(Task), "GLOBAL INBOX", "",
                                                                            qPrintable(OldTitle)));
        // The names were put back behind the program's back: it reads them
        // again, as after a change it is told of.
        RecordFieldsAsRead::forgetConnection(db.connectionName());
        m_app.taskView()->projectModel()->reloadProjects();
        m_app.taskView()->contextModel()->reloadProjects();
        return reset && m_app.showList(QStringLiteral("GLOBAL INBOX"))
               && m_app.taskView()->model()->indexForUID(Task, QString()).isValid();
    }

    // The name goes in that way; returns the answer a refused add link gets.
    QString enter(Entry entry, const QString &name)
    {
        AIActionMapWidget *taskView = m_app.taskView();
        switch (entry) {
        case Entry::TaskTitle:
            // The node's and the inspector's title editors hand the title over alike.
            taskView->dataChangedByIndex(Task, QString(), QStringLiteral("name"), name);
            break;
        case Entry::LibraryProject:
            taskView->updateProjectTitle(Project, name);
            break;
        case Entry::LibraryContext:
            taskView->updateContextTitle(Context, name);
            break;
        case Entry::ProjectSettings:
            taskView->setNameForProject(Project, name);
            break;
        case Entry::ContextSettings:
            taskView->setNameForContext(Context, name);
            break;
        case Entry::QuickAdd:
            m_quickAdd->showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
            m_quickAdd->quickAddTaskRequested(name, QString());
            break;
        case Entry::MyDay:
            m_myDay->addTaskFromMyDay(name);
            break;
        case Entry::AddLink: {
            const SingleInstance::Answer answer =
                m_app.controller->addHandedOverLink(AddLink::build(name, QString(), false, false));
            return answer.kind == SingleInstance::Answer::Kind::Refused ? QStringLiteral("refused") : QString();
        }
        case Entry::OmniFocusExport: {
            const QString path = QDir::home().filePath(QStringLiteral("names.csv"));
            QFile file(path);
            const QString text = QStringLiteral("Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,"
                                                "Duration,Flagged,Notes\n1,Action,%1,,,,,,,0,\n")
                                     .arg(csvField(name));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
                QTest::qFail("the export could not be written", __FILE__, __LINE__);
                break;
            }
            file.close();
            XAImportManager().processOmniFocusCSVFile(path);
            break;
        }
        case Entry::PhonePush: {
            SyncServer server;
            server.setDatabase(TestDatabase::master());
            const QString document = PhoneDocument()
                                         .update(QStringLiteral("aiitems"),
                                                 {{QStringLiteral("uid"), QStringLiteral("PHONE-T1")},
                                                  {QStringLiteral("name"), name},
                                                  {QStringLiteral("aiprojects_uid"), QStringLiteral("GLOBAL INBOX")}})
                                         .text();
            if (server.processPushedMessage(Phone, document, PhoneTime) != SyncServer::PushResult::Applied)
                QTest::qFail("the phone's document was not applied", __FILE__, __LINE__);
            break;
        }
        }
        return QString();
    }

    RunningController m_app;
    QString m_backend;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_myDayScene;
    std::unique_ptr<XAMyDayHandler> m_myDay;
    std::unique_ptr<AIQuickAddInspector> m_quickAdd;
};

QUORVANE_TEST_MAIN(TestNameEntries)
#include "tst_nameentries.moc"
