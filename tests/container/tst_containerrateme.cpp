/*
 * Drives the rating panel inside one container scene shared by the tests of this class. The scene
 * is opened once and its library and panel pointers are kept, init puts the state back before each
 * test or data row, and cleanup fails a test that left warnings. Tests aim the pointer with the
 * centre helper, then read geometry, colours or the scene's log, which take() empties. Because
 * scene, window and log are shared, a test that changes something must either restore it or leave
 * it to init.
 */
#include "containerscene.h"
#include "sceneitems.h"
#include "testenvironment.h"

#include <algorithm>

namespace {
// Serves as the expected number of cells and as the bound of the loops, so the rows "star 1" to
// "star 5" follow from it.
constexpr int StarCount = 5;
// With eight hex digits QColor reads the first pair as alpha, so this is black at alpha 32 of 255.
const QColor HoverTint(QStringLiteral("#20000000"));
} // namespace

// The library's rating prompt in the real container: where it shows, its
// stars under the pointer, and what its star and cross hand the recording
// task view controller.
class TestContainerRateMe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs no test function when this one fails, so the tests can use m_library and
    // m_panel without null checks.
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);
        m_library = m_scene->item("menu_content_");
        QVERIFY(m_library);
        m_panel = descendantNamed(m_library, QStringLiteral("rateMePanel_"));
        QVERIFY(m_panel);
        SceneWarnings::verifyNone();
    }
    void init()
    {
        // The flag must be set before reloadRating, which has the library read it again. The other
        // way round, a test following the "not due" row would start with the prompt still hidden.
        m_scene->taskController.rateMeDue = true;
        m_scene->call(m_library, "changeTabBarSelection", {QStringLiteral("FOCUS")});
        m_scene->call(m_library, "reloadRating");
        // The geometry test leaves this false, so it is set again for the tests that follow.
        m_library->setProperty("showTabBarOnLeft", true);
        // The pointer rests outside the library.
        QTest::mouseMove(m_scene->window, QPoint(m_scene->window->width() - 1, m_scene->window->height() / 2));
        // The resetting above may itself log calls or warnings. Both records are emptied last, so
        // a test sees only what it causes.
        m_scene->log.take();
        SceneWarnings::take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase() { m_scene.reset(); }

    // Three rows vary the tab while the prompt is due and the last keeps FOCUS but is not due, so
    // either condition is shown to hide the prompt by itself.
    void showsOnTheFocusTabWhileDue_data()
    {
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("shown");
        QTest::newRow("due, focus") << true << "FOCUS" << true;
        QTest::newRow("due, projects") << true << "PROJECT" << false;
        QTest::newRow("due, contexts") << true << "CONTEXT" << false;
        QTest::newRow("not due") << false << "FOCUS" << false;
    }

    void showsOnTheFocusTabWhileDue()
    {
        QFETCH(bool, due);
        QFETCH(QString, tab);
        QFETCH(bool, shown);
        m_scene->taskController.rateMeDue = due;
        m_scene->call(m_library, "reloadRating");
        m_scene->call(m_library, "changeTabBarSelection", {tab});
        QCOMPARE(m_panel->isVisible(), shown);
        // The list ends on the prompt while it shows, else on the bottom bar.
        QQuickItem *list = descendantNamed(m_library, QStringLiteral("rootScrollViewBackground"));
        QQuickItem *bottomBar = descendantNamed(m_library, QStringLiteral("menuDeckBottomBar"));
        // In the first row the list's lower edge must meet the panel's top. In the other three it
        // must meet the top of the bottom bar, so a hidden panel leaves no gap.
        QCOMPARE(list->y() + list->height(), shown ? m_panel->y() : bottomBar->y());
        m_scene->log.take();
    }

    void sitsAboveTheBottomBarBesideTheTabBar()
    {
        QQuickItem *bottomBar = descendantNamed(m_library, QStringLiteral("menuDeckBottomBar"));
        QCOMPARE(m_panel->y() + m_panel->height(), bottomBar->y());
        QCOMPARE(m_panel->x() + m_panel->width(), m_library->width());
        QCOMPARE(m_panel->x(), bottomBar->x());
        // A panel as wide as the whole library, starting at 0, could pass the comparisons above;
        // this one proves that room is left for the tab bar.
        QVERIFY(m_panel->x() > 0);
        m_library->setProperty("showTabBarOnLeft", false);
        // Compared without waiting, so the panel has to follow the property within the setProperty
        // call.
        QCOMPARE(m_panel->x(), 0.0);
        QCOMPARE(m_panel->width(), m_library->width());
        QVERIFY(descendantText(QStringLiteral("Rate Quorvane 4.0")));
    }

    // The title keeps clear of the cross, from the narrowest library on.
    void titleStaysLeftOfTheCross_data()
    {
        QTest::addColumn<int>("dockWidth");
        QTest::newRow("narrowest") << 201;
        QTest::newRow("default") << 240;
        QTest::newRow("wide") << 400;
    }

    void titleStaysLeftOfTheCross()
    {
        QFETCH(int, dockWidth);
        QQuickItem *dock = m_scene->item("projectDock_");
        const qreal width = dock->width();
        dock->setWidth(dockWidth);
        QQuickItem *title = descendantNamed(m_panel, QStringLiteral("rateMePanelTitle_"));
        QQuickItem *cross = descendantNamed(m_panel, QStringLiteral("rateMePanelHide_"));
        // Both edges are mapped into the panel's coordinates, which makes them comparable even if
        // title and cross have different parents.
        const qreal titleEnd = title->mapToItem(m_panel, QPointF(title->width(), 0)).x();
        const qreal crossStart = cross->mapToItem(m_panel, QPointF(0, 0)).x();
        // The dock is shared, so its width goes back before the checks: a failing QVERIFY2 leaves
        // the function at once and would hand the changed width to later tests.
        dock->setWidth(width);
        QVERIFY2(titleEnd <= crossStart, qPrintable(QStringLiteral("%1 > %2").arg(titleEnd).arg(crossStart)));
        QVERIFY(title->x() >= 0);
    }

    void starsLightUpToThePointer()
    {
        const QList<QQuickItem *> cells = starCells();
        QCOMPARE(cells.size(), StarCount);
        // Holds because init parked the pointer outside the library.
        QCOMPARE(litStars(), 0);
        // Left to right, then back.
        for (int star = 1; star <= StarCount; ++star) {
            // Star numbers start at 1 and cells at 0: for star 3 the pointer goes to cells.at(2),
            // and three stars must be lit. The comparison retries because hover changes may arrive
            // after the move.
            QTest::mouseMove(m_scene->window, centre(cells.at(star - 1)));
            QTRY_COMPARE(litStars(), star);
        }
        QTest::mouseMove(m_scene->window, centre(cells.at(1)));
        // Going from the fifth star back to the second must put out three stars, not just light
        // two.
        QTRY_COMPARE(litStars(), 2);
        // Onto the rest of the panel, and out of it.
        QTest::mouseMove(m_scene->window, m_panel->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(litStars(), 0);
        QTest::mouseMove(m_scene->window, centre(cells.at(0)));
        QTRY_COMPARE(litStars(), 1);
        QTest::mouseMove(m_scene->window, QPoint(m_scene->window->width() - 1, m_scene->window->height() / 2));
        QTRY_COMPARE(litStars(), 0);
        // Hovering alone must hand the controller nothing.
        QCOMPARE(m_scene->log.take(), QStringList());
    }

    void starRatesWithItsNumber_data()
    {
        QTest::addColumn<int>("star");
        for (int star = 1; star <= StarCount; ++star)
            QTest::addRow("star %d", star) << star;
    }

    void starRatesWithItsNumber()
    {
        QFETCH(int, star);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre(starCells().at(star - 1)));
        // The whole log is compared, so a second call or another number fails too. Row "star 4"
        // clicks cells.at(3) and expects exactly rateCurrentVersion(4).
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("rateCurrentVersion(%1)").arg(star)});
        // The prompt stays until the rating has been sent.
        QVERIFY(m_panel->isVisible());
    }

    void crossEndsThePromptForThisVersion()
    {
        QQuickItem *cross = descendantNamed(m_panel, QStringLiteral("rateMePanelHide_"));
        QVERIFY(cross);
        QCOMPARE(cross->property("color").value<QColor>(), QColor(Qt::transparent));
        QTest::mouseMove(m_scene->window, centre(cross));
        QTRY_COMPARE(cross->property("color").value<QColor>(), HoverTint);
        QTest::mouseMove(m_scene->window, centre(starCells().at(0)));
        QTRY_COMPARE(cross->property("color").value<QColor>(), QColor(Qt::transparent));

        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre(cross));
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("disableRateMeForCurrentVersion()")});
        // The controller then has the grid read the prompt's state again.
        m_scene->taskController.rateMeDue = false;
        m_scene->call(m_library, "reloadRating");
        QVERIFY(!m_panel->isVisible());
    }

private:
    QList<QQuickItem *> starCells() const
    {
        QQuickItem *stars = descendantNamed(m_panel, QStringLiteral("rateMeStars_"));
        QList<QQuickItem *> cells;
        for (QQuickItem *item : stars ? stars->childItems() : QList<QQuickItem *>()) {
            // Matched by prefix because the QML engine may append a generated suffix to class
            // names. Children that are not mouse areas are passed over.
            if (QByteArray(item->metaObject()->className()).startsWith("QQuickMouseArea"))
                cells << item;
        }
        // Sorting by x makes index 0 the leftmost star whatever the child order; callers rely on
        // star number being index plus one.
        std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        return cells;
    }

    // Stars in the library's active star colour.
    int litStars() const
    {
        const QColor active = m_library->property("starActiveColor").value<QColor>();
        int lit = 0;
        // Searches all descendants of the panel and counts a star only when its colour equals the
        // active one exactly, so a star in any other colour counts as unlit.
        for (QQuickItem *item : descendantItems(m_panel)) {
            if (QByteArray(item->metaObject()->className()).startsWith("MenuGridStar")
                && item->property("color").value<QColor>() == active)
                ++lit;
        }
        return lit;
    }

    QQuickItem *descendantText(const QString &text) const
    {
        // isVisible also takes hidden ancestors into account, so a match inside a hidden parent is
        // skipped. Null means no visible item has exactly this text.
        for (QQuickItem *item : descendantItems(m_panel)) {
            if (item->property("text").toString() == text && item->isVisible())
                return item;
        }
        return nullptr;
    }

    static QPoint centre(QQuickItem *item)
    {
        // QTest takes window coordinates, which mapToScene yields. A 20 by 20 item at scene
        // position (100, 40) gives (110, 50).
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Owns the scene that the two pointers below lead into; they must not be used once
    // cleanupTestCase has reset it.
    std::unique_ptr<ContainerScene> m_scene;
    QQuickItem *m_library = nullptr;
    QQuickItem *m_panel = nullptr;
};

QUORVANE_TEST_MAIN(TestContainerRateMe)
#include "tst_containerrateme.moc"
