#include "taskrowhost.h"
#include "testenvironment.h"

#include <QPointer>
#include <QtTest>

namespace {
const char *const PillsUrl = "qrc:/QMLUI/Map/ItemViewTree/TaskRowPills.qml";
// Where the pills' line starts, as a task row at scale 1 places it.
constexpr double LineLeft = 48;
constexpr double LineTop = 20;
} // namespace

// The pills of a task row by themselves in the real QML engine, reading a
// row whose values the test sets: which pills show and in what order, where
// their line is cut and when and how they wrap.
class TestTaskRowPills : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaskRowHost::prepareProcess(); }

    void init()
    {
        m_host = std::make_unique<TaskRowHost>();
        m_host->globals.setPlatformName(QStringLiteral("windows"));
    }

    void cleanup()
    {
        // The pills go before the row they read.
        for (const QPointer<QQuickItem> &pills : qAsConst(m_pills))
            delete pills.data();
        m_pills.clear();
        m_host.reset();
        SceneWarnings::verifyNone();
    }

    // The pills read the row they are given; they make no row of their own.
    void readTheGivenRow()
    {
        QQuickItem *row = m_host->createRow();
        QQuickItem *pills = createPills(row, 600);
        QVERIFY(pills);
        QCOMPARE(pills->property("row").value<QQuickItem *>(), row);
        for (QQuickItem *item : descendantItems(pills))
            QVERIFY(item->objectName() != QLatin1String("ItemViewTreeNode"));
    }

    void showTheRowsValuesInOrder_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("review");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("due");
        QTest::addColumn<int>("contexts");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("none") << "" << "" << "" << "" << 0 << QStringList();
        QTest::newRow("project only") << "Garden" << "" << "" << "" << 0 << QStringList{"projectPillRect"};
        QTest::newRow("due only") << "" << "" << "" << "13/1/27" << 0 << QStringList{"dueDatePillRect"};
        QTest::newRow("start and due") << "" << "" << "2/1/27" << "13/1/27" << 0
                                       << QStringList{"startDatePillRect", "dueDatePillRect"};
        QTest::newRow("every pill") << "Garden" << "1/1/27" << "2/1/27" << "13/1/27" << 2
                                    << QStringList{"projectPillRect", "reviewDatePillRect", "startDatePillRect",
                                                   "dueDatePillRect", "context", "context"};
        QTest::newRow("contexts only") << "" << "" << "" << "" << 1 << QStringList{"context"};
    }
    void showTheRowsValuesInOrder()
    {
        QFETCH(QString, project);
        QFETCH(QString, review);
        QFETCH(QString, start);
        QFETCH(QString, due);
        QFETCH(int, contexts);
        QFETCH(QStringList, shown);
        QQuickItem *row = m_host->createRow();
        QQuickItem *pills = createPills(row, 600);
        row->setProperty("itemProjectName", project);
        row->setProperty("itemReviewDTS", review);
        row->setProperty("itemStartDTS", start);
        row->setProperty("itemEndDTS", due);
        addContexts(row, pills, contexts);
        m_host->settle();

        const QList<QQuickItem *> line = shownPills(pills);
        QStringList names;
        for (QQuickItem *pill : line)
            names << (pill->objectName().isEmpty() ? QStringLiteral("context") : pill->objectName());
        QCOMPARE(names, shown);
        // One line from the start the row gives, each pill whole after the one before.
        double end = LineLeft;
        for (QQuickItem *pill : line) {
            const QRectF place = inRow(pill, pills);
            QCOMPARE(place.top(), LineTop);
            QVERIFY2(place.left() >= end, qPrintable(pill->objectName()));
            QCOMPARE(shownInRow(pill, pills), place);
            end = place.right();
        }
        QCOMPARE(pills->property("wraps").toBool(), false);
        QCOMPARE(pills->property("extraHeight").toReal(), 0.0);
        QCOMPARE(pills->property("infoPillsShown").toBool(), !project.isEmpty() || !review.isEmpty()
                                                                 || !start.isEmpty() || !due.isEmpty());
    }

    // Unwrapped, nothing shows past the line's end: the pill that reaches
    // past it is cut short, those after it show nothing.
    void cutTheLineAtItsEnd_data()
    {
        QTest::addColumn<double>("lineEnd");
        QTest::addColumn<bool>("wrapAllowed");

        QTest::newRow("ends at 110") << 110.0 << false;
        QTest::newRow("ends at 160") << 160.0 << false;
        QTest::newRow("ends at 330") << 330.0 << false;
        // The pills fit, so there is nothing to wrap.
        QTest::newRow("ample, may wrap") << 560.0 << true;
    }
    void cutTheLineAtItsEnd()
    {
        QFETCH(double, lineEnd);
        QFETCH(bool, wrapAllowed);
        QQuickItem *row = m_host->createRow();
        QQuickItem *pills = createPills(row, 600);
        fillEveryPill(row, pills);
        pills->setProperty("lineEnd", lineEnd);
        pills->setProperty("wrapAllowed", wrapAllowed);
        m_host->settle();

        QVERIFY(!pills->property("wraps").toBool());
        QCOMPARE(pills->property("extraHeight").toReal(), 0.0);
        const QList<QQuickItem *> line = shownPills(pills);
        QCOMPARE(line.size(), 6);
        double shownWidth = 0;
        for (QQuickItem *pill : line) {
            const QRectF shown = shownInRow(pill, pills);
            if (shown.isEmpty())
                continue;
            QVERIFY2(shown.right() <= lineEnd + 0.5, qPrintable(pill->objectName()));
            QCOMPARE(shown.top(), LineTop);
            // A project or date pill that reaches past the end ends its text
            // in an ellipsis: the line's edge never cuts it.
            if (!pill->objectName().isEmpty())
                QVERIFY2(shown == inRow(pill, pills), qPrintable(pill->objectName()));
            shownWidth += shown.width();
        }
        // The room there is shows pills, not a gap.
        QVERIFY(shownWidth > 0);
        QCOMPARE(shownInRow(line.first(), pills).left(), LineLeft);
    }

    // Allowed to wrap and too long for its line, every pill shows whole on
    // lines as wide as the row's room, the contexts on lines of their own;
    // the pills say how far below the line they reach.
    void wrapWhenAllowed_data()
    {
        QTest::addColumn<double>("lineEnd");
        QTest::addColumn<bool>("wrapAllowed");
        QTest::addColumn<bool>("wraps");

        QTest::newRow("short, may wrap") << 200.0 << true << true;
        QTest::newRow("very short, may wrap") << 90.0 << true << true;
        QTest::newRow("short, may not wrap") << 200.0 << false << false;
    }
    void wrapWhenAllowed()
    {
        QFETCH(double, lineEnd);
        QFETCH(bool, wrapAllowed);
        QFETCH(bool, wraps);
        QQuickItem *row = m_host->createRow();
        QQuickItem *pills = createPills(row, 330);
        fillEveryPill(row, pills);
        pills->setProperty("lineEnd", lineEnd);
        pills->setProperty("wrapAllowed", wrapAllowed);
        m_host->settle();

        QCOMPARE(pills->property("wraps").toBool(), wraps);
        const QList<QQuickItem *> line = shownPills(pills);
        QCOMPARE(line.size(), 6);
        QQuickItem *infoLine = TaskRowHost::part(pills, "infoPillRow");
        QQuickItem *contextLine = TaskRowHost::part(pills, "contextPillLine");
        const double tagsStart = pills->property("tagsStart").toReal();
        double bottom = LineTop;
        for (QQuickItem *pill : line) {
            const QRectF place = inRow(pill, pills);
            if (wraps) {
                QCOMPARE(shownInRow(pill, pills), place);
                QVERIFY2(place.right() <= tagsStart + 0.5, qPrintable(pill->objectName()));
            }
            bottom = std::max(bottom, shownInRow(pill, pills).bottom());
        }
        const double pillHeight = pills->property("pillHeight").toReal();
        const double extra = pills->property("extraHeight").toReal();
        if (!wraps) {
            QCOMPARE(extra, 0.0);
            QCOMPARE(contextLine->y(), LineTop);
            return;
        }
        QVERIFY(contextLine->y() >= infoLine->y() + infoLine->height());
        // The row grows by what the pills take below their line, and by a
        // line more when their last line reaches past the line's end.
        double lastTop = -1;
        double lastRight = 0;
        for (QQuickItem *pill : line) {
            const QRectF place = inRow(pill, pills);
            if (place.top() > lastTop)
                lastRight = 0;
            lastTop = std::max(lastTop, place.top());
            lastRight = std::max(lastRight, place.right());
        }
        const bool pastTheEnd = lastRight > lineEnd;
        QCOMPARE(pills->property("lastLineEnd").toReal(), pastTheEnd ? infoLine->x() : lastRight);
        const double below = bottom - (LineTop + pillHeight);
        QVERIFY(below > 0);
        const double spare = pastTheEnd ? pillHeight + pills->property("pillSpacing").toReal() : 0;
        QCOMPARE(extra, below + spare);
    }

private:
    // The pills alone in the window, as wide as a row of the given width,
    // reading the row.
    QQuickItem *createPills(QQuickItem *row, double width)
    {
        row->setWidth(width);
        QQuickItem *pills = m_host->createRowPart(PillsUrl, row);
        if (pills) {
            m_pills << pills;
            pills->setSize(QSizeF(width, 44));
            pills->setProperty("lineLeft", LineLeft);
            pills->setProperty("lineTop", LineTop);
        }
        return pills;
    }

    void addContexts(QQuickItem *row, QQuickItem *pills, int count)
    {
        QQuickItem *container = TaskRowHost::part(pills, "contextPillRect");
        for (int i = 0; i < count; ++i) {
            QQuickItem *pill = m_host->createPill(container);
            pill->setProperty("pillSubject", QStringLiteral("Context %1").arg(i + 1));
        }
        row->setProperty("contextPillCount", count);
    }

    void fillEveryPill(QQuickItem *row, QQuickItem *pills)
    {
        row->setProperty("itemProjectName", QStringLiteral("Garden and house"));
        row->setProperty("itemReviewDTS", QStringLiteral("2 Jan 2027 09:00"));
        row->setProperty("itemStartDTS", QStringLiteral("3 Jan 2027"));
        row->setProperty("itemEndDTS", QStringLiteral("13 Jan 2027"));
        addContexts(row, pills, 2);
    }

    // The pills on show, info pills first, then the contexts, in their order.
    static QList<QQuickItem *> shownPills(QQuickItem *pills)
    {
        QList<QQuickItem *> shown;
        const QList<QQuickItem *> all = TaskRowHost::part(pills, "infoPillRow")->childItems()
            + TaskRowHost::part(pills, "contextPillRect")->childItems();
        for (QQuickItem *pill : all) {
            if (pill->isVisible())
                shown << pill;
        }
        return shown;
    }

    std::unique_ptr<TaskRowHost> m_host;
    QList<QPointer<QQuickItem>> m_pills;
};

QUORVANE_TEST_MAIN(TestTaskRowPills)
#include "tst_taskrowpills.moc"
