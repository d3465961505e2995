/*
 * Checks that the pictures and project templates built into the program's resources are present
 * and have the size and content the program expects. Icon paths come from XAHelper and are turned
 * into resource paths before the images are loaded. The templates are reached through
 * TemplateModel, which depends on two pieces of global state, the language preference and the
 * application directory; both are set before the model is built, and cleanup puts the directory
 * back. Each template is copied out of the resources and opened as an SQLite database.
 */
#include "dbhandler.h"
#include "preferencestore.h"
#include "startupvalues.h"
#include "templatemodel.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QFile>
#include <QImage>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// QImage and QFile understand ":/" paths but not "qrc:" URLs. The input must begin with "qrc",
// since three characters are cut off unseen.
QString resourcePathOf(const QString &url)
{
    return url.mid(3); // "qrc:/x" -> ":/x"
}

// Gives the first column of each row as text. A failing statement gives an empty list, which then
// fails the caller's comparison. The query ends with this function, so it does not hold the
// connection open.
QStringList column(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    QStringList values;
    if (query.exec(sql)) {
        while (query.next())
            values << query.value(0).toString();
    }
    return values;
}
} // namespace

class TestIncludedResources : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void libraryIconsExistAtBothScales_data();
    void libraryIconsExistAtBothScales();
    void applicationAndCalendarIcons();
    void includedTemplates_data();
    void includedTemplates();
    void tutorialPicturesLeaveTheTextBandEmpty_data();
    void tutorialPicturesLeaveTheTextBandEmpty();
};

// QtTest calls this after every test row, also after a failed one, so a directory changed by
// includedTemplates never reaches the next test.
void TestIncludedResources::cleanup()
{
    setApplicationDirectory(QCoreApplication::applicationDirPath());
}

void TestIncludedResources::libraryIconsExistAtBothScales_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("flagged");

    for (const char *uid : {"INTERNAL PROJECT DASHBOARD", "INTERNAL REVIEW NEXT STEPS", "INTERNAL REVIEW DURATION",
                            "INTERNAL REVIEW FLAGGED", "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING",
                            "INTERNAL REVIEW EVERYTHING"})
        QTest::newRow(uid) << uid << "R" << "" << "";
    for (const char *uid : {"GLOBAL COMPLETED", "GLOBAL DELETED", "GLOBAL INBOX"})
        QTest::newRow(uid) << uid << "P" << "" << "";
    // The uids "p" and "c" are not built-in ones, so type, kind and flag decide the icon.
    for (const char *kind : {"0", "1", "2"}) {
        QTest::addRow("project kind %s", kind) << "p" << "P" << kind << "0";
        QTest::addRow("flagged project kind %s", kind) << "p" << "P" << kind << "1";
    }
    for (const char *kind : {"0", "1", "2", "3"})
        QTest::addRow("context kind %s", kind) << "c" << "C" << kind << "";
}

void TestIncludedResources::libraryIconsExistAtBothScales()
{
    QFETCH(QString, uid);
    QFETCH(QString, type);
    QFETCH(QString, kind);
    QFETCH(QString, flagged);

    for (bool small : {false, true}) {
        for (bool white : {false, true}) {
            const QString path = resourcePathOf(XAHelper::iconPathForNode(uid, type, kind, flagged, small, white));
            // A node without an icon gives an empty path and fails here, before any image is
            // loaded.
            QVERIFY2(path.endsWith(QLatin1String(".png")), qPrintable(path));
            // Cutting the four characters of ".png" and any "@2x" gives the bare name, so both
            // files are checked whatever scale the test runs at.
            const QString base = path.left(path.size() - 4).remove(QStringLiteral("@2x"));
            const QImage single(base + QStringLiteral(".png"));
            const QImage twice(base + QStringLiteral("@2x.png"));
            QVERIFY2(!single.isNull(), qPrintable(base));
            // A missing "@2x" file loads as a null image of size 0 x 0 and fails this comparison
            // too.
            QCOMPARE(twice.size(), single.size() * 2);
            // Small icons are 16 pixels wide, except for contexts, which come from the normal set
            // and stay at 24.
            QCOMPARE(single.width(), small && type != QLatin1String("C") ? 16 : 24);
        }
    }
}

void TestIncludedResources::applicationAndCalendarIcons()
{
    QVERIFY(!XAHelper::windowIcon().isNull());
    // Qt reads .ico files through an image format plugin, so this also fails where that plugin is
    // not available.
    QVERIFY(!QImage(QStringLiteral(":/ZanderwickApplicationIcon10.ico")).isNull());
    QVERIFY(!QImage(QStringLiteral(":/ISB/icons/Icon Set Black/isbReviewNextSteps.png")).isNull());
    const QImage white(QStringLiteral(":/ISB/icons/Icon Set White/isbReviewNextStepsWhite.png"));
    QVERIFY(!white.isNull());
    // The white set is white where it is drawn.
    bool drawn = false;
    for (int y = 0; y < white.height() && !drawn; ++y) {
        for (int x = 0; x < white.width() && !drawn; ++x) {
            const QColor pixel = white.pixelColor(x, y);
            // Only a fully opaque pixel shows the pure drawing colour. The search stops at the
            // first one.
            if (pixel.alpha() == 255) {
                QCOMPARE(pixel, QColor(Qt::white));
                drawn = true;
            }
        }
    }
    // Without this a picture with no opaque pixel at all would pass, as nothing would have been
    // compared.
    QVERIFY(drawn);
}

void TestIncludedResources::tutorialPicturesLeaveTheTextBandEmpty_data()
{
    QTest::addColumn<QString>("picture");
    for (const char *name : {"desktop-welcome", "desktop-doubletap", "desktop-singletap", "desktop-drag", "welcome",
                             "pinch", "squeeze", "doubletap", "drag", "singletap"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The edition's tutorial shows its page text over the lowest fifth of the
// picture: a picture draws nothing there (a word drawn there was English in
// every language, and covered the text).
void TestIncludedResources::tutorialPicturesLeaveTheTextBandEmpty()
{
    QFETCH(QString, picture);
    const QImage image(QStringLiteral(":/Zan/Zanwick/Container/Inspectors/intro/%1.png").arg(picture));
    // This also catches a picture that failed to load, whose size is 0 x 0.
    QCOMPARE(image.size(), QSize(600, 600));
    // The band starts at 600 * 4 / 5 = 480, so rows 480 to 599 must be fully transparent. On
    // failure the message names the first drawn pixel as x,y.
    for (int y = image.height() * 4 / 5; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(image.pixelColor(x, y).alpha() == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestIncludedResources::includedTemplates_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << 1 << "en";
    QTest::newRow("German") << 2 << "de";
    QTest::newRow("French uses English") << 3 << "en";
}

void TestIncludedResources::includedTemplates()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, language);

    // Clearing comes first, so that it removes leftovers of earlier rows and not the language set
    // next.
    QSettings().clear();
    PreferenceStore::setValue(QStringLiteral("appLanguage"), appLanguage);
    // The catalogue is read from the folder next to the built program.
    setApplicationDirectory(QStringLiteral(QUORVANE_PROGRAM_DIR));
    // Built only now, because its entries are expected to follow both the language and the
    // directory set above.
    const TemplateModel model;
    QCOMPARE(model.rowCount(), 4);

    const QString folder = QStringLiteral(":/QMLUI/Templates/") + language + QStringLiteral("/Projects/");
    QVERIFY(QFile::exists(folder + QStringLiteral("Templates.plist")));
    QTemporaryDir copies;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Qt::UserRole is 256, so the numbers used here are the model's own roles: 260 gives the
        // picture, 261 the file name and 257 the project name.
        const QString image = model.data(model.index(row, 0), 260).toString();
        QCOMPARE(image, QStringLiteral("qrc") + folder + QStringLiteral("ProjectTemplate36px.png"));
        QCOMPARE(QImage(resourcePathOf(image)).size(), QSize(36, 36));
        QVERIFY(model.data(model.index(row, 0), 259).toString().isEmpty());

        const QString name = model.data(model.index(row, 0), 261).toString();
        const QString onDisk = QStringLiteral(QUORVANE_PROGRAM_DIR "/QMLUI/Templates/") + language
            + QStringLiteral("/Projects/") + name;
        QVERIFY2(QFile::exists(onDisk), qPrintable(onDisk));
        const QString copy = copies.filePath(name);
        // SQLite cannot open a path inside the Qt resources, hence the copy on disk.
        QVERIFY2(QFile::copy(folder + name, copy), qPrintable(folder + name));
        // The copy inherits the read-only permissions of the resource, so write access has to be
        // added.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        {
            // The block ends the life of db and its queries before the connection is removed; Qt
            // warns and breaks queries still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("TEMPLATECHECK"));
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            DBHandler handler;
            QCOMPARE(handler.getConfigValue(db, QStringLiteral("database.tables.version")), QStringLiteral("5"));
            const QStringList projects = column(db, QStringLiteral("select uid from aiprojects"));
            // Exactly one project is required, which also makes projects.first() valid further
            // down.
            QCOMPARE(projects.size(), 1);
            QCOMPARE(column(db, QStringLiteral("select name from aiprojects")),
                     QStringList{model.data(model.index(row, 0), 257).toString()});
            const QStringList tasks = column(db, QStringLiteral("select uid from aiitems"));
            QVERIFY(tasks.size() >= 4);
            // Counts tasks that belong to some other project. A failed query gives an empty list
            // and not "0", so it cannot pass.
            QCOMPARE(column(db, QStringLiteral("select count(*) from aiitems where aiprojects_uid <> '")
                                    + projects.first() + QStringLiteral("'")),
                     QStringList{QStringLiteral("0")});
            // Every parent task named in the file is in the file.
            QCOMPARE(column(db, QStringLiteral("select count(*) from aiitems where super_uid <> '' "
                                               "and super_uid not in (select uid from aiitems)")),
                     QStringList{QStringLiteral("0")});
            QCOMPARE(column(db, QStringLiteral("select count(*) from aisynclog")), QStringList{QStringLiteral("0")});
            db.close();
        }
        // The name is used again for the next template, so the connection must be gone by then.
        QSqlDatabase::removeDatabase(QStringLiteral("TEMPLATECHECK"));
    }
}

QUORVANE_TEST_MAIN(TestIncludedResources)
#include "tst_includedresources.moc"
