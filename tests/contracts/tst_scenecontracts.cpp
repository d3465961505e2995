/*
 * Checks the QML scenes and scripts in the resources against the meta-objects of the C++ classes
 * behind their context names. initTestCase does the main work once: it reads the files, gives them
 * all to one SceneScanner, scans each and sorts the uses into answered, pending or failed.
 * sceneUses, computedMembersResolve, dispatchTablesFindEntries and pendingListIsCurrent report
 * what that pass left in the members, so they depend on it. readerFindsUses and metaRules need no
 * scene; they try the scanner on short snippets and the meta-object rules on the small Sample
 * class.
 */
#include "contractnames.h"
#include "findings.h"
#include "metacontract.h"
#include "pendinglist.h"
#include "scenescanner.h"
#include "testenvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

// Every use a scene of the resources makes of a native object it knows by
// name must name a member of the real class that answers it: read from the
// class's meta-object, not from a copy. The pending list names the uses
// whose missing end an open issue builds; nothing else may stay unresolved,
// and no line of the list may outlive its need.

namespace {
// Commands of tables that a scene dispatches as table[key] = [object, member].
QList<SceneScanner::DispatchTable> dispatchTables()
{
    // The task document's Control and Alt shortcuts, called without arguments:
    // in the container scene, in the part of it that holds the document.
    return {{QRegularExpression(QStringLiteral(R"(^QMLUI/Map/MapExtContainer(/ContainerDocumentFrame)?\.qml$)")),
             {{QStringLiteral("task"), QStringLiteral("QtHandler")},
              {QStringLiteral("application"), QStringLiteral("QtApplicationHandler")}},
             0}};
}

// Every QML scene and script of the program's resources, by resource path.
QMap<QString, QString> sceneFiles()
{
    QMap<QString, QString> files;
    for (const char *folder : {":/QMLUI", ":/Zan", ":/riruzaz", ":/welcome"}) {
        QDirIterator it(QString::fromLatin1(folder), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // mid(2) drops the leading ":/", so ":/QMLUI/mainWindows.qml" becomes
            // "QMLUI/mainWindows.qml", the form that the dispatch table's pattern expects.
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName().mid(2), QString::fromUtf8(file.readAll()));
        }
    }
    return files;
}

// What the reader finds in a snippet read as the container scene, beside a
// small library: "line:Name::member/kind" per use, "unresolved line" per
// computed member it cannot name.
QStringList uses(const QString &text, const QStringList &names)
{
    SceneScanner scanner(names, dispatchTables());
    // The snippet takes the container's real path because the dispatch table's pattern is anchored
    // to it; under another path the table would not apply.
    scanner.addFile(QStringLiteral("QMLUI/Map/MapExtContainer.qml"), text);
    scanner.addFile(QStringLiteral("QMLUI/Map/Library.js"),
                    QStringLiteral("function fonts(dialog, handler) {\n  dialog.font = handler.lightFont(3)\n}\n"));
    const SceneScanner::Result result = scanner.scan(QStringLiteral("QMLUI/Map/MapExtContainer.qml"));
    QStringList found;
    for (const MemberUse &use : result.uses)
        found << QStringLiteral("%1:%2").arg(use.line).arg(MetaContract::key(use.name, use));
    // Takes the second field between colons, the line number: a finding that starts "file.qml:2:"
    // becomes "unresolved 2".
    for (const QString &finding : result.unresolved)
        found << QStringLiteral("unresolved ") + finding.section(QLatin1Char(':'), 1, 1);
    return found;
}

// A small class to read the meta-object rules on.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int size READ size WRITE setSize)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    int size() const { return 0; }
    void setSize(int) {}
    QString title() const { return QString(); }
    // moc records a default argument as a second, shorter method, so the meta-object has
    // open(int,int) and open(int), and both 1 and 2 arguments fit.
    Q_INVOKABLE void open(int, int = 0) {}

public slots:
    void close() {}

signals:
    void closed(bool);

private slots:
    // A private slot is in the meta-object too, with private access, so finding the name alone
    // must not count as an answer.
    void hidden() {}
};
} // namespace

class TestSceneContracts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readerFindsUses_data();
    void readerFindsUses();
    void metaRules_data();
    void metaRules();

    void sceneUses_data();
    void sceneUses();
    void computedMembersResolve();
    void dispatchTablesFindEntries();
    void pendingListIsCurrent();

private:
    QMap<QString, QString> m_files;
    QMap<QString, QStringList> m_failures;  // by scene file
    QStringList m_unresolved;
    // Index in dispatchTables() to the number of entries found for that table, summed over the
    // scenes.
    QMap<int, int> m_dispatchPairs;
    PendingList m_pending;
    QStringList m_pendingErrors;
};

void TestSceneContracts::initTestCase()
{
    m_files = sceneFiles();
    // With empty resources sceneUses would have no row that could fail. A failure here makes QTest
    // skip the other test functions.
    QVERIFY2(m_files.contains(QStringLiteral("QMLUI/mainWindows.qml")), "the scenes are not in the resources");
    m_pending.load(QStringLiteral(PENDING_SCENE_CALLS), &m_pendingErrors);

    // The scanner looks for allNames(), not just the names one scene has, so a name used where the
    // context lacks it is still found and reported below.
    SceneScanner scanner(ContractNames::allNames(), dispatchTables());
    // All files go in before the first scan, since a scene can hand an object to a function that
    // stands in a library file.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        scanner.addFile(it.key(), it.value());
    for (const QString &path : m_files.keys()) {
        const SceneScanner::Result result = scanner.scan(path);
        m_unresolved << result.unresolved;
        for (auto pairs = result.dispatchPairs.cbegin(); pairs != result.dispatchPairs.cend(); ++pairs)
            m_dispatchPairs[pairs.key()] += pairs.value();
        QStringList &failures = m_failures[path];
        const ContractNames::Objects objects = ContractNames::objectsForScene(path);
        for (const MemberUse &use : result.uses) {
            const auto object = std::find_if(objects.cbegin(), objects.cend(),
                                             [&use](const auto &pair) { return pair.first == use.name; });
            // Without a class to ask, the pending list is not consulted: no line there can excuse
            // a name the scene does not have.
            if (object == objects.cend()) {
                failures << QStringLiteral("%1: %2 — %3 is not set in this scene's context")
                                .arg(use.place(), use.text(), use.name);
                continue;
            }
            const QMetaObject &meta = *object->second;
            // take() runs only when the class does not answer. A listed use whose member now
            // exists therefore leaves its line untaken, and pendingListIsCurrent asks for its
            // removal.
            if (!MetaContract::answers(meta, use) && !m_pending.take(MetaContract::key(meta, use)))
                failures << QStringLiteral("%1: %2 — %3").arg(use.place(), use.text(), MetaContract::shortfall(meta, use));
        }
    }
}

void TestSceneContracts::readerFindsUses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("call, read and write") << "x: QtHandler.lightFont(12)\ny: QtHandler.size\nQtHandler.size = 3"
                                          << QStringList{"1:QtHandler::lightFont/1", "2:QtHandler::size/read",
                                                         "3:QtHandler::size/write"};
    QTest::newRow("call over several lines")
        << "onClicked: QtHandler\n  .showMenu(a(1, 2),\n    [3, 4],\n    {x: 5})"
        << QStringList{"1:QtHandler::showMenu/3"};
    QTest::newRow("no arguments, blank between") << "QtHandler.reload ( )" << QStringList{"1:QtHandler::reload/0"};
    QTest::newRow("guards use no member")
        << "if (typeof QtHandler !== \"undefined\" && QtHandler)\n  x = QtHandler ? 1 : 0"
        << QStringList();
    QTest::newRow("comparison is a read") << "if (QtHandler.level === 2) {}"
                                          << QStringList{"1:QtHandler::level/read"};
    QTest::newRow("comments and strings hide nothing else")
        << "// QtHandler.commented()\n/* QtHandler.block(1)\n */ s: \"QtHandler.quoted()\" + 'QtHandler.single()'\n"
           "t: QtHandler.real(\"a, b\", ')')"
        << QStringList{"4:QtHandler::real/2"};
    QTest::newRow("member of another object is not a controller")
        << "root.QtHandler.fake()\nmyQtHandler.fake()" << QStringList();
    QTest::newRow("group of names") << "c: (QtHandler ? QtHandler : XAGlobalsHandler).addAlphaToColor(c, 60)"
                                    << QStringList{"1:QtHandler::addAlphaToColor/2",
                                                   "1:XAGlobalsHandler::addAlphaToColor/2"};
    QTest::newRow("alias of names")
        << "readonly property QtObject fonts_: QtHandler ? QtHandler : XAGlobalsHandler\n"
           "property font f: fonts_.lightFont(12)\nfunction g() { var h = QtHandler; h.reload() }\n"
           "property var other: QtHandler.model\nx: other.count()"
        << QStringList{"2:QtHandler::lightFont/1", "2:XAGlobalsHandler::lightFont/1", "3:QtHandler::reload/0",
                       "4:QtHandler::model/read"};
    QTest::newRow("call arguments are no group") << "f(QtHandler).size" << QStringList();
    QTest::newRow("forwarded to a library")
        << "import \"Library.js\" as Lib\nfunction load() {\n  Lib.fonts(dialog_, QtHandler)\n}"
        << QStringList{"3:QtHandler::lightFont/1"};
    QTest::newRow("forwarded to a function of the scene")
        << "function use_(h, n) { return h.count(n) }\nx: use_(QtHandler, 3)"
        << QStringList{"2:QtHandler::count/1"};
    QTest::newRow("key written by the callers")
        << "function font_(kind, size) {\n  return QtHandler[kind](size)\n}\n"
           "a: font_(wide ? \"lightFont\" : \"regularFont\", 3)\nb: font_(\"thinFont\", 4)"
        << QStringList{"2:QtHandler::lightFont/1", "2:QtHandler::regularFont/1", "2:QtHandler::thinFont/1"};
    QTest::newRow("key the reader cannot name")
        << "function font_(kind) { return QtHandler[kind]() }\na: font_(name)"
        << QStringList{"unresolved 2"};
    QTest::newRow("computed member outside a function") << "x: QtHandler[names[0]]()"
                                                        << QStringList{"unresolved 1"};
    QTest::newRow("dispatch table")
        << "property var keys_: ({\n  65: [\"task\", \"keysSelectAll\"],\n  // 1: [\"task\", \"gone\"],\n"
           "  90: ['application', \"undo\"], 3: [\"other\", \"skipped\"] })"
        << QStringList{"2:QtHandler::keysSelectAll/0", "4:QtApplicationHandler::undo/0"};
    // Both handler forms count. The signal's name is the handler's without "on" and with a small
    // first letter, so onReloaded gives reloaded; the handler for another target is dropped.
    QTest::newRow("signal handlers")
        << "Connections {\n  target: QtHandler\n  function onScrollDragViewUpdated() { f() }\n"
           "  onReloaded: g()\n}\nConnections { target: other; function onHidden() {} }"
        << QStringList{"3:QtHandler::scrollDragViewUpdated/signal", "4:QtHandler::reloaded/signal"};
}

void TestSceneContracts::readerFindsUses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList names = {QStringLiteral("QtHandler"), QStringLiteral("XAGlobalsHandler")};
    if (text.contains(QLatin1String("application")))
        names << QStringLiteral("QtApplicationHandler");
    QStringList found = uses(text, names);
    // Sorted because the order of the uses is not part of the rule; a use found once too often
    // still fails.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestSceneContracts::metaRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("arguments");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("shortfall");

    QTest::newRow("default argument, short form") << int(MemberUse::Call) << "open" << 1 << true << "";
    QTest::newRow("default argument, full form") << int(MemberUse::Call) << "open" << 2 << true << "";
    QTest::newRow("too many arguments") << int(MemberUse::Call) << "open" << 3 << false
                                        << "Sample::open takes 1 or 2 args";
    QTest::newRow("slot") << int(MemberUse::Call) << "close" << 0 << true << "";
    QTest::newRow("signal called") << int(MemberUse::Call) << "closed" << 1 << true << "";
    QTest::newRow("private slot") << int(MemberUse::Call) << "hidden" << 0 << false
                                  << "Sample has no such invokable/property";
    QTest::newRow("property called") << int(MemberUse::Call) << "size" << 0 << false
                                     << "Sample::size is a property, not invokable";
    QTest::newRow("missing") << int(MemberUse::Call) << "reload" << 0 << false
                             << "Sample has no such invokable/property";
    QTest::newRow("property read") << int(MemberUse::Read) << "title" << 0 << true << "";
    QTest::newRow("method read") << int(MemberUse::Read) << "close" << 0 << true << "";
    QTest::newRow("missing read") << int(MemberUse::Read) << "width" << 0 << false
                                  << "Sample has no such invokable/property";
    QTest::newRow("property written") << int(MemberUse::Write) << "size" << 0 << true << "";
    QTest::newRow("read-only written") << int(MemberUse::Write) << "title" << 0 << false
                                       << "Sample::title is a read-only property";
    // closed carries a bool, yet 0 arguments pass: a handler is not held to the signal's argument
    // count.
    QTest::newRow("handler") << int(MemberUse::Signal) << "closed" << 0 << true << "";
    QTest::newRow("handler of a slot") << int(MemberUse::Signal) << "close" << 0 << false
                                       << "Sample::close is no signal";
}

void TestSceneContracts::metaRules()
{
    QFETCH(int, kind);
    QFETCH(QString, member);
    QFETCH(int, arguments);
    QFETCH(bool, answers);
    QFETCH(QString, shortfall);
    MemberUse use;
    use.kind = MemberUse::Kind(kind);
    use.member = member;
    use.arguments = arguments;
    QCOMPARE(MetaContract::answers(Sample::staticMetaObject, use), answers);
    if (!answers)
        QCOMPARE(MetaContract::shortfall(Sample::staticMetaObject, use), shortfall);

    QString className;
    MemberUse back;
    // Runs for accepted and refused rows alike: a key parsed and written again has to come out the
    // same, because the lines of the pending list are such keys.
    QVERIFY(MetaContract::parseKey(MetaContract::key(Sample::staticMetaObject, use), &className, &back));
    QCOMPARE(className, QStringLiteral("Sample"));
    QCOMPARE(MetaContract::key(className, back), MetaContract::key(Sample::staticMetaObject, use));
}

void TestSceneContracts::sceneUses_data()
{
    QTest::addColumn<QString>("path");
    // QTest calls this after initTestCase, so m_files is filled; one row per file makes a failure
    // name its scene.
    for (const QString &path : m_files.keys())
        QTest::newRow(qPrintable(path)) << path;
}

void TestSceneContracts::sceneUses()
{
    QFETCH(QString, path);
    verifyNoFindings(m_failures.value(path), QStringLiteral("unresolved uses"));
}

void TestSceneContracts::computedMembersResolve()
{
    verifyNoFindings(m_unresolved, QStringLiteral("computed members the check cannot name"));
}

void TestSceneContracts::dispatchTablesFindEntries()
{
    // A row that finds nothing no longer describes its scene.
    const auto tables = dispatchTables();
    for (int t = 0; t < tables.size(); ++t)
        QVERIFY2(m_dispatchPairs.value(t) > 0,
                 qPrintable(QStringLiteral("dispatch table %1 (%2) finds no entries")
                                .arg(t)
                                .arg(tables.at(t).file.pattern())));
}

void TestSceneContracts::pendingListIsCurrent()
{
    QStringList failures = m_pendingErrors;
    for (const PendingList::Line &line : m_pending.lines()) {
        if (line.taken)
            continue;
        const QString where = QStringLiteral("%1:%2: %3 — ").arg(m_pending.fileName()).arg(line.number).arg(line.key);
        QString className;
        MemberUse use;
        MetaContract::parseKey(line.key, &className, &use);
        const QMetaObject *meta = ContractNames::realClass(className);
        // The null test comes first because answers() needs a class. The last case is a member
        // that is still missing but that no scanned scene asked for.
        if (!meta)
            failures << where + QStringLiteral("no scene reaches a class of that name");
        else if (MetaContract::answers(*meta, use))
            failures << where + QStringLiteral("resolves now: remove the line");
        else
            failures << where + QStringLiteral("no scene makes this use any more: remove the line");
    }
    verifyNoFindings(failures, QStringLiteral("stale or malformed lines in the pending list"));
}

// The .moc include after this is needed because Sample and the test class declare Q_OBJECT in a
// .cpp and not in a header.
QUORVANE_TEST_MAIN(TestSceneContracts)
#include "tst_scenecontracts.moc"
