/*
 * Opens the project template dialog through the task view controller, finds it among the
 * application's windows, clicks its buttons by their text and checks the import signal, the
 * notices and the database rows that follow. The program directory, the language and a new scene
 * are set before each test, so a test that needs other settings must change them before it opens
 * the dialog. A dialog still open at the end is rejected before the scene goes, so the next test
 * cannot find it by mistake.
 */
#include "countrows.h"
#include "fakedialogs.h"
#include "preferencestore.h"
#include "startupvalues.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaimportfromtemplatemanager.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Written as plain numbers to the "appLanguage" preference, so renumbering them changes which
// catalogue the dialog reads.
enum Language { English = 1, German = 2, French = 3 };

// Hidden dialogs are passed over, so one that has closed but is not yet deleted counts as gone.
// The tests therefore read null as "the dialog has closed".
XAImportFromTemplateManager *shownDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<XAImportFromTemplateManager *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Compares the whole text, dots included, and gives null when no button bears it, so a bare
// QVERIFY on the result checks that the button is there.
QPushButton *button(const QWidget *window, const QString &text)
{
    for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the titles.
QStringList titles(const QListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

// %1 takes the language's folder, "de" or "en" here. The closing slash lets a file name be
// appended directly, and PROGRAM_DIR must be a string literal for the pieces to join.
const QString ProjectFolder = QStringLiteral(PROGRAM_DIR "/QMLUI/Templates/%1/Projects/");
} // namespace

// The desktop's project template dialog, opened by the task view controller
// over the templates the build puts beside the program.
class TestProjectTemplateDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the tests, and skips them all if it fails.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        // Set anew for each test because unreadableCatalogueListsNothing() points it at a
        // temporary folder that is removed when that test returns.
        setApplicationDirectory(QStringLiteral(PROGRAM_DIR));
        PreferenceStore::setValue(QStringLiteral("appLanguage"), English);
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setModel(m_scene->load(TaskViewFixture::project()));
    }

    void cleanup()
    {
        // Needed after a test that ends with the dialog open, such as dialogAsBuilt(), and after a
        // failed check, which leaves its test at once.
        if (XAImportFromTemplateManager *dialog = shownDialog())
            dialog->reject();
        // Objects given to deleteLater() would otherwise wait for an event loop; this deletes them
        // while the scene still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
    }

    void dialogAsBuilt()
    {
        m_scene->controller._addProjectFromTemplateOnDesktop();
        XAImportFromTemplateManager *dialog = shownDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Project from Template Manager"));
        QCOMPARE(dialog->size(), QSize(656, 600));
        // Equal limits mean the user cannot resize the window.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!dialog->parent());
        QVERIFY(button(dialog, QStringLiteral("Create Project"))->isDefault());
        QVERIFY(button(dialog, QStringLiteral("User Defined Template...")));
        QVERIFY(button(dialog, QStringLiteral("Cancel")));
        QStringList labels;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("New Project from Template")));
        // It opens as rows of titles.
        const QListWidget *list = dialog->findChild<QListWidget *>();
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(list->count(), 4);
        QVERIFY(list->item(0)->icon().isNull());
        QCOMPARE(list->item(0)->font().pixelSize(), 12);
        // The first row is chosen from the start, so "Create Project" has a template to act on
        // without a click in the list.
        QCOMPARE(list->currentRow(), 0);
    }

    // "de" lists the German templates; the chosen one's path beside the
    // program goes to the import, which adds it as a project with its tasks.
    void germanTemplateImportsAsAProject()
    {
        // Must come before the dialog opens, since the list is already filled when the
        // controller's call returns.
        PreferenceStore::setValue(QStringLiteral("appLanguage"), German);
        FakeDialogPresenter notices;
        m_scene->controller._addProjectFromTemplateOnDesktop();
        XAImportFromTemplateManager *dialog = shownDialog();
        QVERIFY(dialog);
        QSignalSpy requested(dialog, &XAImportFromTemplateManager::importProjectFromTemplateFileRequested);
        auto *list = dialog->findChild<QListWidget *>();
        // The order is not alphabetical, "Einführung" standing before "Einen", so a row number
        // holds for this listing only.
        QCOMPARE(titles(list), (QStringList{QStringLiteral("Abwesenheit aus Büro (Urlaub)"),
                                            QStringLiteral("Einführung neuer Mitarbeiter"),
                                            QStringLiteral("Einen Vortrag halten"), QStringLiteral("Umzug")}));
        // Rows count from 0, so 3 is the fourth title, "Umzug".
        list->setCurrentRow(3);
        // Taken before the click, so the test asks for one project more rather than for a fixed
        // number.
        const int before = countRows(QStringLiteral("select count(*) from aiprojects where name=?"), {QStringLiteral("Umzug")});
        QTest::mouseClick(button(dialog, QStringLiteral("Create Project")), Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        const QString path = requested.constFirst().at(0).toString();
        QCOMPARE(path, ProjectFolder.arg(QStringLiteral("de")) + QStringLiteral("Umzug_2013-08-23_10-35-50.qvt"));
        QVERIFY(QFile::exists(path));
        QVERIFY(!shownDialog());
        QVERIFY(notices.messageHeadings.isEmpty());
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects where name=?"), {QStringLiteral("Umzug")}),
                 before + 1);
        // The project's three tasks and their seven subtasks.
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems i join aiprojects p on p.uid = i.aiprojects_uid "
                                      "where p.name=?"),
                       {QStringLiteral("Umzug")}),
                 10 * (before + 1));
    }

    // A catalogue the dialog cannot read (French has none; an installation
    // may lack the folder): the reader says why, the list stays empty, and
    // "Create Project" then closes the dialog saying the template does not
    // exist.
    void unreadableCatalogueListsNothing_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("installed");
        QTest::newRow("French") << int(French) << true;
        // English has a catalogue in the program's folder, so this row fails for want of the
        // folder and not because of the language.
        QTest::newRow("no folder beside the program") << int(English) << false;
    }

    void unreadableCatalogueListsNothing()
    {
        QFETCH(int, language);
        QFETCH(bool, installed);
        // Lives until the test returns, so the folder exists but is empty while the dialog looks
        // for its templates.
        QTemporaryDir bare;
        if (!installed)
            setApplicationDirectory(bare.path());
        PreferenceStore::setValue(QStringLiteral("appLanguage"), language);
        FakeDialogPresenter notices;
        m_scene->controller._addProjectFromTemplateOnDesktop();
        XAImportFromTemplateManager *dialog = shownDialog();
        QVERIFY(dialog);
        QSignalSpy requested(dialog, &XAImportFromTemplateManager::importProjectFromTemplateFileRequested);
        // The error is reported on opening, before any button is clicked.
        QCOMPARE(notices.messageHeadings, QStringList{QStringLiteral("error")});
        // The file's own error text.
        QCOMPARE(notices.messageTexts.value(0), QStringLiteral("No such file or directory"));
        QCOMPARE(dialog->findChild<QListWidget *>()->count(), 0);
        QTest::mouseClick(button(dialog, QStringLiteral("Create Project")), Qt::LeftButton);
        // The headings add up over the test: the first is still the one from opening, the second
        // comes from the click.
        QCOMPARE(notices.messageHeadings,
                 (QStringList{QStringLiteral("error"), QStringLiteral("Report Template does not exist")}));
        QVERIFY(requested.isEmpty());
        QVERIFY(!shownDialog());
    }

    void userDefinedTemplate()
    {
        // With no path queued the chooser answers as if cancelled; a path added to it is what a
        // later click receives.
        FakeFileChooser files;
        FakeDialogPresenter notices;
        m_scene->controller._addProjectFromTemplateOnDesktop();
        XAImportFromTemplateManager *dialog = shownDialog();
        QSignalSpy requested(dialog, &XAImportFromTemplateManager::importProjectFromTemplateFileRequested);
        // A cancelled file dialog leaves the template dialog open.
        QTest::mouseClick(button(dialog, QStringLiteral("User Defined Template...")), Qt::LeftButton);
        QCOMPARE(files.captions, QStringList{QStringLiteral("Add Project from User Defined Template")});
        QVERIFY(requested.isEmpty());
        QCOMPARE(shownDialog(), dialog);

        // A chosen file goes to the import unread; one that is no template
        // is refused there.
        QTemporaryDir dir;
        const QString notATemplate = dir.filePath(QStringLiteral("notes.qvt"));
        QFile file(notATemplate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just text");
        // Closing writes the buffered text out, so the import finds the content on disk.
        file.close();
        files.paths << notATemplate;
        QTest::mouseClick(button(dialog, QStringLiteral("User Defined Template...")), Qt::LeftButton);
        // Counts both clicks, so the cancelled one has added nothing.
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.constFirst().at(0).toString(), notATemplate);
        // The dialog closes even though the import refuses the file.
        QVERIFY(!shownDialog());
        QCOMPARE(notices.messageHeadings, QStringList{QStringLiteral("Add Project from Template failed")});
        SceneWarnings::take();
    }

    void iconViewShowsReflectedPreviews()
    {
        m_scene->controller._addProjectFromTemplateOnDesktop();
        XAImportFromTemplateManager *dialog = shownDialog();
        QWidget *image = dialog->findChild<QLabel *>(QStringLiteral("viewModeLabel2"));
        // The click goes to the dialog at the label's centre, not to the label itself. geometry()
        // is relative to the label's parent, so the point is right only while the label is a
        // direct child of the dialog.
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, image->geometry().center());
        const QListWidget *list = dialog->findChild<QListWidget *>();
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->count(), 4);
        // The "en" folder matches the language init() sets.
        const QImage preview(ProjectFolder.arg(QStringLiteral("en")) + QStringLiteral("ProjectTemplate.png"));
        QVERIFY(!preview.isNull());
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
            // An item without an icon yields an invalid size here and fails the comparison below.
            const QSize shown = item->icon().availableSizes().value(0);
            // The icon is as wide as the picture and a quarter taller, which leaves room for the
            // reflection. The product is cut to a whole number: a height of 101 gives 126, not
            // 126.25.
            QCOMPARE(shown, QSize(preview.width(), int(preview.height() * 1.25)));
        }
        QWidget *rows = dialog->findChild<QLabel *>(QStringLiteral("viewModeLabel1"));
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, rows->geometry().center());
        QCOMPARE(list->viewMode(), QListView::ListMode);
    }

private:
    // Made in init() and dropped in cleanup(), so no test sees the controller of another.
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestProjectTemplateDialog)
#include "tst_projecttemplatedialog.moc"
