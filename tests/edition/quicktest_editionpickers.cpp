// The edition's sheets of choices from the program's resources under Qt
// Quick Test: the date and time picker of the reminder sheet on the
// program's clock, standing still until a test moves it, and the colour
// and project choosers over a controller that records every call, the
// projects from the real library model over a real SQLite file.
#include "editionrecorder.h"
#include "projectlistmodel.h"
#include "quicktesthost.h"
#include "testdatabase.h"
#include "../taskmodel/taskfixture.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

class EditionPickersSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
            qFatal("no database for the choosers");
        QSqlDatabase db = TestDatabase::master();
        if (!TaskFixture::insertProject(db, QStringLiteral("P-GARDEN"), QStringLiteral("Garden"))
            || !TaskFixture::insertProject(db, QStringLiteral("P-TAXES"), QStringLiteral("Taxes")))
            qFatal("the choosers' projects were not written");
        m_projects = std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0,
                                                        ProjectListModel::ProjectModelType);
        QQmlContext *context = engine->rootContext();
        m_edition.shareWith(context);
        context->setContextProperty(QStringLiteral("projectSelectionModel"), m_projects.get());
    }

    void cleanupTestCase()
    {
        m_projects.reset();
        TestDatabase::closeMaster();
    }

private:
    RecordedEdition m_edition;
    std::unique_ptr<ProjectListModel> m_projects;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<EditionPickersSetup>(argc, argv, "tst_editionpickers", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_editionpickers.moc"
