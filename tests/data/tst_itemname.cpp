/*
 * Sends raw names through ItemName::clean and checks the verdict, the cleaned text and the refusal
 * that come back. The rows of hostileNames() bring their expected results with them; the rows
 * added here cover trimming, the length bound and characters beyond the BMP. A usable name has its
 * text and no refusal, while any other verdict needs a refusal text.
 */
#include "hostilenames.h"
#include "itemname.h"

#include <QtTest>

// Names from outside, cleaned before they become a task's, project's or
// context's name.
class TestItemName : public QObject
{
    Q_OBJECT

private slots:
    void cleansAndJudges_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("verdict");
        for (const HostileName &name : hostileNames())
            QTest::newRow(name.tag.constData()) << name.sent << name.stored << int(name.verdict);
        // Spaces at the ends go; a name the cleaning shortens to the bound is usable.
        QTest::newRow("trimmed") << QStringLiteral("  \t Call Anna \n") << QStringLiteral("Call Anna")
                                 << int(ItemName::Verdict::Usable);
        // Before cleaning this is MaxLength + 2 units long. The right-to-left override U+202E and
        // the space both go, which leaves exactly MaxLength, still within the bound.
        QTest::newRow("within the bound once cleaned")
            << QString(ItemName::MaxLength, QLatin1Char('y')) + QChar(0x202e) + QLatin1Char(' ')
            << QString(ItemName::MaxLength, QLatin1Char('y')) << int(ItemName::Verdict::Usable);
        QTest::newRow("non-BMP kept") << QString::fromUtf8("Plan \xF0\x9F\x9A\x80 launch")
                                      << QString::fromUtf8("Plan \xF0\x9F\x9A\x80 launch")
                                      << int(ItemName::Verdict::Usable);
    }

    void cleansAndJudges()
    {
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        QFETCH(int, verdict);
        const ItemName name = ItemName::clean(sent);
        QCOMPARE(int(name.verdict()), verdict);
        if (name.isUsable()) {
            QCOMPARE(name.text(), stored);
            QVERIFY(name.refusalText().isEmpty());
        } else {
            QVERIFY(!name.refusalText().isEmpty());
        }
        // The stored text of a row is compared only for usable names; of the refused ones, only a
        // blank name has its text checked.
        if (name.verdict() == ItemName::Verdict::Blank)
            QVERIFY(name.text().isEmpty());
    }

    void refusalNamesTheBound_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::newRow("latin") << QString(5000, QLatin1Char('z'));
        // A rocket is two UTF-16 units and one character.
        QTest::newRow("astral") << rockets(5000);
    }

    void refusalNamesTheBound()
    {
        QFETCH(QString, sent);
        const ItemName name = ItemName::clean(sent);
        QVERIFY2(name.refusalText().contains(QStringLiteral("4,096")), qPrintable(name.refusalText()));
        // The length is counted in characters: 5,000 rockets are 10,000 UTF-16 units, and a
        // message that counted units would fail the astral row.
        QVERIFY2(name.refusalText().contains(QStringLiteral("5,000")), qPrintable(name.refusalText()));
    }
};

QTEST_GUILESS_MAIN(TestItemName)
#include "tst_itemname.moc"
