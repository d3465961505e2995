#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "testenvironment.h"

using namespace LibraryFixture;

namespace {
enum class Tree { Projects, Contexts };

// Stored manual positions under one prefix, as "uid=position" in position order.
QStringList storedOrder(const QString &prefix)
{
    return column(QStringLiteral("select substr(aiprojects_uid, 7) || '=' || sorting from aiitemsorting "
                                 "where aiprojects_uid like ? order by sorting"),
                  {prefix + QLatin1Char('%')});
}

bool replaceOrder(ProjectListModel &model, Tree tree, const QStringList &uids)
{
    return tree == Tree::Projects ? model.replaceProjectSortOrder(uids) : model.replaceContextSortOrder(uids);
}
} // namespace

// The library list's visual order kept as the manual order of its tree: the
// whole list in one transaction, with the change-log rows of each write.
class TestLibrarySortOrder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeMaster(); }

    void replaceWritesPositionsFromZero_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("otherPrefix");
        QTest::newRow("projects") << int(Tree::Projects) << "PSORT" << "CSORT";
        QTest::newRow("contexts") << int(Tree::Contexts) << "CSORT" << "PSORT";
    }

    void replaceWritesPositionsFromZero()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QFETCH(QString, otherPrefix);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        QVERIFY(replaceOrder(model, Tree(tree), {"a", "b", "c"}));
        QVERIFY(run(QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('x', ?, 0)"),
                    {otherPrefix + QStringLiteral(" other")}));
        const QStringList oldRows = column(QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ?"),
                                           {prefix + QLatin1Char('%')});
        const int logged = changeLog().size();

        QVERIFY(replaceOrder(model, Tree(tree), {"c", "a", "b", "d"}));

        QCOMPARE(storedOrder(prefix), QStringList({"c=0", "a=1", "b=2", "d=3"}));
        // The other tree's order is not touched.
        QCOMPARE(storedOrder(otherPrefix), QStringList({"other=0"}));
        const QStringList log = changeLog().mid(logged);
        QCOMPARE(log.size(), oldRows.size() + 4);
        for (const QString &row : oldRows)
            QVERIFY2(log.contains(QStringLiteral("DELETE aiitemsorting ") + row), qPrintable(log.join('\n')));
        QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting ")).size(), 4);
    }

    void faultMidwayKeepsTheOldOrder_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("projects") << int(Tree::Projects) << "PSORT";
        QTest::newRow("contexts") << int(Tree::Contexts) << "CSORT";
    }

    void faultMidwayKeepsTheOldOrder()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        QVERIFY(replaceOrder(model, Tree(tree), {"a", "b", "c"}));
        const QStringList before = storedOrder(prefix);
        const QStringList logBefore = changeLog();
        // The third position cannot be written.
        QVERIFY(run(QStringLiteral("create trigger refuse_third before insert on aiitemsorting when new.sorting = 2 "
                                   "begin select raise(abort, 'refused'); end")));

        QVERIFY(!replaceOrder(model, Tree(tree), {"c", "b", "a"}));

        QCOMPARE(storedOrder(prefix), before);
        QCOMPARE(changeLog(), logBefore);
    }
};

QUORVANE_TEST_MAIN(TestLibrarySortOrder)
#include "tst_librarysortorder.moc"
