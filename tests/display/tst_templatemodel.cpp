/*
 * Checks how TemplateModel turns a Templates.plist into rows, roles and signals. Each test starts
 * with an empty temporary folder set as the application directory, writes a catalogue for a
 * language into it and then constructs a model, which finds the file through that directory and
 * the appLanguage preference. The catalogues are assembled from small text helpers, so a test can
 * vary the root's attributes, the order of elements or the keys. Writing must come before
 * constructing, except where a test reads a second time on purpose.
 */
#include "preferencestore.h"
#include "startupvalues.h"
#include "templatemodel.h"
#include "testenvironment.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>

namespace {
QString dict(const QString &pairs)
{
    return QStringLiteral("<dict>") + pairs + QStringLiteral("</dict>");
}

// Key and value go in unescaped, so a text with & or < would make the whole catalogue malformed.
QString pair(const QString &key, const QString &value)
{
    return QStringLiteral("<key>%1</key><string>%2</string>").arg(key, value);
}

// The attributes follow the tag name directly and so bring their own leading space: "
// version=\"2.0\"" gives <plist version="2.0">, and an empty text gives a plain <plist>.
QString plist(const QString &body, const QString &rootAttributes = QStringLiteral(" version=\"1.0\""))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist%1>%2</plist>\n").arg(rootAttributes, body);
}

// Reaches the root item, which the model fills.
class RefillableTemplateModel : public TemplateModel
{
public:
    // Reads the catalogue again on a living model, so that spies attached after construction see
    // the signals.
    void refill() { setupModelDataFromTemplateIndex(rootItem); }
};

// The second dict has no comment, which lets a test look at a field that its catalogue leaves out.
const QString kTwoTemplates = plist(QStringLiteral("<array>")
    + dict(pair("title", "Plan") + pair("uid", "U1") + pair("comment", "First") + pair("image", "ProjectTemplate")
           + pair("template", "Plan.qvt"))
    + dict(pair("title", "Meeting") + pair("uid", "U2") + pair("image", "Other") + pair("template", "Meeting.qvt"))
    + QStringLiteral("</array>"));
} // namespace

class TestTemplateModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoDictsGiveTwoRowsInOrder();
    void catalogueVariants_data();
    void catalogueVariants();
    void missingCatalogueShowsNothing();
    void frenchFallsBackToEnglish();
    void rereadingResetsTheModel();

private:
    void writeCatalogue(const QString &language, const QString &text);

    // One folder shared by all tests of the class; init() empties it and its destructor deletes
    // it.
    QTemporaryDir m_programDir;
};

void TestTemplateModel::init()
{
    QSettings().clear();
    // With 1 the model reads the "en" folder. The fallback test ends with 2, so the value has to
    // be set again for each test.
    PreferenceStore::setValue(QStringLiteral("appLanguage"), 1);
    // This removes the folder itself along with its contents, hence the mkpath() after it. A
    // catalogue left by an earlier test would otherwise give rows to the test that expects none.
    QDir(m_programDir.path()).removeRecursively();
    QDir().mkpath(m_programDir.path());
    setApplicationDirectory(m_programDir.path());
}

// Runs after a failed test as well, so the temporary folder does not stay set as the application
// directory.
void TestTemplateModel::cleanup()
{
    setApplicationDirectory(QCoreApplication::applicationDirPath());
}

// Replaces an earlier catalogue of the same language. A failing QVERIFY leaves only this helper:
// the calling test is marked as failed but runs on. The file is closed on return, so its text is
// on disk before a model reads it.
void TestTemplateModel::writeCatalogue(const QString &language, const QString &text)
{
    const QString folder = m_programDir.path() + QStringLiteral("/QMLUI/Templates/") + language + QStringLiteral("/Projects");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/Templates.plist"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void TestTemplateModel::twoDictsGiveTwoRowsInOrder()
{
    writeCatalogue(QStringLiteral("en"), kTwoTemplates);
    TemplateModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 5);
    // Rows are flat: an item has no children, asked here through column 1.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Plan"));
    // Roles 257 to 261 stand for columns 0 to 4 in order: title, uid, comment, image, template.
    QCOMPARE(model.data(model.index(0, 0), 258).toString(), QStringLiteral("U1"));
    QCOMPARE(model.data(model.index(0, 0), 259).toString(), QStringLiteral("First"));
    // The image is stored as a bare name; the model puts the language's folder before it and
    // "36px.png" after it.
    QCOMPARE(model.data(model.index(0, 0), 260).toString(),
             QStringLiteral("qrc:/QMLUI/Templates/en/Projects/ProjectTemplate36px.png"));
    QCOMPARE(model.data(model.index(0, 0), 261).toString(), QStringLiteral("Plan.qvt"));
    QCOMPARE(model.data(model.index(1, 0), 257).toString(), QStringLiteral("Meeting"));
    QCOMPARE(model.data(model.index(1, 2), Qt::EditRole).toString(), QString());
    QCOMPARE(model.data(model.index(1, 4)).toString(), QStringLiteral("Meeting.qvt"));
    // 262 is one past the last role.
    QVERIFY(!model.data(model.index(0, 0), 262).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("image"));
    QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), 5);
    QCOMPARE(roles.value(257), QByteArray("title"));
    QCOMPARE(roles.value(261), QByteArray("template"));
}

void TestTemplateModel::catalogueVariants_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("firstImage");
    QTest::addColumn<QString>("firstTemplate");

    // Expected image of a dict without an image key: the folder alone, with no file name or
    // "36px.png" added.
    const QString folderURL = QStringLiteral("qrc:/QMLUI/Templates/en/Projects/");
    const QString oneDict = QStringLiteral("<array>") + dict(pair("title", "A") + pair("template", "A.qvt")) + QStringLiteral("</array>");
    QTest::newRow("version 2.0 is refused") << plist(oneDict, " version=\"2.0\"") << QStringList() << "" << "";
    QTest::newRow("no version is accepted") << plist(oneDict, "") << QStringList{"A"} << folderURL << "A.qvt";
    QTest::newRow("wrong root") << QStringLiteral("<dict>") + oneDict + QStringLiteral("</dict>") << QStringList() << "" << "";
    QTest::newRow("malformed XML") << QStringLiteral("<plist version=\"1.0\"><array><dict>") << QStringList() << "" << "";
    // The trailing key has no string after it, so the template keeps the earlier B.qvt instead of
    // becoming empty.
    QTest::newRow("last key without value")
        << plist("<array>" + dict(pair("title", "B") + pair("template", "B.qvt") + "<key>template</key>") + "</array>")
        << QStringList{"B"} << folderURL << "B.qvt";
    QTest::newRow("later pair replaces earlier")
        << plist("<array>" + dict(pair("title", "Old") + pair("title", "New")) + "</array>") << QStringList{"New"}
        << folderURL << "";
    // A dict directly under plist and a string inside an array give no row, and an unknown key
    // such as colour is ignored. Both arrays are read, so C comes from the first and D from the
    // second.
    QTest::newRow("other elements skipped")
        << plist("<dict/><array><string>x</string>" + dict(pair("title", "C") + pair("colour", "red")) + "</array><array>"
                 + dict(pair("title", "D")) + "</array>")
        << QStringList{"C", "D"} << folderURL << "";
}

void TestTemplateModel::catalogueVariants()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, titles);
    QFETCH(QString, firstImage);
    QFETCH(QString, firstTemplate);

    writeCatalogue(QStringLiteral("en"), catalogue);
    TemplateModel model;
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found << model.data(model.index(row, 0), 257).toString();
    QCOMPARE(found, titles);
    // A refused catalogue has no first row to compare.
    if (!titles.isEmpty()) {
        QCOMPARE(model.data(model.index(0, 0), 260).toString(), firstImage);
        QCOMPARE(model.data(model.index(0, 0), 261).toString(), firstTemplate);
    }
}

void TestTemplateModel::missingCatalogueShowsNothing()
{
    // The cast is unchecked, so the test relies on the fake being the current presenter.
    auto *dialogs = static_cast<FakeDialogPresenter *>(DialogPresenter::current());
    // Headings left by earlier tests would make the check below fail.
    dialogs->messageHeadings.clear();
    TemplateModel model;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(dialogs->messageHeadings.isEmpty());
}

void TestTemplateModel::frenchFallsBackToEnglish()
{
    writeCatalogue(QStringLiteral("en"), kTwoTemplates);
    PreferenceStore::setValue(QStringLiteral("appLanguage"), 3);
    // Only "en" has been written so far, so two rows can come from nowhere else.
    const TemplateModel french;
    QCOMPARE(french.rowCount(), 2);
    QCOMPARE(french.data(french.index(0, 0)).toString(), QStringLiteral("Plan"));

    writeCatalogue(QStringLiteral("de"), plist("<array>" + dict(pair("title", "Projektplan")) + "</array>"));
    PreferenceStore::setValue(QStringLiteral("appLanguage"), 2);
    // Both languages now have a catalogue. The German one has one row against two in English, so
    // the count shows which was read.
    const TemplateModel german;
    QCOMPARE(german.rowCount(), 1);
    QCOMPARE(german.data(german.index(0, 0)).toString(), QStringLiteral("Projektplan"));
}

void TestTemplateModel::rereadingResetsTheModel()
{
    writeCatalogue(QStringLiteral("en"), kTwoTemplates);
    RefillableTemplateModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies start after construction, so they count only the two refills.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy reloaded(&model, &TemplateModel::templateListDidReload);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

    model.refill();
    // Still two rows and not four: a new reading replaces the old rows.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(layouts.count(), 1);

    writeCatalogue(QStringLiteral("en"), plist(QString(), " version=\"2.0\""));
    model.refill();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(resets.count(), 2);
    // The refused catalogue empties the model with a second reset but does not announce a reloaded
    // list, so this count stays at 1.
    QCOMPARE(reloaded.count(), 1);
}

QUORVANE_TEST_MAIN(TestTemplateModel)
#include "tst_templatemodel.moc"
