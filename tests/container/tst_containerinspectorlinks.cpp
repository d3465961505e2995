/*
 * Seeds two projects, four tasks and three contexts once for the whole run, then opens a new
 * container window for each test and closes it afterwards. A test calls showInInspector() first,
 * which fills m_model and brings one task into the inspector, and then reads the inspector's items
 * by object name through part(). The checks compare heights, captions, offsets and visibility with
 * figures derived from the seeded links. Since the rows are stored only once, what a test writes
 * is still there for the tests after it.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
// The task() calls in fill() spell these uids out again as plain literals, so a change here needs
// the same change there.
const QString Project = QStringLiteral("P-LINKS");
const QString Bare = QStringLiteral("T-BARE");
const QString TwoRoles = QStringLiteral("T-AI");
const QString AllRoles = QStringLiteral("T-RACI");
const QString ReadOnlyProject = QStringLiteral("P-READ");
const QString ReadOnlyTask = QStringLiteral("T-READ");

// The && chain stops at the first statement that fails and returns false, which ends the run in
// initTestCase(). Projects go in before their tasks, and tasks and contexts before the links that
// name both.
bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The two columns updated for P-READ are what sets it apart from P-LINKS;
    // readOnlyTaskShowsPillsWithoutButtons() expects its task to come up read-only.
    bool ok = insertProject(db, Project, QStringLiteral("Links")) && insertProject(db, ReadOnlyProject, QStringLiteral("Read"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='owner', publish_flag=0 where uid=?"),
                {ReadOnlyProject})
        && insertTask(db, task("T-BARE", "P-LINKS", "", "Bare")) && insertTask(db, task("T-AI", "P-LINKS", "", "Two roles"))
        && insertTask(db, task("T-RACI", "P-LINKS", "", "All roles"))
        && insertTask(db, task("T-READ", "P-READ", "", "Not mine"));
    // mid(2) drops the "C-", so C-ANNA is stored with the title ANNA.
    for (const char *person : {"C-ANNA", "C-BEN", "C-HOME"})
        ok = ok && insertContext(db, QString::fromLatin1(person), QString::fromLatin1(person).mid(2));
    // C-HOME is linked without a role letter and so counts as a plain context, not as a person. On
    // T-RACI Anna and Ben hold two roles each, which gives four role lines from two people; the
    // second link of each is inserted directly under a uid of its own.
    return ok && linkContext(db, TwoRoles, QStringLiteral("C-ANNA"), QStringLiteral("A"))
        && linkContext(db, TwoRoles, QStringLiteral("C-BEN"), QStringLiteral("I"))
        && linkContext(db, TwoRoles, QStringLiteral("C-HOME"))
        && linkContext(db, AllRoles, QStringLiteral("C-ANNA"), QStringLiteral("R"))
        && linkContext(db, AllRoles, QStringLiteral("C-BEN"), QStringLiteral("A"))
        && exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                {QStringLiteral("L-C"), AllRoles, QStringLiteral("C-ANNA"), QStringLiteral("C")})
        && exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                {QStringLiteral("L-I"), AllRoles, QStringLiteral("C-BEN"), QStringLiteral("I")})
        && linkContext(db, ReadOnlyTask, QStringLiteral("C-HOME"));
}
} // namespace

// The task inspector's context, people and attachment sections in the real
// container, filled by the real task view controller from a real SQLite file.
class TestContainerInspectorLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        // Warnings left from before are dropped here, so that cleanup() judges this test alone.
        SceneWarnings::take();
        ContainerOptions options;
        options.windowSize = QSize(1100, 900);
        QVERIFY(openControlledContainer(m_controller, m_scene, options));
    }

    void cleanup()
    {
        // The container is closed before the check, so warnings raised while it is torn down fail
        // the test too.
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    void peopleLinesStackByRole_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("shownLines");
        QTest::addColumn<QList<int>>("lineOffsets");
        QTest::addColumn<int>("extraHeight");
        QTest::addColumn<int>("contextExtraHeight");
        // Each role line takes 16 pixels and the block adds 4: two lines give 2 * 16 + 4 = 36,
        // four give 68. The context section grows only for links without a role, so T-RACI leaves
        // it at one line although it has four links.
        QTest::newRow("nobody") << Bare << QStringList() << QList<int>() << 0 << 0;
        QTest::newRow("accountable and informed")
            << TwoRoles << QStringList{"Accountable:", "Informed:"} << QList<int>{0, 16} << 36 << 18;
        QTest::newRow("all four roles") << AllRoles
                                        << QStringList{"Responsible:", "Accountable:", "Consulted:", "Informed:"}
                                        << QList<int>{0, 16, 32, 48} << 68 << 0;
    }

    void peopleLinesStackByRole()
    {
        QFETCH(QString, uid);
        QFETCH(QStringList, shownLines);
        QFETCH(QList<int>, lineOffsets);
        QFETCH(int, extraHeight);
        QFETCH(int, contextExtraHeight);
        QQuickItem *inspector = showInInspector(uid, Project);
        QVERIFY(inspector);
        const qreal line = inspector->property("labelLineHeight").toReal();
        QCOMPARE(part("extInspectorRACI")->height(), line + extraHeight);
        QCOMPARE(part("extInspectorContext")->height(), line + contextExtraHeight);
        QCOMPARE(part("extInspectorRACILabel")->property("color"),
                 inspector->property(shownLines.isEmpty() ? "deactivatedTextColor" : "activatedTextColor"));

        QStringList captions;
        QList<int> offsets;
        for (const char *role : {"R", "A", "C", "I"}) {
            QQuickItem *pills = part(qPrintable(QStringLiteral("extInspectorRACI_%1_PillRect").arg(QLatin1String(role))));
            QVERIFY(pills);
            QQuickItem *row = pills->parentItem();
            if (!row->isVisible())
                continue;
            // The caption has no name to look up, so it is found as the sibling of the pill area.
            // A further child in the row would add an entry to captions and fail the comparison.
            for (QQuickItem *child : row->childItems()) {
                if (child != pills)
                    captions << child->property("text").toString();
            }
            offsets << int(row->y());
            // One pill per person in the role, showing the role's letter.
            QCOMPARE(pills->childItems().size(), 1);
            QCOMPARE(pills->childItems().first()->property("pillType").toString(), QString::fromLatin1(role));
        }
        QCOMPARE(captions, shownLines);
        QCOMPARE(offsets, lineOffsets);
    }

    void readOnlyTaskShowsPillsWithoutButtons()
    {
        QQuickItem *inspector = showInInspector(ReadOnlyTask, ReadOnlyProject);
        QVERIFY(inspector);
        // Checked first, so that the missing buttons below are known to belong to a read-only
        // task.
        QVERIFY(inspector->property("itemIsReadOnly").toBool());
        QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
        QVERIFY(part("extInspectorContextPillRect")->isVisible());
        // The name doubles as the failure message and tells which button is still on show.
        for (const char *button : {"extInspectorContextDefaultPicker", "extInspectorRACI_R_Picker",
                                   "extInspectorRACI_I_Picker", "extInspectorAttachmentAddPicker"})
            QVERIFY2(!part(button)->isVisible(), button);
        // Without "+", the list button moves to the row's edge; the list still opens.
        QQuickItem *list = part("extInspectorAttachmentPicker");
        QVERIFY(list->isVisible());
        // The gap is 8 pixels: in a row 300 wide the button has to end at 292.
        QCOMPARE(list->x() + list->width(), part("extInspectorAttachmentsLabel")->parentItem()->width() - 8);
    }

    void attachmentListOpensBelowTheRow()
    {
        QQuickItem *inspector = showInInspector(Bare, Project);
        QVERIFY(inspector);
        // m_model is empty until showInInspector() has built it, so the attachment can only be
        // added after that call.
        QVERIFY(m_model->addAttachmentToUID(QStringLiteral("https://example.org/plan"), Bare, true));
        m_controller->loadInspectorValues();
        QTRY_COMPARE(part("extInspectorAttachmentsLabel")->property("text").toString(), QStringLiteral("1 Attachment"));
        const qreal line = inspector->property("labelLineHeight").toReal();
        // An attachment alone does not make the section taller; only the opened list adds its 220
        // pixels.
        QCOMPARE(part("extInspectorAttachments")->height(), line);

        clickPart("extInspectorAttachmentPicker");
        QTRY_COMPARE(part("extInspectorAttachments")->height(), line + 220);
        QQuickItem *grid = part("extInspectorAttachmentsInPlacePickerTumbler");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->property("attachmentModel").toList().size(), 1);
        // The same button closes the list again, and the section must return to exactly one line.
        clickPart("extInspectorAttachmentPicker");
        QTRY_COMPARE(part("extInspectorAttachments")->height(), line);
    }

private:
    // The view is built for the project, while the task is passed separately as the item to
    // select. The result can be null, which the tests check before they read from it.
    QQuickItem *showInInspector(const QString &uid, const QString &project)
    {
        ViewCase view;
        view.uid = project;
        return showTaskInInspector(*m_controller, *m_scene, m_model, view, uid);
    }

    // Looks the inspector up anew on each call and returns null when either it or the named child
    // is absent.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        return inspector ? inspector->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // A failed check in here leaves only this function, so the calling test still runs its next
    // line after the failure is recorded.
    void clickPart(const char *name)
    {
        QQuickItem *item = part(name);
        QVERIFY2(item && item->isVisible(), name);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre);
    }

    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
};

QUORVANE_TEST_MAIN(TestContainerInspectorLinks)

#include "tst_containerinspectorlinks.moc"
