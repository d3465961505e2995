/*
 * Checks that looking up an object by name keeps agreeing with the object tree while the tree
 * changes. Each test builds a small tree of plain QObjects, sets its top as the root and asks for
 * a name, often once before and once after a change. The first question gives the lookup something
 * to remember; the second shows whether it still checks that memory. No test tells the lookup
 * about a change, apart from setting a new root.
 */
#include "namedobjectlookup.h"

#include <QtTest>

#include <memory>

// The lookup remembers what it found, and must never hand out an object a
// fresh search below the root would not find.
class TestNamedObjectLookup : public QObject
{
    Q_OBJECT

private:
    // The parent owns the new object, so the trees clean themselves up when their root goes.
    static QObject *named(const QString &name, QObject *parent)
    {
        auto *object = new QObject(parent);
        object->setObjectName(name);
        return object;
    }

private slots:
    void findsRootAndNestedObjects()
    {
        QObject root;
        root.setObjectName(QStringLiteral("root"));
        QObject *inner = named(QStringLiteral("inner"), named(QStringLiteral("middle"), &root));
        NamedObjectLookup lookup;
        QCOMPARE(lookup.find(QStringLiteral("inner")), nullptr);
        lookup.setRoot(&root);
        QCOMPARE(lookup.find(QStringLiteral("root")), &root);
        QCOMPARE(lookup.find(QStringLiteral("inner")), inner);
        // Asked twice on purpose: a remembered answer must equal the searched one.
        QCOMPARE(lookup.find(QStringLiteral("inner")), inner);
        QCOMPARE(lookup.find(QStringLiteral("absent")), nullptr);
    }

    void objectsAppearingLaterAreFound()
    {
        QObject root;
        NamedObjectLookup lookup;
        lookup.setRoot(&root);
        // A miss must not be remembered, or the object added next would stay unfound.
        QCOMPARE(lookup.find(QStringLiteral("late")), nullptr);
        QObject *late = named(QStringLiteral("late"), &root);
        QCOMPARE(lookup.find(QStringLiteral("late")), late);
    }

    void aRememberedObjectIsCheckedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("deleted") << "delete";
        QTest::newRow("renamed") << "rename";
        QTest::newRow("moved out from under the root") << "reparent";
    }

    void aRememberedObjectIsCheckedAgain()
    {
        QFETCH(QString, change);
        QObject root;
        QObject elsewhere;
        // Both objects bear the same name, and the one under "a" is found first because "a" was
        // added first. Once it no longer qualifies, the search has to go on to "b".
        QObject *first = named(QStringLiteral("picker"), named(QStringLiteral("a"), &root));
        QObject *second = named(QStringLiteral("picker"), named(QStringLiteral("b"), &root));
        NamedObjectLookup lookup;
        lookup.setRoot(&root);
        QCOMPARE(lookup.find(QStringLiteral("picker")), first);
        if (change == QLatin1String("delete"))
            delete first;
        else if (change == QLatin1String("rename"))
            first->setObjectName(QStringLiteral("other"));
        else
            first->setParent(&elsewhere);
        // After the move, the first object is still alive and still called "picker"; only its
        // missing tie to the root rules it out.
        QCOMPARE(lookup.find(QStringLiteral("picker")), second);
    }

    void aNewRootForgetsTheOldScene()
    {
        auto oldRoot = std::make_unique<QObject>();
        named(QStringLiteral("bar"), oldRoot.get());
        QObject newRoot;
        QObject *bar = named(QStringLiteral("bar"), &newRoot);
        NamedObjectLookup lookup;
        lookup.setRoot(oldRoot.get());
        QVERIFY(lookup.find(QStringLiteral("bar")));
        // The old root is still alive here, so its "bar" would pass a check of life and name
        // alone.
        lookup.setRoot(&newRoot);
        QCOMPARE(lookup.find(QStringLiteral("bar")), bar);
        oldRoot.reset();
        lookup.setRoot(nullptr);
        QCOMPARE(lookup.find(QStringLiteral("bar")), nullptr);
    }

    void aDeletedRootFindsNothing()
    {
        auto root = std::make_unique<QObject>();
        named(QStringLiteral("bar"), root.get());
        NamedObjectLookup lookup;
        lookup.setRoot(root.get());
        QVERIFY(lookup.find(QStringLiteral("bar")));
        // The lookup is not told, so it has to notice by itself that its root is gone.
        root.reset();
        QCOMPARE(lookup.find(QStringLiteral("bar")), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestNamedObjectLookup)
#include "tst_namedobjectlookup.moc"
