/*
 * Feeds small property list texts to PlistCatalogue::read() and checks the entries it returns. The
 * helpers plist() and dict() put the texts together, so a test spells out just the part it is
 * about. A catalogue that is read gives one entry per dict, and one that is refused gives false
 * and an empty list.
 */
#include "plistcatalogue.h"
#include "testenvironment.h"

namespace {
// The opening root tag can be replaced to try another version or none; the closing tag is always
// that of a plist.
QString plist(const QString &arrays, const QString &root = QStringLiteral("<plist version=\"1.0\">"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + root + arrays + QStringLiteral("</plist>");
}

// Takes key and value in turn and puts them in unescaped, so they must hold no markup of their
// own.
QString dict(const QStringList &pairs)
{
    QString text = QStringLiteral("<dict>");
    // The bound i + 1 leaves out a last key without a value: three texts give one pair.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        text += QStringLiteral("<key>%1</key><string>%2</string>").arg(pairs.at(i), pairs.at(i + 1));
    return text + QStringLiteral("</dict>");
}
} // namespace

// The one reader of the "Templates.plist" catalogues.
class TestPlistCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryDictInOrder()
    {
        // Two arrays, with two dicts in the first and one in the second, must come out as one list
        // of three.
        const QString text = plist(QStringLiteral("<array>") + dict({"title", "One", "template", "one.html"})
                                   + dict({"title", "Two", "uid", "U2"}) + QStringLiteral("</array><array>")
                                   + dict({"title", "Three"}) + QStringLiteral("</array>"));
        QVector<PlistCatalogue::Entry> entries;
        QVERIFY(PlistCatalogue::read(text, &entries));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).value(QStringLiteral("title")), QStringLiteral("One"));
        QCOMPARE(entries.at(0).value(QStringLiteral("template")), QStringLiteral("one.html"));
        QCOMPARE(entries.at(1).value(QStringLiteral("uid")), QStringLiteral("U2"));
        QCOMPARE(entries.at(2).value(QStringLiteral("title")), QStringLiteral("Three"));
    }

    void pairsOfAnyElementNames_data()
    {
        QTest::addColumn<QString>("dictText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("comment");
        QTest::newRow("repeated key, last wins")
            << dict({"title", "First", "comment", "c", "title", "Last"}) << "Last" << "c";
        // Pairs go by position: the first element is the key and the second its value, whatever
        // they are called.
        QTest::newRow("other element names") << "<dict><a>title</a><b>Named</b></dict>" << "Named" << "";
        // A missing comment and an empty one look the same here, since value() returns a null text
        // for an unknown key and that equals "".
        QTest::newRow("key without value") << "<dict><key>title</key><string>T</string><key>comment</key></dict>"
                                           << "T" << "";
    }

    void pairsOfAnyElementNames()
    {
        QFETCH(QString, dictText);
        QFETCH(QString, title);
        QFETCH(QString, comment);
        QVector<PlistCatalogue::Entry> entries;
        QVERIFY(PlistCatalogue::read(plist(QStringLiteral("<array>") + dictText + QStringLiteral("</array>")), &entries));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst().value(QStringLiteral("title")), title);
        QCOMPARE(entries.constFirst().value(QStringLiteral("comment")), comment);
    }

    void refusesWhatIsNoCatalogue_data()
    {
        QTest::addColumn<QString>("text");
        const QString arrays = QStringLiteral("<array>") + dict({"title", "T"}) + QStringLiteral("</array>");
        QTest::newRow("empty") << QString();
        QTest::newRow("not XML") << "title = T";
        // Three characters less leave "</pli" at the end, so every entry has been read before the
        // error shows. The entries must not be handed out even then.
        QTest::newRow("unclosed") << plist(arrays).chopped(3);
        QTest::newRow("wrong root") << QStringLiteral("<list>") + arrays + QStringLiteral("</list>");
        QTest::newRow("version 2.0") << plist(arrays, QStringLiteral("<plist version=\"2.0\">"));
    }

    void refusesWhatIsNoCatalogue()
    {
        QFETCH(QString, text);
        // Starts with an entry from elsewhere, to see that a refused text also clears what the
        // caller passed in.
        QVector<PlistCatalogue::Entry> entries{PlistCatalogue::Entry{{QStringLiteral("stale"), QStringLiteral("x")}}};
        QVERIFY(!PlistCatalogue::read(text, &entries));
        QVERIFY(entries.isEmpty());
    }

    // A missing version is accepted, while a version other than 1.0 is refused above.
    void versionMayBeLeftOut()
    {
        QVector<PlistCatalogue::Entry> entries;
        QVERIFY(PlistCatalogue::read(plist(QStringLiteral("<array>") + dict({"title", "T"}) + QStringLiteral("</array>"),
                                           QStringLiteral("<plist>")),
                                     &entries));
        QCOMPARE(entries.size(), 1);
    }
};

// The class is declared in this source file, so its moc output has to be included below.
QUORVANE_TEST_MAIN(TestPlistCatalogue)
#include "tst_plistcatalogue.moc"
