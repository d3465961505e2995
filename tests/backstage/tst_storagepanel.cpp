/*
 * Shows a settings page in a small QML scene, clicks its buttons and compares the preference
 * store, the files on disk and the texts on screen. init empties the store and enters a database
 * path; a test then sets further preferences and fakes, and openPage builds the scene that the
 * lookups row, button and line search. cleanup destroys that scene and only then checks the
 * recorded warnings. The temporary folder serves the whole run, so files left by one test are
 * still there for the next.
 */
#include "fakedialogs.h"
#include "openedurls.h"
#include "panelscene.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "readonlypath.h"
#include "scenewarnings.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
const int SlideMs = 300;
const QString DatabaseKey = QStringLiteral("prefDBDatabaseName");

void clearStore()
{
    // allKeys returns a list of its own, so keys can leave the store while the loop walks that
    // list.
    for (const QString &key : QSettings().allKeys())
        PreferenceStore::remove(key);
}

// Width and height are given before scaling: 320 at scale 2 makes a root 640 wide and 1400 high,
// and navLayoutWidth follows the scaled width. The panel starts hidden, so openPage decides when
// it appears.
QByteArray storagePage(const QString &platform, qreal scale, int width)
{
    Q_UNUSED(platform)
    return "Item { width: " + QByteArray::number(width * scale) + "; height: " + QByteArray::number(700 * scale)
           + "\nItem { id: area; anchors.fill: parent\n"
             "SettingsPanelStorage { objectName: \"panel\"; visible: false; navLayoutWidth: area.width; "
             "wideLayoutMode: false; pixelScaleFactor: "
           + QByteArray::number(scale) + "; backButtonLabel: \"Storage\" } } }";
}

// Rewrites the table version of an existing database over a named connection, which leaves the
// default connection alone.
void setDatabaseVersion(const QString &path, const QString &version)
{
    {
        // The inner block ends the lives of db and query before removeDatabase runs; Qt warns
        // about a connection still in use when either of them remains.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("versioning"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("update aiconfig set value = '%1' where ckey = 'database.tables.version'")
                               .arg(version)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("versioning"));
}
} // namespace

// The Storage page over the real preference object and real database files
// in a temporary folder, the file dialogs answered through their seam: what
// each button does, the two information lines after it, and what is refused.
class TestStoragePanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PanelScene> m_scene;
    // Belongs to the scene in m_scene, so it is valid only until that is reset; openPage looks it
    // up anew.
    QQuickItem *m_panel = nullptr;
    QTemporaryDir m_folder;

    // Replaces any scene still held. Preferences the page has to show from the start are written
    // before this call, and the wait after showing the panel lets callers measure and click once
    // 300 ms have passed.
    void openPage(const QString &platform = QStringLiteral("windows"), qreal scale = 1, int width = 400)
    {
        m_scene = std::make_unique<PanelScene>(platform, scale);
        QVERIFY(m_scene->load(storagePage(platform, scale, width)));
        m_panel = m_scene->named(QStringLiteral("panel"));
        m_panel->setVisible(true);
        QTest::qWait(SlideMs);
    }

    QQuickItem *row(const char *type) const { return PanelScene::ofType(m_panel, type); }
    QQuickItem *button(const char *name) const { return m_scene->named(QString::fromLatin1(name)); }

    // The title has the same object name in both information rows, so the search starts from the
    // row found by its type.
    QString line(const char *type) const
    {
        return descendantNamed(row(type), QStringLiteral("settingsLabelTitle"))->property("text").toString();
    }

    QString location() const { return line("SettingsOptionStorageDatabaseLocation"); }
    QString lastBackup() const { return line("SettingsOptionStorageLastBackup"); }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // A database of ours with one task table row count to tell it apart.
    QString ourDatabase(const QString &name)
    {
        const QString file = path(name);
        // QVERIFY leaves its function with a bare return, which a function returning QString
        // cannot contain, so the check sits in a void lambda. A failure is recorded, and the path
        // is returned either way.
        [&] { QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(file)); }();
        return file;
    }

private slots:
    void initTestCase()
    {
        // Qt wants the backend chosen before the first QQuickWindow is constructed, so this comes
        // ahead of every scene.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
        QVERIFY(m_folder.isValid());
    }
    void init()
    {
        // Runs before each data row as well. Clearing comes first, as it would otherwise take the
        // database path with it.
        clearStore();
        PreferenceStore::setValue(DatabaseKey, ourDatabase(QStringLiteral("in use.qvd")));
    }
    void cleanup()
    {
        // The scene goes first, so that warnings raised by its destruction are still part of the
        // check.
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // Create... and Select... with each kind of answer: what is stored,
    // whether the program is told to switch, what the location line shows
    // and what the user is told.
    void createAndSelect_data()
    {
        // A bare literal is streamed as a QString, so the rows wrap the button name in QByteArray
        // to match this column's type.
        QTest::addColumn<QByteArray>("buttonName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("message");
        // A refusal has a message and no switch; a cancelled choice has neither, which is why the
        // two are separate columns.
        QTest::newRow("create on a new path") << QByteArray("createDatabaseButton") << "new" << true << QString();
        QTest::newRow("create on a garbage file")
            << QByteArray("createDatabaseButton") << "garbage" << false << "Database Not Created";
        QTest::newRow("create in a read-only folder")
            << QByteArray("createDatabaseButton") << "read-only" << false << "Database Not Created";
        QTest::newRow("create cancelled") << QByteArray("createDatabaseButton") << "cancel" << false << QString();
        QTest::newRow("select an older database") << QByteArray("selectDatabaseButton") << "older" << true << QString();
        QTest::newRow("select a newer database")
            << QByteArray("selectDatabaseButton") << "newer" << false << "Database Not Selected";
        QTest::newRow("select a garbage file")
            << QByteArray("selectDatabaseButton") << "garbage" << false << "Database Not Selected";
        QTest::newRow("select cancelled") << QByteArray("selectDatabaseButton") << "cancel" << false << QString();
    }
    void createAndSelect()
    {
        QFETCH(QByteArray, buttonName);
        QFETCH(QString, kind);
        QFETCH(bool, switched);
        QFETCH(QString, message);
        // Read before the click: this is the value that a refusal or a cancelled dialog has to
        // leave in place.
        const QString inUse = PreferenceStore::stringValue(DatabaseKey);
        // The garbage kind gives "chosen garbage #1.qvd". Spaces and # belong to the check,
        // because a path taken for a URL would end at the #.
        QString chosen = path(QStringLiteral("chosen %1 #1.qvd").arg(kind));
        // Both garbage rows use the same name in the shared folder, so a leftover file is removed
        // first.
        QFile::remove(chosen);
        if (kind == QLatin1String("garbage")) {
            // The file closes at the end of this block, so its text is on disk before the page
            // tries to open it.
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a database at all\n");
        } else if (kind == QLatin1String("older") || kind == QLatin1String("newer")) {
            // ourDatabase adds the folder itself and therefore gets the bare file name. Version 4
            // has to be accepted and 99 refused.
            ourDatabase(QFileInfo(chosen).fileName());
            setDatabaseVersion(chosen, kind == QLatin1String("older") ? QStringLiteral("4") : QStringLiteral("99"));
        }
        const QString locked = path(QStringLiteral("locked"));
        // Declared outside the condition so that the object lives past the click, to the end of
        // the test.
        std::unique_ptr<ReadOnlyPath> readOnly;
        if (kind == QLatin1String("read-only")) {
            QDir().mkpath(locked);
            readOnly = std::make_unique<ReadOnlyPath>(locked);
            chosen = locked + QStringLiteral("/new.qvd");
        }
        // Neither fake is handed to the page, so both are created before the click that needs
        // them.
        FakeFileChooser chooser;
        FakeDialogPresenter dialogs;
        // With no path to give, the chooser plays a cancelled dialog.
        if (kind != QLatin1String("cancel"))
            chooser.paths << chosen;
        openPage();
        QCOMPARE(location(), inUse);
        // Counting starts once the page is open, so a signal sent while it loads does not matter.
        QSignalSpy switches(&m_scene->preferences, &PreferencesHandler::databasePreferencesChanged);

        m_scene->click(button(buttonName.constData()));
        // A file that could not be opened is traced as well as told; the
        // scenes still stay silent.
        for (const QString &warning : SceneWarnings::take()) {
            // Warnings put back are seen by cleanup. In a garbage row only those naming a qrc:/
            // scene return; in a cancelled row, where message is empty, every one does.
            if (message.isEmpty() || warning.contains(QLatin1String("qrc:/")))
                SceneWarnings::add(warning);
        }

        // The dialog has to appear exactly once, also when it is cancelled.
        QCOMPARE(chooser.captions.size(), 1);
        QCOMPARE(switches.count(), switched ? 1 : 0);
        QCOMPARE(PreferenceStore::stringValue(DatabaseKey), switched ? chosen : inUse);
        QCOMPARE(location(), switched ? chosen : inUse);
        // Comparing the whole list also catches a second message after the expected one.
        QCOMPARE(dialogs.messageHeadings, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Backup Now copies the database into the backup folder and the last
    // backup line shows its time at once; a second one within the same
    // second gets a name of its own.
    void backupNowTwice()
    {
        const QString backups = path(QStringLiteral("backups"));
        // Emptied so that the file counts below start from zero.
        QDir(backups).removeRecursively();
        QDir().mkpath(backups);
        PreferenceStore::setValue(QStringLiteral("prefBackupPath"), backups);
        FakeDialogPresenter dialogs;
        openPage();
        // init has cleared the store, so no lastBackup value exists yet.
        QCOMPARE(lastBackup(), QStringLiteral("Last Backup: Never"));
        QQuickItem *backupNow = button("backupNowButton");
        QVERIFY(backupNow->property("segmentSelected").toBool());

        m_scene->click(backupNow);
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
        const QString first = PreferenceStore::stringValue(QStringLiteral("lastBackup"));
        QVERIFY(!first.isEmpty());
        QCOMPARE(lastBackup(), QStringLiteral("Last Backup: ") + first);
        QVERIFY(backupNow->property("segmentSelected").toBool());

        m_scene->click(backupNow);
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 2);
        // The stored time is read again instead of using first, since the clock may reach the next
        // second between the two clicks.
        QCOMPARE(lastBackup(), QStringLiteral("Last Backup: ")
                                   + PreferenceStore::stringValue(QStringLiteral("lastBackup")));
        QVERIFY(dialogs.messageHeadings.isEmpty());
    }

    // The last backup's time, as long as its stored form gets, stays whole
    // inside the row, however narrow the backstage.
    void lastBackupLineFitsItsRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("320, scale 1") << 320 << qreal(1);
        QTest::newRow("280, scale 1") << 280 << qreal(1);
        QTest::newRow("320, scale 2") << 320 << qreal(2);
        QTest::newRow("400, scale 1") << 400 << qreal(1);
    }
    void lastBackupLineFitsItsRow()
    {
        QFETCH(int, width);
        QFETCH(qreal, scale);
        // Day and month names with their dots make this 26 characters, 39 with the prefix. It is
        // stored before the page opens and has to appear unchanged.
        const QString stored = QStringLiteral("Mi. Sept. 30 23:59:59 2026");
        PreferenceStore::setValue(QStringLiteral("lastBackup"), stored);
        openPage(QStringLiteral("windows"), scale, width);
        QQuickItem *title = descendantNamed(row("SettingsOptionStorageLastBackup"), QStringLiteral("settingsLabelTitle"));
        QCOMPARE(lastBackup(), QStringLiteral("Last Backup: ") + stored);
        QVERIFY2(title->property("contentWidth").toReal() <= title->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(title->property("contentWidth").toReal()).arg(title->width())));
        // A wrapped or elided text could also pass the width check, so one line and no truncation
        // are asked for separately.
        QCOMPARE(title->property("lineCount").toInt(), 1);
        QCOMPARE(title->property("truncated").toBool(), false);
        // Where the line fits, it keeps the row's type size.
        const int fullSize = int(17 * scale);
        if (width >= 400)
            QCOMPARE(title->property("fontInfo").value<QVariantMap>().value(QStringLiteral("pixelSize")).toInt(),
                     fullSize);
    }

    // Reveal opens the folder as a file URL, whatever its name holds; a
    // missing folder is reported instead.
    void revealOpensTheFolder()
    {
        // In a URL an unescaped # begins the fragment and would cut the folder name short;
        // fromLocalFile encodes it.
        const QString awkward = path(QStringLiteral("my tasks #2"));
        QDir().mkpath(awkward);
        // The folder has to exist before the database is created in it. Both Reveal buttons then
        // lead to the same folder.
        PreferenceStore::setValue(DatabaseKey, ourDatabase(QStringLiteral("my tasks #2/tasks.qvd")));
        PreferenceStore::setValue(QStringLiteral("prefBackupPath"), awkward);
        OpenedUrls opened;
        openPage();
        m_scene->click(button("revealDatabaseButton"));
        m_scene->click(button("revealBackupButton"));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(awkward), QUrl::fromLocalFile(awkward)}));

        FakeDialogPresenter dialogs;
        // The page is already open here, so the click has to go by the path stored now, not by the
        // one present at loading.
        PreferenceStore::setValue(QStringLiteral("prefBackupPath"), path(QStringLiteral("gone")));
        m_scene->click(button("revealBackupButton"));
        QCOMPARE(dialogs.messageHeadings, QStringList{"Backup Folder does not exist"});
        // Still the two earlier URLs: the reported click opened nothing.
        QCOMPARE(opened.urls.size(), 2);
    }

    // Away from the windowed desktops the database row and the backup
    // Reveal are hidden.
    void rowsByPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("windows") << "windows" << true;
        QTest::newRow("osx") << "osx" << true;
        QTest::newRow("android") << "android" << false;
    }
    void rowsByPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(bool, desktop);
        openPage(platform);
        QCOMPARE(PanelScene::isShown(row("SettingsOptionStorageDatabase")), desktop);
        QCOMPARE(PanelScene::isShown(button("revealBackupButton")), desktop);
        // These three have to be visible on every platform, whatever the desktop column says.
        QVERIFY(PanelScene::isShown(button("backupNowButton")));
        QVERIFY(PanelScene::isShown(row("SettingsOptionStorageDatabaseLocation")));
        QVERIFY(PanelScene::isShown(row("SettingsOptionStorageLastBackup")));
    }

    // The page loads without a warning at both scales; its lines are
    // centred in the top band of their rows.
    void loadsCleanly_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }
    void loadsCleanly()
    {
        QFETCH(qreal, scale);
        openPage(QStringLiteral("windows"), scale);
        QQuickItem *locationRow = row("SettingsOptionStorageDatabaseLocation");
        // At scale 2 the row is 160 high and its title 64.
        QCOMPARE(locationRow->height(), 80 * scale);
        QQuickItem *title = descendantNamed(locationRow, QStringLiteral("settingsLabelTitle"));
        QCOMPARE(title->height(), 32 * scale);
        QCOMPARE(title->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        // Eliding on the left keeps the end of a long path, the file name, in view.
        QCOMPARE(title->property("elide").toInt(), int(Qt::ElideLeft));
        QCOMPARE(locationRow->property("color").value<QColor>(), QColor(Qt::transparent));
    }
};

// The Q_OBJECT class is declared in this source file, so its moc output has to be included below.
QUORVANE_TEST_MAIN(TestStoragePanel)
#include "tst_storagepanel.moc"
