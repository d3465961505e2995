/*
 * The tests write a small QML scene as text, load it into the shared ComponentHost and look up the
 * row's parts by object name. What a row reports goes into the removed property of the list, which
 * the tests read back after sending mouse clicks. The _data functions feed the test of the same
 * name, one run per row. After a run, cleanup fails on collected warnings and drops the scene, so
 * the next load starts without the old one.
 */
#include "componenthost.h"
#include "testenvironment.h"

// The cloud member row, as both row types of the cloud pop-overs build on
// it, in a real list: the status square's colour by status at both scales,
// when remove is offered, and that only the confirmation removes.
namespace {
// One column of rows 48 high over a list model of the given rows.
QByteArray listOf(const QByteArray &rows, qreal scale, const QByteArray &row)
{
    // The scale is written as plain digits, so a scale of 2 gives cellHeight: 48 * 2 and a row 96
    // high. The row argument lands among the delegate's own properties and must be valid QML
    // there; empty text is fine. The handler assigns a new array from concat, since pushing into a
    // var property in place would signal no change.
    const QByteArray s = QByteArray::number(scale);
    return "import \"Map/Widgets\"\nWindow { width: 700; height: 800\n"
           "ListModel { id: rows_\n" + rows + "}\n"
           "GridView { id: list; objectName: \"list\"; width: 600; height: 800; cellWidth: width; cellHeight: 48 * " + s
           + "; model: rows_\n"
             "  property var removed: []\n"
             "  delegate: CloudMemberRow { width: GridView.view.cellWidth; height: GridView.view.cellHeight; "
             "pixelScaleFactor: " + s + "; memberStatus: status; nameText: name; detailText: email; "
             "detailObjectName: \"detail\"; roleText: \"TM\"; removeText: \"Remove\"; " + row + "\n"
             "    onRemoveConfirmed: list.removed = list.removed.concat([name]) } } }";
}

// Name and status go between quotes unescaped, so a quote in either would end the QML string
// early. The two-argument arg fills %1 and %2 in one pass, so a name holding a percent marker is
// not filled again.
QByteArray rowOf(const QString &status, const QString &name = QStringLiteral("Ann"))
{
    return QStringLiteral("ListElement { name: \"%1\"; email: \"%1@example.org\"; status: \"%2\" }\n")
        .arg(name, status)
        .toUtf8();
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

class TestCloudMemberRow : public QObject
{
    Q_OBJECT

private slots:
    void statusSquare_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 2.0}) {
            const QByteArray at = scale == 1 ? " at 1" : " at 2";
            QTest::newRow("UNVERIFIED" + at) << "UNVERIFIED" << QColor("#757575") << scale;
            QTest::newRow("ACCEPTED" + at) << "ACCEPTED" << QColor("#00a93c") << scale;
            QTest::newRow("DECLINED" + at) << "DECLINED" << QColor("#d70000") << scale;
            QTest::newRow("VERIFIED" + at) << "VERIFIED" << QColor(Qt::white) << scale;
            // Compared as typed: no other case, no blanks, no other status.
            QTest::newRow("accepted" + at) << "accepted" << QColor(Qt::white) << scale;
            QTest::newRow("ACCEPTED and a blank" + at) << "ACCEPTED " << QColor(Qt::white) << scale;
            QTest::newRow("empty" + at) << "" << QColor(Qt::white) << scale;
        }
    }

    void statusSquare()
    {
        QFETCH(QString, status);
        QFETCH(QColor, fill);
        QFETCH(qreal, scale);
        QVERIFY2(m_host.load(listOf(rowOf(status), scale, "")), qPrintable(m_host.warnings.join('\n')));
        QQuickItem *square = m_host.item(QStringLiteral("memberStatusMarker"));
        QVERIFY(square);
        QCOMPARE(square->property("color").value<QColor>(), fill);
        QCOMPARE(square->width(), 7 * scale);
        // The first row starts at the scene's origin, so scene position equals position in the
        // row: at scale 2 the square is 14 wide and lies at (10, 24).
        QCOMPARE(square->mapToScene(QPointF(0, 0)), QPointF(5 * scale, 12 * scale));
        // The white border scales with the row.
        QCOMPARE(square->property("border").value<QObject *>()->property("width").toReal(), scale);
    }

    // The square takes its colour once, when the row is made.
    void statusSquareKeepsItsFirstColour()
    {
        QVERIFY(m_host.load(listOf(rowOf(QStringLiteral("UNVERIFIED")), 1, "")));
        // The walk two parents up must end at the delegate, which has memberStatus. On another
        // item setProperty would merely add a dynamic property, and the colour would stay as it
        // was for that reason.
        QQuickItem *row = m_host.item(QStringLiteral("memberStatusMarker"))->parentItem()->parentItem();
        row->setProperty("memberStatus", QStringLiteral("ACCEPTED"));
        QCOMPARE(m_host.item(QStringLiteral("memberStatusMarker"))->property("color").value<QColor>(), QColor("#757575"));
    }

    void removeAsksFirst_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("confirmed") << "confirmDeleteButton" << QStringList{"Ann"};
        QTest::newRow("cancelled") << "confirmCancelButton" << QStringList();
    }

    void removeAsksFirst()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, removed);
        QVERIFY(m_host.load(listOf(rowOf(QStringLiteral("ACCEPTED")), 1, "removeOffered: true")));
        QQuickItem *remove = m_host.item(QStringLiteral("deleteButton"));
        QVERIFY(remove->isVisible());
        QVERIFY(!m_host.item(QStringLiteral("confirmDeleteButton"))->isVisible());
        QTest::mouseClick(m_host.window, Qt::LeftButton, {}, centreOf(remove));
        // Asking hides the second line, the role and remove itself.
        QVERIFY(!remove->isVisible());
        QVERIFY(!m_host.item(QStringLiteral("detail"))->isVisible());
        QVERIFY(!m_host.item(QStringLiteral("memberRoleText"))->isVisible());
        QVERIFY(m_host.item(QStringLiteral("confirmCancelButton"))->isVisible());
        QCOMPARE(m_host.item(QStringLiteral("list"))->property("removed").toStringList(), QStringList());
        QTest::mouseClick(m_host.window, Qt::LeftButton, {}, centreOf(m_host.item(ending)));
        QCOMPARE(m_host.item(QStringLiteral("list"))->property("removed").toStringList(), removed);
        // Either ending brings the row back, as the handler records the name but leaves the model
        // alone.
        QVERIFY(remove->isVisible());
        QVERIFY(m_host.item(QStringLiteral("detail"))->isVisible());
    }

    // A click outside the buttons makes the row current; one on a button
    // leaves the current row as it was.
    void clickMakesTheRowCurrent()
    {
        QVERIFY(m_host.load(listOf(rowOf(QStringLiteral("ACCEPTED")) + rowOf(QStringLiteral("ACCEPTED"), QStringLiteral("Bea")),
                                   1, "removeOffered: true")));
        QQuickItem *list = m_host.item(QStringLiteral("list"));
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        // Rows are 48 high, so y 53 is 5 into the second row, and x 300 is the middle of the 600
        // wide list.
        QTest::mouseClick(m_host.window, Qt::LeftButton, {}, QPoint(300, 48 + 5));
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QQuickItem *firstRemove = nullptr;
        // Both rows have a deleteButton, so the name alone is not enough; the one whose top lies
        // above 48 in the scene belongs to the first row.
        for (QQuickItem *item : descendantItems(m_host.window->contentItem()))
            if (item->objectName() == QLatin1String("deleteButton") && item->mapToScene(QPointF(0, 0)).y() < 48)
                firstRemove = item;
        QVERIFY(firstRemove);
        QTest::mouseClick(m_host.window, Qt::LeftButton, {}, centreOf(firstRemove));
        QCOMPARE(list->property("currentIndex").toInt(), 1);
    }

    void cleanup()
    {
        QVERIFY2(m_host.warnings.isEmpty(), qPrintable(m_host.warnings.join('\n')));
        m_host.root.reset();
        // window is cleared too, so it does not go on pointing into the scene just dropped.
        m_host.window = nullptr;
    }

private:
    ComponentHost m_host;
};

QUORVANE_TEST_MAIN(TestCloudMemberRow)
#include "tst_cloudmemberrow.moc"
