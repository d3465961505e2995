/*
 * Checks that the test doubles declare nothing their real counterparts lack. All comparing happens
 * once in initTestCase, which describes the C++ sources, loads the pending list and then walks
 * both tables, collecting findings per double and per fixture. The data-driven tests only present
 * those collected lists, so one failing row does not hide the others. Every mismatch of a member
 * passes through report, which lets the pending list excuse it; pendingListIsCurrent afterwards
 * reads which lines were used, and so depends on both walks being complete. Two further tests try
 * the reading helpers on small samples with known results.
 */
#include "aiactiondockcontextmenuproxy.h"
#include "aiactionmapwidget.h"
#include "aiattachmentspreview.h"
#include "aicommentinspector.h"
#include "aiquickaddinspector.h"
#include "editioncontroller.h"
#include "findings.h"
#include "mainwindowqmlintegrated.h"
#include "metacontract.h"
#include "mocdescription.h"
#include "pendinglist.h"
#include "quorvanemain.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A test double may offer a scene nothing that its real class lacks, or the
// tests pass against calls that fail in the program. C++ doubles are read
// from moc's description of their sources (they live inside other tests),
// their real classes from the linked meta-objects; fixture scenes and the
// real scenes they stand for are loaded in a QML engine and their declared
// functions compared. The pending list names the members whose real end an
// open issue builds, or whose double an open issue rewrites.

namespace {
// C++ doubles, by source below tests/, and the real class each stands for.
// A double standing for several classes has a row per class.
struct CppDouble
{
    const char *file;
    const char *className;
    // Compared by address in checkCppDouble to find the other doubles of the same real class.
    const QMetaObject *real;
};

// Every call returns the same static list, so iterators taken from separate calls, as in
// pendingListIsCurrent, belong to one container and may be compared.
const QList<CppDouble> &cppDoubleTable()
{
    static const QList<CppDouble> doubles = {
        {"container/containerscene.h", "RecordingTaskController", &AIActionMapWidget::staticMetaObject},
        {"container/containerscene.h", "RecordingApplicationController", &MainWindowQMLIntegrated::staticMetaObject},
        {"containerbars/barsrecorders.h", "RecordingBarsController", &AIActionMapWidget::staticMetaObject},
        {"containeroverlays/overlayscene.h", "OverlayTaskController", &AIActionMapWidget::staticMetaObject},
        {"mapnode/mapnodehost.h", "RecordingMapController", &AIActionMapWidget::staticMetaObject},
        {"taskrows/taskrowhost.h", "RecordingTaskHandler", &AIActionMapWidget::staticMetaObject},
        {"taskrows/tst_taskrowdrag.cpp", "TouchTaskHandler", &AIActionMapWidget::staticMetaObject},
        {"scenes/scenefixture.h", "RecordingTaskView", &AIActionMapWidget::staticMetaObject},
        {"ribbon/ribbonhost.h", "RecordingRibbonController", &AIActionMapWidget::staticMetaObject},
        {"components/quicktest_repeatpickers.cpp", "RecordingRepeatHandler", &AIActionMapWidget::staticMetaObject},
        {"components/tst_popoverpickers.cpp", "PickerSceneHandler", &AIActionMapWidget::staticMetaObject},
        {"components/recordingpanelcontroller.h", "RecordingPanelController", &AIActionMapWidget::staticMetaObject},
        {"taskview/tst_contextpicker.cpp", "RecordingContextHandler", &AIActionMapWidget::staticMetaObject},
        {"support/countingdialoghandler.h", "CountingDialogHandler", &XAQMLHelper::staticMetaObject},
        // The title bars' windows: the quick-add, attachment preview and note windows.
        {"components/windowcontroller.h", "QuickAddWindowController", &AIQuickAddInspector::staticMetaObject},
        {"components/windowcontroller.h", "AttachmentsPreviewWindowController", &AIAttachmentsPreview::staticMetaObject},
        {"components/windowcontroller.h", "NoteWindowController", &AICommentInspector::staticMetaObject},
        {"taskview/tst_taskviewcontextmenu.cpp", "RecordingMenuProxy",
         &AIActionDockContextMenuProxy::staticMetaObject},
        {"container/tst_libraryrowdispatch.cpp", "RecordingRowDropHandler", &AIActionMapWidget::staticMetaObject},
        {"edition/editionrecorder.h", "RecordingEditionController", &EditionController::staticMetaObject},
        // The main window's variants.
        {"mainscenes/mainscenehost.h", "RecordingTaskController", &AIActionMapWidget::staticMetaObject},
        {"mainscenes/mainscenehost.h", "RecordingMainController", &MainWindowQMLIntegrated::staticMetaObject},
    };
    return doubles;
}

// Fixture scenes, by source below tests/, and the real scene (resource path)
// of the same role. With namedObjects, every object of the fixture that has
// an objectName is compared with the real scene's object of that name, as
// the controller finds them; otherwise only the roots. Helpers are the
// fixture's own recording functions, which no controller calls.
struct SceneDouble
{
    const char *fixture;
    const char *real;
    bool namedObjects;
    // Plain names without a parameter count, so one entry drops the function whatever number of
    // arguments it takes.
    QStringList helpers;
};

// The fixture path identifies a row, not the file name: two fixtures are called
// MapExtContainer.qml and both stand for the same real scene, yet each keeps its own list of
// failures.
const QList<SceneDouble> &sceneDoubleTable()
{
    static const QList<SceneDouble> doubles = {
        {"taskview/fixtures/ItemViewTree.qml", "QMLUI/Map/ItemViewTree.qml", false, {QStringLiteral("record")}},
        {"taskview/fixtures/ItemViewBasic.qml", "QMLUI/Map/ItemViewBasic.qml", false, {QStringLiteral("record")}},
        {"taskview/fixtures/ConnectionViewBasic.qml", "QMLUI/Map/ConnectionViewBasic.qml", false, {}},
        {"taskview/fixtures/MapExtContainer.qml", "QMLUI/Map/MapExtContainer.qml", true, {QStringLiteral("record")}},
        {"taskview/fixtures/MapExtInspector.qml", "QMLUI/Map/MapExtInspector.qml", false, {}},
        {"taskview/fixtures/TaskViewFixture.qml", "QMLUI/mainWindows.qml", false, {}},
        {"app/fixtures/DialogFixture.qml", "QMLUI/mainWindows.qml", false, {QStringLiteral("press")}},
        {"mainscenes/fixtures/MapExtContainer.qml", "QMLUI/Map/MapExtContainer.qml", false, {}},
        {"mainscenes/fixtures/AICommentInspector.qml", "QMLUI/AICommentInspector.qml", false, {}},
        {"mainscenes/fixtures/XAMyDayOverlay.qml", "QMLUI/XAMyDayOverlay.qml", false, {}},
    };
    return doubles;
}

// A named object made from another fixture scene of the table, which that
// scene's own row checks against its real scene.
bool madeFromFixtureScene(const QObject *object)
{
    // The QML engine names the types it makes after their file with a suffix that begins with
    // "_QML", so "ItemViewTree_QMLTYPE_7" gives "ItemViewTree". A plain C++ item such as
    // QQuickItem has no such suffix, keeps its full name and matches no row.
    const QString type = QString::fromLatin1(object->metaObject()->className()).section(QLatin1String("_QML"), 0, 0);
    const QList<SceneDouble> &doubles = sceneDoubleTable();
    return std::any_of(doubles.begin(), doubles.end(), [&type](const SceneDouble &row) {
        return QFileInfo(QString::fromLatin1(row.fixture)).baseName() == type;
    });
}

QString testsPath(const char *file)
{
    // TESTS_DIR has to be a string literal, since it is joined to the "/" at compile time.
    return QStringLiteral(TESTS_DIR "/") + QLatin1String(file);
}

// The functions and signals a QML object declares in its own files, as
// "name/count": the levels of its meta-object that QML made, less the
// change signals of the properties declared there.
QStringList declaredFunctions(const QObject *object)
{
    QStringList functions;
    // Starts at the most derived level and stops at the first one QML did not make, so what Item
    // or QObject brings along is never listed.
    for (const QMetaObject *level = object->metaObject(); level; level = level->superClass()) {
        if (!QByteArray(level->className()).contains("_QML"))
            break;
        QList<int> notifiers;
        // Both the notify index and m below count from the root of the class hierarchy, so they
        // can be compared directly. With "property int size" and "signal moved(int x)" the index
        // of sizeChanged is in the list and only "moved/1" remains. A property without a change
        // signal adds -1, which equals no method.
        for (int p = level->propertyOffset(); p < level->propertyCount(); ++p)
            notifiers << level->property(p).notifySignalIndex();
        for (int m = level->methodOffset(); m < level->methodCount(); ++m) {
            const QMetaMethod method = level->method(m);
            if (!notifiers.contains(m))
                functions << QStringLiteral("%1/%2").arg(QString::fromLatin1(method.name())).arg(method.parameterCount());
        }
    }
    return functions;
}

bool hasFunction(const QObject *object, const QString &function)
{
    // Takes "place/2" apart into the name "place" and the count 2; both have to match.
    const QByteArray name = function.section(QLatin1Char('/'), 0, 0).toLatin1();
    const int count = function.section(QLatin1Char('/'), 1).toInt();
    // Searches all levels, inherited C++ methods included, unlike declaredFunctions: it does not
    // matter where the real scene gets a function from, only that a call would find it.
    const QMetaObject *meta = object->metaObject();
    for (int m = 0; m < meta->methodCount(); ++m)
        if (meta->method(m).name() == name && meta->method(m).parameterCount() == count)
            return true;
    return false;
}

// Scene loads report many warnings without their controllers; they do not
// matter here, the objects and their functions do.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}
} // namespace

class TestDoubleContracts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void describesDoubleSources();
    void readsDeclaredFunctions();

    void cppDoubles_data();
    void cppDoubles();
    void sceneDoubles_data();
    void sceneDoubles();
    void pendingListIsCurrent();

private:
    void checkCppDouble(const CppDouble &row);
    void checkSceneDouble(const SceneDouble &row);
    std::unique_ptr<QObject> create(const QUrl &url, QString *error);
    // Counts the finding unless the pending list names its key.
    void report(QStringList *failures, const QString &key, const QString &finding);

    MocDescription m_descriptions;
    QStringList m_describeErrors;
    PendingList m_pending;
    QStringList m_pendingErrors;
    // Filled in initTestCase, and its keys become the rows of cppDoubles, so a double without
    // findings needs an entry too.
    QMap<QString, QStringList> m_cppFailures;    // by double and real class
    QMap<QString, QStringList> m_sceneFailures;  // by fixture
    QStringList m_fixtureRoles;                  // the real scenes' names, as in keys
    QQmlEngine m_engine;
    XAGlobalsHandler m_globals;
};

void TestDoubleContracts::initTestCase()
{
    registerSceneTypes();
    QQmlContext *context = m_engine.rootContext();
    // Both properties are set before checkSceneDouble loads the first scene, so bindings that use
    // them find them at creation. The context does not take ownership of m_globals.
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);

    // Several doubles may share a source: windowcontroller.h stands in three rows but is handed to
    // moc once.
    QStringList files;
    for (const CppDouble &row : cppDoubleTable())
        if (!files.contains(testsPath(row.file)))
            files << testsPath(row.file);
    // Both sources of knowledge must be ready before the two loops: checkCppDouble asks
    // m_descriptions for members, and report asks m_pending about each finding. Errors are kept
    // here and shown by the tests that depend on them, so the remaining checks still run.
    m_descriptions.describe(QStringLiteral(MOC_EXECUTABLE), files, &m_describeErrors);
    m_pending.load(QStringLiteral(PENDING_DOUBLE_MEMBERS), &m_pendingErrors);

    for (const CppDouble &row : cppDoubleTable())
        checkCppDouble(row);
    for (const SceneDouble &row : sceneDoubleTable())
        checkSceneDouble(row);
}

void TestDoubleContracts::report(QStringList *failures, const QString &key, const QString &finding)
{
    // Called for mismatches only, so a line whose member has been put right is never taken, and
    // that is how pendingListIsCurrent recognises it as stale.
    if (!m_pending.take(key))
        *failures << finding;
}

void TestDoubleContracts::checkCppDouble(const CppDouble &row)
{
    const QString className = QString::fromLatin1(row.className);
    // The lookup creates the entry even if nothing is found, which gives the double its test row.
    // The label has no file in it, so the two RecordingTaskController rows for AIActionMapWidget
    // share one list; each finding names its own place.
    QStringList &failures = m_cppFailures[QStringLiteral("%1 as %2").arg(className, row.real->className())];
    if (!m_descriptions.contains(className)) {
        // Added directly and not through report, so the pending list cannot excuse a class that is
        // missing or renamed.
        failures << QStringLiteral("%1: no class %2 there").arg(testsPath(row.file), className);
        return;
    }
    // A base class that stands for the same real class has a row of its own.
    QStringList checkedElsewhere;
    // Without this, a member inherited from another listed double would be reported again for each
    // class derived from it. Doubles of a different real class are left out of the list, because
    // their rows check against something else.
    for (const CppDouble &other : cppDoubleTable())
        if (other.real == row.real)
            checkedElsewhere << QString::fromLatin1(other.className);
    // Each way of using a member is checked by itself: a writable property comes as a read and a
    // write, and a method with a default argument once per possible count.
    for (const MemberUse &member : m_descriptions.sceneMembers(className, checkedElsewhere))
        if (!MetaContract::answers(*row.real, member))
            report(&failures, MetaContract::key(*row.real, member),
                   QStringLiteral("%1: %2 — %3").arg(member.place(), member.text(),
                                                      MetaContract::shortfall(*row.real, member)));
}

void TestDoubleContracts::checkSceneDouble(const SceneDouble &row)
{
    QStringList &failures = m_sceneFailures[QString::fromLatin1(row.fixture)];
    const QString fixture = testsPath(row.fixture);
    const QString real = QString::fromLatin1(row.real);
    QString error;
    // The fixture is read from the source tree, the real scene from the resources built into the
    // test.
    const std::unique_ptr<QObject> fixtureRoot = create(QUrl::fromLocalFile(fixture), &error);
    const std::unique_ptr<QObject> realRoot = create(QUrl(QStringLiteral("qrc:/") + real), &error);
    if (!fixtureRoot || !realRoot) {
        // A scene that cannot be created fails its row; otherwise a broken fixture would pass with
        // nothing compared.
        failures << error;
        return;
    }
    // The role is the file name alone, "MapExtContainer" for "QMLUI/Map/MapExtContainer.qml". It
    // begins the keys of the pending list and may come from several rows, hence the check for
    // duplicates.
    const QString role = QFileInfo(real).baseName();
    if (!m_fixtureRoles.contains(role))
        m_fixtureRoles << role;

    // The root is always compared. Named descendants at any depth follow only when the row asks
    // for them; objects without a name are left out, as there is nothing to look them up by.
    QList<QObject *> objects = {fixtureRoot.get()};
    if (row.namedObjects)
        for (QObject *child : fixtureRoot->findChildren<QObject *>())
            if (!child->objectName().isEmpty() && !madeFromFixtureScene(child))
                objects << child;
    for (const QObject *object : qAsConst(objects)) {
        const bool root = object == fixtureRoot.get();
        QStringList functions = declaredFunctions(object);
        // Compares the part before the slash, so the helper "record" removes "record/1" as well as
        // "record/2".
        functions.erase(std::remove_if(functions.begin(), functions.end(),
                                       [&row](const QString &function) {
                                           return row.helpers.contains(function.section(QLatin1Char('/'), 0, 0));
                                       }),
                        functions.end());
        // Roots are paired with each other whatever their names; other objects are looked up by
        // name anywhere below the real root. If none is found, each function left in the list is
        // reported, while an object that declares no functions causes no finding.
        const QObject *counterpart = root ? realRoot.get() : realRoot->findChild<QObject *>(object->objectName());
        // The dot separates the scene from the object: a function hide() of an object "inner" gets
        // the key "MapExtContainer.inner::hide/0". pendingListIsCurrent cuts at that dot to get
        // the role back.
        const QString label = root ? role : role + QLatin1Char('.') + object->objectName();
        for (const QString &function : qAsConst(functions)) {
            if (counterpart && hasFunction(counterpart, function))
                continue;
            const QString lacking = counterpart ? QStringLiteral("%1 lacks it").arg(real)
                                                : QStringLiteral("%1 has no object of that name").arg(real);
            report(&failures, label + QStringLiteral("::") + function,
                   QStringLiteral("%1: %2 declares %3() with %4 args — %5")
                       .arg(fixture, root ? QStringLiteral("the root") : object->objectName(),
                            function.section(QLatin1Char('/'), 0, 0), function.section(QLatin1Char('/'), 1), lacking));
        }
    }
}

void TestDoubleContracts::describesDoubleSources()
{
    // The sample is only text for moc and is never compiled. The folder and the header in it are
    // removed when the test ends.
    QTemporaryDir folder;
    QFile header(folder.filePath(QStringLiteral("sampledouble.h")));
    QVERIFY(header.open(QIODevice::WriteOnly));
    header.write("class SampleDouble : public QObject\n{\n    Q_OBJECT\n"
                 "    Q_PROPERTY(int size MEMBER size)\n    Q_PROPERTY(QString title READ title CONSTANT)\n"
                 "public:\n    Q_INVOKABLE void open(int a, int b = 0) {}\n    int size = 0;\n"
                 "    QString title() const { return {}; }\npublic slots:\n    void close() {}\n"
                 "signals:\n    void closed(bool);\nprivate slots:\n    void hidden() {}\n};\n\n"
                 "class DerivedDouble : public SampleDouble\n{\n    Q_OBJECT\npublic:\n"
                 "    Q_INVOKABLE void extra() {}\n};\n");
    // Closing writes out what is still buffered, so that moc reads the complete header.
    header.close();
    MocDescription descriptions;
    QStringList errors;
    QVERIFY2(descriptions.describe(QStringLiteral(MOC_EXECUTABLE), {header.fileName()}, &errors),
             qPrintable(errors.join(QLatin1Char('\n'))));

    // Puts the line in front of the key, so the test also proves that members are placed at the
    // right line of the source.
    const auto keys = [](const QList<MemberUse> &members) {
        QStringList found;
        for (const MemberUse &member : members)
            found << QStringLiteral("%1:%2").arg(member.line).arg(MetaContract::key(member.name, member));
        found.sort();
        return found;
    };
    // The default argument of open gives counts 1 and 2, MEMBER makes size readable and writable,
    // and READ alone makes title only readable. The private slot hidden() must not appear. Adding
    // or removing a line in the sample shifts these numbers.
    QStringList expected = {"22:DerivedDouble::extra/0", "11:SampleDouble::close/0", "13:SampleDouble::closed/signal",
                            "7:SampleDouble::open/1",    "7:SampleDouble::open/2",   "4:SampleDouble::size/read",
                            "4:SampleDouble::size/write", "5:SampleDouble::title/read"};
    // Sorted as text like the found keys, where "11:" comes before "4:", so the order written
    // above does not matter.
    expected.sort();
    QCOMPARE(keys(descriptions.sceneMembers(QStringLiteral("DerivedDouble"))), expected);
    // Naming the base as checked elsewhere leaves just what the derived class adds, which is what
    // checkCppDouble relies on.
    QCOMPARE(keys(descriptions.sceneMembers(QStringLiteral("DerivedDouble"), {QStringLiteral("SampleDouble")})),
             QStringList{"22:DerivedDouble::extra/0"});
}

void TestDoubleContracts::readsDeclaredFunctions()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.12\nItem {\n    property int size: 0\n    signal moved(int x)\n"
                      "    function place(x, y) { return x + y }\n    Item { objectName: \"inner\"; function hide() {} }\n}\n",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QStringList functions = declaredFunctions(root.get());
    functions.sort();
    // Neither the change signal of size nor hide() of the child object belongs in the root's list.
    QCOMPARE(functions, QStringList({"moved/1", "place/2"}));
    QVERIFY(hasFunction(root.get(), QStringLiteral("place/2")));
    QVERIFY(!hasFunction(root.get(), QStringLiteral("place/1")));
    // deleteLater comes from QObject: declaredFunctions leaves it out, but hasFunction has to find
    // it.
    QVERIFY(hasFunction(root.get(), QStringLiteral("deleteLater/0")));
    QCOMPARE(declaredFunctions(root->findChild<QObject *>(QStringLiteral("inner"))), QStringList{"hide/0"});
}

void TestDoubleContracts::cppDoubles_data()
{
    QTest::addColumn<QString>("role");
    // The map is complete by now, because Qt Test runs initTestCase before it asks for any data,
    // even when a single test is selected.
    for (const QString &role : m_cppFailures.keys())
        QTest::newRow(qPrintable(role)) << role;
}

void TestDoubleContracts::cppDoubles()
{
    QFETCH(QString, role);
    // Shown with every row, since a source moc could not read may be why a double seems to be
    // missing.
    verifyNoFindings(m_describeErrors, QStringLiteral("sources moc could not describe"));
    verifyNoFindings(m_cppFailures.value(role), QStringLiteral("members the real class lacks"));
}

void TestDoubleContracts::sceneDoubles_data()
{
    QTest::addColumn<QString>("fixture");
    // Rows come from the table; a fixture without an entry in the failure map yields an empty list
    // and so has no findings.
    for (const SceneDouble &row : sceneDoubleTable())
        QTest::newRow(row.fixture) << QString::fromLatin1(row.fixture);
}

void TestDoubleContracts::sceneDoubles()
{
    QFETCH(QString, fixture);
    verifyNoFindings(m_sceneFailures.value(fixture), QStringLiteral("functions the real scene lacks"));
}

void TestDoubleContracts::pendingListIsCurrent()
{
    QStringList failures = m_pendingErrors;
    for (const PendingList::Line &line : m_pending.lines()) {
        // A taken line has excused a finding in this run and is still needed.
        if (line.taken)
            continue;
        const QString where = QStringLiteral("%1:%2: %3 — ").arg(m_pending.fileName()).arg(line.number).arg(line.key);
        QString className;
        MemberUse use;
        MetaContract::parseKey(line.key, &className, &use);
        // Several doubles may stand for the class; the first will do, because only its real
        // meta-object is used below.
        const auto row = std::find_if(cppDoubleTable().cbegin(), cppDoubleTable().cend(),
                                      [&className](const CppDouble &d) {
                                          return QLatin1String(d.real->className()) == className;
                                      });
        // Scene roles are tested first, since they are not names of C++ classes and would
        // otherwise be reported as having no double. The end check has to come before row is
        // dereferenced.
        if (m_fixtureRoles.contains(className.section(QLatin1Char('.'), 0, 0)))
            failures << where + QStringLiteral("the real scene has it now, or no fixture declares it: remove the line");
        else if (row == cppDoubleTable().cend())
            failures << where + QStringLiteral("no double stands for a class of that name");
        else if (MetaContract::answers(*row->real, use))
            failures << where + QStringLiteral("resolves now: remove the line");
        else
            failures << where + QStringLiteral("no double offers this any more: remove the line");
    }
    verifyNoFindings(failures, QStringLiteral("stale or malformed lines in the pending list"));
}

std::unique_ptr<QObject> TestDoubleContracts::create(const QUrl &url, QString *error)
{
    QQmlComponent component(&m_engine, url);
    // The handler applies to the whole process, so it is replaced only while the object is created
    // and put back at once; messages of the tests themselves still get through.
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    std::unique_ptr<QObject> object(component.create());
    qInstallMessageHandler(previous);
    // On failure the result is null and error is set; on success error is left as it was. The
    // caller owns the object, which outlives the local component.
    if (!object)
        *error = url.toString() + QStringLiteral(": ") + component.errorString();
    return object;
}

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file, not in a header.
QUORVANE_TEST_MAIN(TestDoubleContracts)
#include "tst_doublecontracts.moc"
