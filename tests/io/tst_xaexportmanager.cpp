/*
 * Drives the report manager dialog from outside and checks what it shows, reports and emits. The
 * helpers at the top find its widgets by type, button text or object name, so a renamed button or
 * label breaks the tests here. Qt Test runs the private slots, once per row where a function with
 * the same name plus _data supplies rows. Fakes record message boxes and answer file dialogs,
 * while a signal spy catches the template text and folder that the dialog hands on. The stored
 * language is shared between tests, so it is reset before each run.
 */
#include "colourcontrast.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xaexportmanager.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// The numbers matter: they are stored as the "appLanguage" preference, and the dialog picks its
// catalogue by them.
enum Language { English = 1, German = 2, French = 3 };
// Listed in row order: entry n is the file expected behind row n of the list, in English and
// German alike. Reordering the catalogue means reordering this list too.
const QStringList TemplateFiles = {QStringLiteral("ActionListHTMLMail2.html"), QStringLiteral("ActionListFull.html"),
                                   QStringLiteral("ActionTableRACI.html"), QStringLiteral("ActionTableFull.html")};

// Keeps the file and folder links handed to the desktop.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its slot name through the meta-object, so "open" must match the slot
    // below and stay a slot. While an instance lives, file links end up here and not in the
    // desktop's file manager.
    OpenedLinks() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Qt keeps only a pointer to the handler, so it has to be withdrawn before the object goes
    // away.
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

QListWidget *templateList(const XAExportManager &manager)
{
    // The search goes through nested children as well, and hands back a changeable list even from
    // a const dialog, which is how tests move the current row.
    return manager.findChild<QListWidget *>();
}

QPushButton *button(const XAExportManager &manager, const QString &text)
{
    // The text must match exactly, including the dots in "Select...". The first match wins, and
    // null comes back when no button carries the text.
    for (QPushButton *candidate : manager.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QString pathField(const XAExportManager &manager)
{
    return manager.findChild<QLineEdit *>()->text();
}

QStringList titles(const QListWidget *list)
{
    // An empty list gives an empty result, which is what the French row compares with.
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

QString resourceText(const QString &path)
{
    // A file that cannot be opened and a file without content both give an empty string, so
    // callers check for emptiness before they compare.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void pressOn(XAExportManager &manager, const char *label)
{
    QWidget *image = manager.findChild<QLabel *>(QLatin1String(label));
    // A failed check returns from this helper only; the calling test records the failure and
    // carries on with its next line.
    QVERIFY(image);
    // The position is in the label's own coordinates, so the middle of its rect hits the image
    // wherever the layout has put it.
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
}
} // namespace

// The report manager: its catalogue per language, its two views and the
// ways it hands a template on.
class TestXAExportManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so a German or French row cannot
    // leave its language to the next one.
    void init() { PreferenceStore::setValue(QStringLiteral("appLanguage"), English); }

    void dialogAsBuilt()
    {
        XAExportManager manager;
        QCOMPARE(manager.windowTitle(), QStringLiteral("Report Manager"));
        QCOMPARE(manager.size(), QSize(656, 600));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(manager.minimumSize(), manager.maximumSize());
        QCOMPARE(manager.windowModality(), Qt::WindowModal);
        QVERIFY(!manager.isSizeGripEnabled());
        QVERIFY(!manager.windowIcon().isNull());
        QVERIFY(button(manager, QStringLiteral("Create Report"))->isDefault());
        for (const char *name : {"viewModeLabel1", "viewModeLabel2"})
            QVERIFY2(!manager.findChild<QLabel *>(QLatin1String(name))->pixmap(Qt::ReturnByValue).isNull(), name);
        // Only "Select..." changes the folder, which starts at the program's data folder.
        QVERIFY(manager.findChild<QLineEdit *>()->isReadOnly());
        QCOMPARE(pathField(manager),
                 QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        QCOMPARE(templateList(manager)->viewMode(), QListView::IconMode);
    }

    // The folder stands out from its field by WCAG 2's ratio, in the colours
    // the field is drawn in, the dialog in front and behind.
    void pathIsReadable_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("active") << int(QPalette::Active);
        QTest::newRow("inactive") << int(QPalette::Inactive);
    }

    void pathIsReadable()
    {
        QFETCH(int, group);
        XAExportManager manager;
        const QLineEdit *field = manager.findChild<QLineEdit *>();
        // A disabled field is drawn in the Disabled colours whichever window is in front, so both
        // rows then measure the same pair. Otherwise the row picks the active or inactive group.
        const auto drawn = field->isEnabled() ? QPalette::ColorGroup(group) : QPalette::Disabled;
        const QColor text = field->palette().color(drawn, QPalette::Text);
        const QColor ground = field->palette().color(drawn, QPalette::Base);
        const double ratio = ColourContrast::ratio(text, ground);
        // On failure the message names both colours and the ratio with two decimals, for instance
        // "#777777 on #ffffff, 4.48 : 1".
        QVERIFY2(ratio >= ColourContrast::LeastForText,
                 qPrintable(QStringLiteral("%1 on %2, %3 : 1").arg(text.name(), ground.name()).arg(ratio, 0, 'f', 2)));
    }

    void catalogueOfTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expectedTitles");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("English") << int(English)
                                 << QStringList{"Action List", "Action List w RACI", "Action Table w RACI",
                                                "Action Table (full)"}
                                 << 0;
        QTest::newRow("German") << int(German)
                                << QStringList{"Aufgabenliste", "Aufgabenliste mit RACI", "Aufgabentabelle mit RACI",
                                               QStringLiteral("Aufgabentabelle (vollständig)")}
                                << 0;
        // No French catalogue: the reader says so, and the list stays empty.
        QTest::newRow("French") << int(French) << QStringList() << 1;
    }

    void catalogueOfTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expectedTitles);
        QFETCH(int, errorBoxes);
        PreferenceStore::setValue(QStringLiteral("appLanguage"), language);
        // Declared before the manager so that it is in place before the catalogue is read and
        // outlives the dialog.
        FakeDialogPresenter dialogs;
        XAExportManager manager;
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        const QListWidget *list = templateList(manager);
        // A mismatch ends the test here, so the loop below never asks TemplateFiles for more than
        // its four entries.
        QCOMPARE(titles(list), expectedTitles);
        QCOMPARE(dialogs.messageHeadings.size(), errorBoxes);
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            QCOMPARE(item->data(Qt::UserRole).toString(), TemplateFiles.at(row));
            QCOMPARE(item->foreground().color(), QColor(Qt::white));
            // Exactly these two flags: a title can be picked, but not edited, dragged or ticked.
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        // A filled list starts with its first template current, so "Create Report" works without a
        // click in the list. With no rows, Qt reports -1.
        QCOMPARE(list->currentRow(), list->count() > 0 ? 0 : -1);
    }

    void viewModesSwitchOnTheirImages()
    {
        XAExportManager manager;
        manager.show();
        // The clicks and the row positions measured below depend on a window that is really on
        // screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        QListWidget *list = templateList(manager);
        verifyIconView(list);

        pressOn(manager, "viewModeLabel1");
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QVERIFY(!list->isWrapping());
        QCOMPARE(list->iconSize(), QSize(14, 16));
        QCOMPARE(list->count(), 4);
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(list->item(row)->font().pixelSize(), 12);
            QVERIFY(list->item(row)->icon().isNull());
            QCOMPARE(list->item(row)->sizeHint(), QSize(28, 32));
        }
        // Measures the distance as laid out, not as set: 42 from top to top is the hinted height
        // of 32 plus a gap of 10.
        QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(), 42);
        QCOMPARE(list->currentRow(), 0);
        // The current mode stays for the next load.
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        QVERIFY(list->item(0)->icon().isNull());

        pressOn(manager, "viewModeLabel2");
        verifyIconView(list);
    }

    void createReportHandsOnTheCurrentTemplate_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("full table") << 3;
    }

    void createReportHandsOnTheCurrentTemplate()
    {
        QFETCH(int, row);
        XAExportManager manager;
        manager.show();
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        templateList(manager)->setCurrentRow(row);
        // The spy records only what is emitted after its creation, so it has to come before the
        // click.
        QSignalSpy requested(&manager, &XAExportManager::exportWithTemplateRequested);
        QTest::mouseClick(button(manager, QStringLiteral("Create Report")), Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        // The signal carries the content of the template, not its name. Row 3, for example, must
        // deliver the text of ActionTableFull.html from the English folder.
        const QString expected = resourceText(QStringLiteral(":/QMLUI/Templates/en/Export/") + TemplateFiles.at(row));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(requested.constFirst().at(0).toString(), expected);
        QCOMPARE(requested.constFirst().at(1).toString(), pathField(manager));
        QCOMPARE(manager.result(), int(QDialog::Accepted));
        QVERIFY(!manager.isVisible());
    }

    void createReportWithoutATemplateStaysOpen_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("nothing current") << int(English) << -1;
        QTest::newRow("empty list") << int(French) << 0;
    }

    void createReportWithoutATemplateStaysOpen()
    {
        QFETCH(int, language);
        QFETCH(int, currentRow);
        PreferenceStore::setValue(QStringLiteral("appLanguage"), language);
        FakeDialogPresenter dialogs;
        XAExportManager manager;
        manager.show();
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        // Row -1 takes the current mark away from a filled list. In the empty French list, row 0
        // does not exist, so nothing becomes current there either.
        templateList(manager)->setCurrentRow(currentRow);
        // Only what the button says counts here, not the reader's notice of a missing catalogue.
        dialogs.messageHeadings.clear();
        dialogs.messageTexts.clear();
        QSignalSpy requested(&manager, &XAExportManager::exportWithTemplateRequested);
        manager.exportList();
        QVERIFY(requested.isEmpty());
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Report Template does not exist")});
        QCOMPARE(dialogs.messageTexts,
                 QStringList{QStringLiteral(
                     "The currently selected Report Template does not exist. Please check your installation.")});
        QVERIFY(manager.isVisible());
    }

    void userDefinedTemplate_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("handedOn");
        const QByteArray report("<h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
                                "##REPEAT-START##<p>##ACTIONTITLE##</p>##REPEAT-END##<p>end</p>");
        QTest::newRow("a report template") << true << report << true;
        QTest::newRow("an empty file") << true << QByteArray() << false;
        QTest::newRow("no block markers") << true << QByteArray("<p>##ACTIONTITLE##</p>") << false;
        // All four markers are present here, but the repeat block comes before the section title
        // block; being complete is not enough, the order counts too.
        QTest::newRow("markers out of order")
            << true << QByteArray("##REPEAT-START####REPEAT-END####SECTIONTITLE-START####SECTIONTITLE-END##") << false;
        // Uses the valid report, so that the missing choice alone explains why nothing is handed
        // on.
        QTest::newRow("no file chosen") << false << report << false;
    }

    void userDefinedTemplate()
    {
        QFETCH(bool, chosen);
        QFETCH(QByteArray, content);
        QFETCH(bool, handedOn);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mine.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out the buffered content, so the dialog reads the whole file through its
        // own handle.
        file.close();
        FakeFileChooser chooser;
        // With no path queued, the chooser answers as if the user had cancelled.
        if (chosen)
            chooser.paths << path;
        FakeDialogPresenter dialogs;
        XAExportManager manager;
        manager.show();
        QSignalSpy requested(&manager, &XAExportManager::exportWithTemplateRequested);
        QTest::mouseClick(button(manager, QStringLiteral("User Defined Template...")), Qt::LeftButton);

        QCOMPARE(chooser.captions, QStringList{QStringLiteral("Choose User Defined Template")});
        QCOMPARE(requested.size(), handedOn ? 1 : 0);
        QCOMPARE(manager.isVisible(), !handedOn);
        if (handedOn) {
            QCOMPARE(requested.constFirst().at(0).toString(), QString::fromUtf8(content));
            QCOMPARE(requested.constFirst().at(1).toString(), pathField(manager));
        }
        // A cancelled choice is no error: a message is due only when a file was chosen and turned
        // down.
        const bool refused = chosen && !handedOn;
        QCOMPARE(dialogs.messageHeadings,
                 refused ? QStringList{QStringLiteral("User defined file does not contain template")} : QStringList());
    }

    void selectedFolderIsWhereTheReportGoes()
    {
        QTemporaryDir folder;
        FakeFileChooser chooser;
        XAExportManager manager;
        manager.show();
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        const QString before = pathField(manager);
        // A cancelled folder dialog changes nothing.
        QTest::mouseClick(button(manager, QStringLiteral("Select...")), Qt::LeftButton);
        QCOMPARE(pathField(manager), before);
        chooser.paths << folder.path();
        QTest::mouseClick(button(manager, QStringLiteral("Select...")), Qt::LeftButton);
        // The cancelled attempt counts as well, hence two captions. The extra parentheses keep the
        // macro from splitting the list at its comma.
        QCOMPARE(chooser.captions, (QStringList{QStringLiteral("Open Directory"), QStringLiteral("Open Directory")}));
        QCOMPARE(pathField(manager), QDir::toNativeSeparators(folder.path()));

        QSignalSpy requested(&manager, &XAExportManager::exportWithTemplateRequested);
        manager.exportList();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.constFirst().at(1).toString(), QDir::toNativeSeparators(folder.path()));
    }

    void revealShowsAnExistingFolder_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing folder") << true;
        QTest::newRow("missing folder") << false;
    }

    void revealShowsAnExistingFolder()
    {
        QFETCH(bool, exists);
        QTemporaryDir parent;
        // The "not/yet" path lies inside the temporary folder but is never created, so it is sure
        // to be missing.
        const QString folder = exists ? parent.path() : parent.filePath(QStringLiteral("not/yet"));
        FakeFileChooser chooser;
        chooser.paths << folder;
        FakeDialogPresenter dialogs;
        // Has to exist before the click, or the link would go to the real desktop.
        OpenedLinks opened;
        XAExportManager manager;
        manager.selectExportPath();
        QTest::mouseClick(button(manager, QStringLiteral("Reveal")), Qt::LeftButton);
        QCOMPARE(opened.urls, exists ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>());
        QCOMPARE(dialogs.messageHeadings,
                 exists ? QStringList() : QStringList{QStringLiteral("Report Folder does not exist")});
    }

    // Where no program shows folders, Reveal says where the reports are.
    void revealWithoutAProgramNamesTheFolder()
    {
        QTemporaryDir folder;
        QTemporaryDir emptyPath;
        FakeFileChooser chooser;
        chooser.paths << folder.path();
        FakeDialogPresenter dialogs;
        XAExportManager manager;
        manager.selectExportPath();
        const QByteArray path = qgetenv("PATH");
        // With an empty folder as the whole search path, no program for showing folders can be
        // found by name. No link handler is installed here, so the real lookup runs.
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        QTest::mouseClick(button(manager, QStringLiteral("Reveal")), Qt::LeftButton);
        // Restored before the first check, because a failing check leaves the function at once and
        // later tests would inherit the empty search path.
        qputenv("PATH", path);
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Report Folder")});
        QVERIFY2(dialogs.messageTexts.value(0).contains(QDir::toNativeSeparators(folder.path())),
                 qPrintable(dialogs.messageTexts.value(0)));
    }

    void cancelClosesWithoutATemplate()
    {
        XAExportManager manager;
        manager.show();
        manager.loadTemplateList(XAExportManager::CurrentViewMode);
        QSignalSpy requested(&manager, &XAExportManager::exportWithTemplateRequested);
        QTest::mouseClick(button(manager, QStringLiteral("Cancel")), Qt::LeftButton);
        QVERIFY(requested.isEmpty());
        QCOMPARE(manager.result(), int(QDialog::Rejected));
        // Rejected is also the result a new dialog starts with, so it is the hidden window that
        // shows the button really closed it.
        QVERIFY(!manager.isVisible());
    }

private:
    // Not a slot, so Qt Test does not run it as a test of its own. It is used both before and
    // after the switch to list mode, which shows that the icon view comes back complete.
    void verifyIconView(const QListWidget *list)
    {
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->flow(), QListView::LeftToRight);
        QVERIFY(list->isWrapping());
        QCOMPARE(list->iconSize(), QSize(147, 168));
        QCOMPARE(list->spacing(), 10);
        // Also catches rows piling up when the list is filled more than once.
        QCOMPARE(list->count(), 4);
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            QCOMPARE(item->font().pixelSize(), 10);
            QCOMPARE(item->sizeHint(), QSize(146, 168));
            // The preview with its reflection: a quarter taller than the image.
            QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
            // An image 96 high plus a quarter, 24, for the reflection makes 120. An icon without
            // sizes yields an invalid size here and fails the comparison.
            QCOMPARE(item->icon().availableSizes().value(0), QSize(96, 120));
        }
    }
};

// Classes with Q_OBJECT in a .cpp file need their generated moc code included after them; without
// the include below, the test does not link.
QUORVANE_TEST_MAIN(TestXAExportManager)
#include "tst_xaexportmanager.moc"
