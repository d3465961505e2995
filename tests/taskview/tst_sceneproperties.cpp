/*
 * Holds SceneProperties to the answers of Qt's own property search, on items built from short
 * pieces of QML. Index lookups are repeated across types, from reused addresses and with many
 * names, so that an index remembered wrongly shows up as a difference. The remaining tests cover
 * writing only what differs and names that the scene does not declare.
 */
#include "sceneproperties.h"

#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Property access by remembered index must answer as a search by name does,
// for each scene type on its own, and write nothing that is already there.
class TestSceneProperties : public QObject
{
    Q_OBJECT

private:
    // Wraps the body in an Item and hands the object to the caller. Each call compiles a component
    // of its own, so two calls give two scene types. QML that does not compile yields null and a
    // warning with the errors, so callers check the result first.
    std::unique_ptr<QObject> create(const QByteArray &body)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.12\nItem {\n" + body + "\n}\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errorString();
        return object;
    }

    // A member, so that it outlives the objects the tests hold as locals.
    QQmlEngine m_engine;

private slots:
    // The three kinds of answer: a property the QML adds, one inherited from Item, and -1 for a
    // name found nowhere.
    void indexesAnswerAsTheSearchByName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("declared in the scene") << QByteArray("title");
        QTest::newRow("of the item type") << QByteArray("width");
        QTest::newRow("lacking") << QByteArray("itemNowhere");
    }
    void indexesAnswerAsTheSearchByName()
    {
        QFETCH(QByteArray, name);
        const auto first = create("property string title: \"\"");
        // "other" comes first here, so "title" has a different index than in the first type, and
        // an index carried over from there would be wrong.
        const auto second = create("property int other: 0\nproperty string title: \"\"");
        QVERIFY(first && second);
        // The second pass asks again for what the first has already looked up, with the two types
        // still taking turns.
        for (int pass = 0; pass < 2; ++pass) {
            for (QObject *object : {first.get(), second.get()}) {
                const QMetaObject *type = object->metaObject();
                QCOMPARE(SceneProperties::indexOf(type, name.constData()), type->indexOfProperty(name.constData()));
            }
        }
    }

    // Objects of one scene type each have a meta-object of their own.
    void objectsOfOneTypeAnswerAlike()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.12\nItem { property string title: \"\"; property int other: 0 }\n", QUrl());
        const std::unique_ptr<QObject> first(component.create());
        const std::unique_ptr<QObject> second(component.create());
        QVERIFY(first && second);
        for (QObject *object : {first.get(), second.get()}) {
            const QMetaObject *type = object->metaObject();
            for (const char *name : {"title", "other", "width", "itemNowhere"})
                QCOMPARE(SceneProperties::indexOf(type, name), type->indexOfProperty(name));
        }
        // Written to one object only: the other must keep its empty title although both come from
        // the same component.
        SceneProperties::setIfChanged(second.get(), "title", QStringLiteral("Call Anna"));
        QCOMPARE(first->property("title").toString(), QString());
        QCOMPARE(second->property("title").toString(), QStringLiteral("Call Anna"));
    }

    // A name asked for from an address that held another name before.
    void aReusedAddressAnswersItsNewName()
    {
        const auto row = create("property string title: \"\"");
        QVERIFY(row);
        const QMetaObject *type = row->metaObject();
        // Room for the longest name used, "itemNowhere", with its closing zero.
        char name[16] = "title";
        QCOMPARE(SceneProperties::indexOf(type, name), type->indexOfProperty("title"));
        // Overwrites the text in place, so the pointer stays the same. An answer remembered by
        // address alone would still be the index of "title".
        qstrcpy(name, "width");
        QCOMPARE(SceneProperties::indexOf(type, name), type->indexOfProperty("width"));
        qstrcpy(name, "itemNowhere");
        QCOMPARE(SceneProperties::indexOf(type, name), -1);
    }

    // More names than the first table holds, and more than a type keeps: each
    // asked twice, from addresses of their own, answers as the search does.
    void manyNamesAnswerAsTheSearchByName()
    {
        QByteArray body;
        for (int i = 0; i < 300; ++i)
            body += "property int p" + QByteArray::number(i) + ": 0\n";
        const auto row = create(body);
        QVERIFY(row);
        const QMetaObject *type = row->metaObject();
        QVector<QByteArray> names;
        // Even numbers give declared names and odd ones lacking names: 0 is "p0", 1 is "lacking0",
        // 2 is "p1". From 600 on they repeat, so 5000 entries hold 600 different names, each entry
        // in a buffer of its own.
        for (int i = 0; i < 5000; ++i)
            names << (i % 2 ? "lacking" : "p") + QByteArray::number(i / 2 % 300);
        // The list keeps its buffers between the passes, so the second asks from the same
        // addresses as the first.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QByteArray &name : qAsConst(names))
                QCOMPARE(SceneProperties::indexOf(type, name.constData()), type->indexOfProperty(name.constData()));
        }
    }

    void aLongNameAnswersAsTheSearchByName()
    {
        const QByteArray name = "itemWithANameFarLongerThanAnyTheRowsOfTheListDeclare";
        const auto row = create("property int " + name + ": 0");
        QVERIFY(row);
        const QMetaObject *type = row->metaObject();
        // Makes sure the name is really declared; otherwise the next comparison could pass with -1
        // on both sides.
        QVERIFY(type->indexOfProperty(name.constData()) >= 0);
        QCOMPARE(SceneProperties::indexOf(type, name.constData()), type->indexOfProperty(name.constData()));
        // One letter short of the declared name must not match, so the whole length counts.
        QCOMPARE(SceneProperties::indexOf(type, name.left(name.size() - 1).constData()), -1);
    }

    void writesOnlyValuesThatDiffer()
    {
        const auto row = create("property string title: \"Plan\"");
        QVERIFY(row);
        // titleChanged() exists only in the type made from the QML, with no C++ member to point
        // to, so the spy takes it by its text.
        QSignalSpy changes(row.get(), SIGNAL(titleChanged()));
        SceneProperties::setIfChanged(row.get(), "title", QStringLiteral("Plan"));
        QCOMPARE(changes.count(), 0);
        SceneProperties::setIfChanged(row.get(), "title", QStringLiteral("Call Anna"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(row->property("title").toString(), QStringLiteral("Call Anna"));
        QCOMPARE(SceneProperties::read(row.get(), "title").toString(), QStringLiteral("Call Anna"));
    }

    void namesTheSceneLacksAreKeptBesideIt()
    {
        const auto row = create("property string title: \"\"");
        QVERIFY(row);
        // Qt keeps a value set under an undeclared name as a dynamic property of that one object,
        // which the checks below find again.
        SceneProperties::setIfChanged(row.get(), "itemNowhere", 7);
        QCOMPARE(row->property("itemNowhere").toInt(), 7);
        QCOMPARE(SceneProperties::read(row.get(), "itemNowhere").toInt(), 7);
        QVERIFY(row->dynamicPropertyNames().contains("itemNowhere"));
        // A name neither declared nor written reads as an invalid value, which sets it apart from
        // a stored zero or empty text.
        QVERIFY(!SceneProperties::read(row.get(), "itemNeverWritten").isValid());
    }
};

QUORVANE_TEST_MAIN(TestSceneProperties)
#include "tst_sceneproperties.moc"
