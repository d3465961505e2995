// The edition's deck scenes from the program's resources under Qt Quick
// Test, over a controller that records every call and the real library
// models over a real SQLite file: four levels of projects, three of
// contexts and a project shared with us read-only.
#include "editionrecorder.h"
#include "projectlistmodel.h"
#include "quicktesthost.h"
#include "testdatabase.h"
#include "../taskmodel/taskfixture.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>

#include <memory>

namespace {
// Asked for on each use rather than kept, since the connection exists only once qmlEngineAvailable
// has opened the database.
QSqlDatabase db()
{
    return TestDatabase::master();
}

// Runs the query with the values bound to its question marks in order and returns the first column
// of each row as text. A query that fails gives an empty list, the same as one that finds no rows.
QStringList column(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList result;
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}
} // namespace

// What the deck's tests read of the file and the models: stored parents,
// orders, change-log rows and the file's bytes; the fixture written anew.
class DeckFixture : public QObject
{
    Q_OBJECT

public:
    // projects  a > b > c > e, d, and r joined read-only (a focus list row)
    // contexts  ka > kb > kc, kd
    Q_INVOKABLE bool reset(int extraProjects = 0)
    {
        // Rows whose uid starts with GLOBAL stay; the other projects, all contexts and all stored
        // positions go. The && chain stops at the first statement that fails.
        bool ok = TaskFixture::exec(db(), QStringLiteral("delete from aiprojects where uid not like 'GLOBAL%'"))
                  && TaskFixture::exec(db(), QStringLiteral("delete from aicontexts"))
                  && TaskFixture::exec(db(), QStringLiteral("delete from aiitemsorting"));
        // One transaction holds all the inserts, so that a large extraProjects does not cost a
        // commit per row.
        ok = ok && db().transaction();
        // Captures ok by reference: after one failed insert the later calls do nothing and reset
        // returns false.
        const auto project = [&](const QString &uid, const QString &name, const QString &parent) {
            ok = ok && TaskFixture::insertProject(db(), uid, name, parent);
        };
        const auto context = [&](const QString &uid, const QString &name, const QString &parent) {
            ok = ok && TaskFixture::insertContext(db(), uid, name, parent);
        };
        project("a", "Alpha", {});
        project("b", "Beta", "a");
        project("c", "Gamma", "b");
        project("e", "Epsilon", "c");
        project("d", "Delta", {});
        // The number is padded to five digits, so i = 7 gives the uid x00007 and the uids sort as
        // text in the order of their numbers.
        for (int i = 0; i < extraProjects; ++i)
            project(QStringLiteral("x%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Project %1").arg(i), {});
        // Written by hand because this row also needs informonprogress and publish_flag, which
        // make it the joined project.
        ok = ok
             && TaskFixture::exec(db(), QStringLiteral("insert into aiprojects (uid, name, type, informonprogress, "
                                                       "publish_flag) values ('r', 'Shared with me', 'P', 'owner', 0)"));
        context("ka", "Home", {});
        context("kb", "Kitchen", "ka");
        context("kc", "Fridge", "kb");
        context("kd", "Office", {});
        // Emptied last, after the commit, so that changeLog starts without rows left from writing
        // the fixture.
        ok = ok && db().commit() && TaskFixture::exec(db(), QStringLiteral("delete from aisynclog"));
        // The rows were changed behind the models' backs by plain SQL, so each model has to read
        // them again.
        for (ProjectListModel *model : m_models)
            model->fullReloadFromDB();
        return ok;
    }

    // The table name becomes part of the SQL text, as a name cannot be bound; only the uid is. The
    // result is empty both for a top-level row and for an unknown uid.
    Q_INVOKABLE QString parentOf(const QString &table, const QString &uid) const
    {
        return column(QStringLiteral("select coalesce(super_uid, '') from ") + table + QStringLiteral(" where uid=?"),
                      {uid})
            .value(0);
    }

    // The stored positions of a tree, as uids in their order.
    Q_INVOKABLE QStringList storedOrder(const QString &prefix) const
    {
        // SQL counts characters from 1, so substr from 7 drops the first six: the prefix has to be
        // six characters long for bare uids to come back.
        return column(QStringLiteral("select substr(aiprojects_uid, 7) from aiitemsorting where aiprojects_uid like ? "
                                     "order by sorting"),
                      {prefix + QLatin1Char('%')});
    }

    // One entry per logged change, oldest first: change type, table and uid with a space between
    // them.
    Q_INVOKABLE QStringList changeLog() const
    {
        return column(QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog order by id"));
    }

    // SHA-256 of the whole database file in hex, for comparing its bytes before and after an
    // action; empty when the file cannot be opened.
    Q_INVOKABLE QString fileDigest() const
    {
        QFile file(TestDatabase::masterDatabaseName());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }

    // Borrowed pointers: EditionDeckSetup owns the models, fills this list before the first reset
    // and clears it before it destroys them.
    QList<ProjectListModel *> m_models;
};

class EditionDeckSetup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test calls this slot by name before it loads the test scenes. The order matters:
    // the database is opened first, the models are built on its connection, and the fixture gets
    // the models before it writes its rows and reloads them.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
            qFatal("no database for the deck");
        const auto make = [](int type) {
            return std::make_unique<ProjectListModel>(db(), QString(), QString(), 0, 0, type);
        };
        m_focus = make(ProjectListModel::FocusModelType);
        m_projects = make(ProjectListModel::ProjectModelType);
        m_contexts = make(ProjectListModel::ContextModelType);
        m_picker = make(ProjectListModel::ProjectPickerModelType);
        m_fixture.m_models = {m_focus.get(), m_projects.get(), m_contexts.get(), m_picker.get()};
        if (!m_fixture.reset())
            qFatal("the deck's fixture was not written");
        QQmlContext *context = engine->rootContext();
        m_edition.shareWith(context);
        context->setContextProperty(QStringLiteral("deckFixture"), &m_fixture);
        // A context property does not take ownership, so the models stay with the unique_ptr
        // members.
        context->setContextProperty(QStringLiteral("focusSelectionModel"), m_focus.get());
        context->setContextProperty(QStringLiteral("projectSelectionModel"), m_projects.get());
        context->setContextProperty(QStringLiteral("contextSelectionModel"), m_contexts.get());
        // The projects with the Inbox row first, as a project picker lists them.
        context->setContextProperty(QStringLiteral("pickerSelectionModel"), m_picker.get());
        context->setContextProperty(QStringLiteral("fontColor"), QColor(Qt::white));
    }

    // Called by name once the tests are over. The models are let go before the database they read
    // from is closed.
    void cleanupTestCase()
    {
        m_fixture.m_models.clear();
        m_picker.reset();
        m_contexts.reset();
        m_projects.reset();
        m_focus.reset();
        TestDatabase::closeMaster();
    }

private:
    RecordedEdition m_edition;
    DeckFixture m_fixture;
    std::unique_ptr<ProjectListModel> m_focus;
    std::unique_ptr<ProjectListModel> m_projects;
    std::unique_ptr<ProjectListModel> m_contexts;
    std::unique_ptr<ProjectListModel> m_picker;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<EditionDeckSetup>(argc, argv, "tst_editiondeckscenes", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_editiondeck.moc"
