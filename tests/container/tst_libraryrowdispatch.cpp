/*
 * Sends synthetic drag events to a window that shows one library row and checks which controller
 * call, if any, the row answers with. Before each test, and before each data row of a test, init
 * builds a fresh host, window and cell, and cleanup takes them down again. The events go to the
 * window, the row scene reacts, and its call reaches the recorder through the context name
 * QtHandler, which turns it into one line of text. The tests compare those lines, the accepted
 * state of the events and the cell's showDragOverMarker property. A drop has to follow an enter on
 * the same row, because Qt Quick passes a drop only to items that took the drag.
 */
#include "containerscene.h"
#include "testenvironment.h"
#include "userbounds.h"
#include "xaglobalshandler.h"

#include <QMimeData>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The placeholder takes one of the names below, quotes included: "FileContents" gives
// application/x-qt-windows-mime;value="FileContents".
const QString OutlookPrefix = QStringLiteral("application/x-qt-windows-mime;value=\"%1\"");
// The data function builds its formats in this same order and uses a name's position here to
// remove the matching format, so the two lists must stay parallel.
const QStringList OutlookNames{"RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                               "FileGroupDescriptorW", "FileContents", "Object Descriptor"};
// Where the drops land, in the row's own coordinates.
const QPoint DropPoint(30, 10);

// A row scene shown alone, as no grid covers it: the cell loader holds its
// inputs, the frame the container's drop switch.
const char *RowHost = R"(import QtQuick 2.7
Item {
    id: host_

    property bool acceptDrop: true

    width: 320
    height: 40

    Loader {
        id: actionCell

        property real pixelScaleFactor: 1
        property string hidpi: ""
        property int uiStyle: 0
        property bool multiLine: false
        property bool itemIsEditable: true
        property string name: "Alpha"
        property string subtitle: ""
        property int level: 0
        property bool hasChildren: false
        property bool isOpened: false
        property string itemUID: "pa"
        property string uid: "pa"
        property int itemCount: 0
        property string itemIconPath: ""
        property string itemIconPathSelected: ""
        property string itemType: "P"
        property int colorMarker: 0
        property int trafficLight: 0
        property int activity: 0
        property string sharedProjectOwner: ""
        property string joinedProjectMemberType: ""
        property string sharedProjectPublishedByMe: ""
        property int modelType: 1
        property bool itemIsSelected: false
        property bool showDropAsSubtaskIndicator: false
        property bool showDropAsTopleveltaskIndicator: false
        property bool showDragOverMarker: false
        property bool showMoveIndicator: false
        property bool showEditIndicator: false
        property string currentSelectionUID: ""
        property color selectionBackgroundColor: "blue"
        property color fontColor: "black"
        property int fontStyle: Text.Normal
        property color fontStyleColor: "transparent"
        property color selectionFontColor: "white"
        property int fontRenderType: Text.QtRendering
        property font itemFont: Qt.font({ pixelSize: 12 })
        property font itemSubtitleFont: Qt.font({ pixelSize: 10 })
        property font itemCounterFont: Qt.font({ pixelSize: 9 })
        property font itemBadgeFont: Qt.font({ pixelSize: 6 })
        property int subtitleFontPixelSize: 10

        objectName: "actionCell"
        anchors.fill: parent
        source: "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"
    }
}
)";

// Stands in for the task view controller: records the drop calls a row makes.
class RecordingRowDropHandler : public QObject
{
    Q_OBJECT

public:
    // One entry per call, in the order they arrive, so comparing the whole list also catches a
    // second, unexpected call.
    QStringList calls;

    // QML finds these methods by name and converts the arguments to the declared types, so names
    // and parameter lists have to match what the row scene calls. A null node is written as
    // "null", which keeps it apart from an item with an empty object name.
    Q_INVOKABLE void dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                                   const QString &projectUID, int modelType)
    {
        record("dropItemOnMap", {x, y, dragNode ? dragNode->objectName() : QStringLiteral("null"), itemUID,
                                 projectUID, modelType});
    }
    Q_INVOKABLE void dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname,
                                    const QString &projectUID, int modelType)
    {
        record("dropXACALOnMap", {x, y, uri, urlname, projectUID, modelType});
    }
    Q_INVOKABLE void dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
    {
        record("dropOutlookMailOnMap", {x, y, projectUID, modelType});
    }
    // The count stays a string, so a value such as "abc" is recorded exactly as the row passed it.
    // The brackets mark where the uid list starts and ends: no uids gives [], two give [u0 u2].
    Q_INVOKABLE void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                                 const QString &projectUID, int modelType)
    {
        record("dropMultiSelectionUIDsOnMap",
               {x, y, count, QLatin1Char('[') + uids.join(QLatin1Char(' ')) + QLatin1Char(']'), projectUID, modelType});
    }
    Q_INVOKABLE void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                                  int modelType, const QString &comment)
    {
        record("dropURLOnMap", {x, y, uri, urlname, projectUID, modelType, comment});
    }
    Q_INVOKABLE void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                           const QString &encodedurls, const QString &projectUID, int modelType)
    {
        record("dropPromisedFileOnMap", {x, y, urlcount, contenttype, encodedurls, projectUID, modelType});
    }

private:
    // Joins the arguments as text, so the values 30, 10, "pa" and 1 for dropOutlookMailOnMap
    // become "dropOutlookMailOnMap(30, 10, pa, 1)". An empty string leaves nothing between its
    // commas, which is why an expected call can contain ", , ".
    void record(const char *name, const QVariantList &arguments)
    {
        QStringList texts;
        for (const QVariant &argument : arguments)
            texts << argument.toString();
        calls << QLatin1String(name) + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
};

using Formats = QList<QPair<QString, QByteArray>>;
} // namespace

// Lets QVariant carry the list as a test column. The macro specializes a global Qt template, so it
// stands outside the unnamed namespace, and the alias spares it a type with a comma in its name.
Q_DECLARE_METATYPE(Formats)

// A library row's own drop dispatch, on a row shown alone: the formats of a
// drop are tested in a fixed order and the first that holds picks the
// controller call.
class TestLibraryRowDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        // Set before a row scene exists, so its bindings see this platform name from their first
        // evaluation.
        m_globals.setPlatformName(QStringLiteral("windows"));
        m_engine.rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        m_engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_handler);
    }

    void init()
    {
        SceneWarnings::take();
        // The recorder lives as long as the test object, so calls from the previous data row would
        // otherwise show up in this one's comparison.
        m_handler.calls.clear();
        QQmlComponent component(&m_engine);
        component.setData(RowHost, QUrl(QStringLiteral("qrc:/rowhost.qml")));
        // The component is local and ends with this function, while the created item lives on in
        // m_host. If the QML fails to compile, the pointer is null and the next check prints the
        // reason.
        m_host.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_host, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(320, 40);
        // This sets only the visual parent. Ownership stays with m_host, so the window does not
        // delete the item.
        m_host->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_cell = m_host->findChild<QObject *>(QStringLiteral("actionCell"));
        QVERIFY(m_cell);
        // The drop area lies inside the scene the Loader brings in, so the test waits until it can
        // be found; a drag sent earlier would have nothing to land on.
        QTRY_VERIFY(m_host->findChild<QQuickItem *>(QStringLiteral("mapDropArea")));
    }

    void cleanup()
    {
        m_host.reset();
        m_window.reset();
        SceneWarnings::verifyNone();
    }

    void formatsPickTheCall_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("accepted");

        Formats outlook;
        for (const QString &name : OutlookNames)
            outlook << qMakePair(OutlookPrefix.arg(name), QByteArray("mail"));
        Formats outlookWithoutContents = outlook;
        // Drops index 5 of 7 and leaves the other six formats in place.
        outlookWithoutContents.removeAt(OutlookNames.indexOf(QStringLiteral("FileContents")));

        // A task drop is expected with -1, -1 instead of the drop point, and with no drag node.
        QTest::newRow("task") << Formats{{"vellomarin/aiitems_id", "t1"}} << 1
                              << "dropItemOnMap(-1, -1, null, t1, pa, 1)" << true;
        // The multi-selection formats are added first, yet the task wins: the row's own order
        // decides, not the order in the mime data.
        QTest::newRow("task before a multi-selection")
            << Formats{{"xa-uidcount", "1"}, {"xa-uid-0", "t2"}, {"vellomarin/aiitems_id", "t1"}} << 1
            << "dropItemOnMap(-1, -1, null, t1, pa, 1)" << true;
        QTest::newRow("task on the contexts tab") << Formats{{"vellomarin/aiitems_id", "t1"}} << 2
                                                  << "dropItemOnMap(-1, -1, null, t1, pa, 2)" << true;
        // The notes value arrives as the uri and the name list as the urlname.
        QTest::newRow("calendar entry before a link name")
            << Formats{{"application/x-zanderwick-url-name-list", "Meeting"},
                       {"vellomarin/aicalendar_entry_notes", "cal-7"}}
            << 1 << "dropXACALOnMap(30, 10, cal-7, Meeting, pa, 1)" << true;
        QTest::newRow("Outlook mail, 7 of 7") << outlook << 1 << "dropOutlookMailOnMap(30, 10, pa, 1)" << true;
        // One missing format is enough for the drop to be refused without a call, although the
        // enter before it is still accepted.
        QTest::newRow("Outlook mail, 6 of 7") << outlookWithoutContents << 1 << "" << false;
        // The keys are added as 2, then 0, and key 1 is absent. The expected list is sorted by key
        // and skips the gap.
        QTest::newRow("count 3 with keys 0 and 2")
            << Formats{{"xa-uidcount", "3"}, {"xa-uid-2", "u2"}, {"xa-uid-0", "u0"}} << 1
            << "dropMultiSelectionUIDsOnMap(30, 10, 3, [u0 u2], pa, 1)" << true;
        // The text goes through unchanged and the drop is accepted, but no uid is collected, even
        // though key 0 is present.
        QTest::newRow("count not a number") << Formats{{"xa-uidcount", "abc"}, {"xa-uid-0", "u0"}} << 1
                                            << "dropMultiSelectionUIDsOnMap(30, 10, abc, [], pa, 1)" << true;
        // Stepping through every number up to the count would break the time limit checked in the
        // test, so this row guards against a loop bounded by the count.
        QTest::newRow("huge count") << Formats{{"xa-uidcount", "999999999"}, {"xa-uid-1", "u1"}, {"xa-uid-0", "u0"}}
                                    << 1 << "dropMultiSelectionUIDsOnMap(30, 10, 999999999, [u0 u1], pa, 1)" << true;
        // QMimeData parses a uri list into URLs and ends each with a line break when it is read
        // back, hence the \r\n in the expected call.
        QTest::newRow("link with a name list")
            << Formats{{"text/uri-list", "https://example.org/a"},
                       {"application/x-zanderwick-url-name-list", "Example"},
                       {"text/plain", "plain words"},
                       {"application/x-zanderwick-public-url-name", "public"}}
            << 1 << "dropURLOnMap(30, 10, https://example.org/a\r\n, Example, pa, 1, plain words)" << true;
        // Without the name list the urlname is empty, and the comment is now the public name,
        // although plain text is present as in the row above. This row also runs with modelType 2.
        QTest::newRow("link without a name list")
            << Formats{{"text/uri-list", "https://example.org/a"},
                       {"text/plain", "plain words"},
                       {"application/x-zanderwick-public-url-name", "public"}}
            << 2 << "dropURLOnMap(30, 10, https://example.org/a\r\n, , pa, 2, public)" << true;
        QTest::newRow("promised files")
            << Formats{{"application/x-zanderwick-promised-file-urls", "enc"},
                       {"application/x-zanderwick-promised-file-url-count", "2"},
                       {"application/x-zanderwick-promised-file-content-type", "mail"}}
            << 1 << "dropPromisedFileOnMap(30, 10, 2, mail, enc, pa, 1)" << true;
        // The enter is accepted for this format, but without the urls and their count the drop
        // leads to no call.
        QTest::newRow("promised content type alone")
            << Formats{{"application/x-zanderwick-promised-file-content-type", "mail"}} << 1 << "" << false;
    }

    void formatsPickTheCall()
    {
        QFETCH(Formats, formats);
        QFETCH(int, modelType);
        QFETCH(QString, call);
        QFETCH(bool, accepted);
        m_cell->setProperty("modelType", modelType);
        QMimeData data;
        for (const auto &format : formats)
            data.setData(format.first, format.second);

        // The clock covers both the enter and the drop, so slow reading of the formats counts in
        // whichever of the two it happens.
        ThreadClock work;
        work.start();
        QCOMPARE(enter(&data), true);
        QCOMPARE(m_cell->property("showDragOverMarker").toBool(), true);
        QCOMPARE(drop(&data), accepted);

        // A count from the drag costs nothing: only the formats present are read.
        QVERIFY2(work.msElapsed() < UserBounds::TurnWithRoomMs, qPrintable(QString::number(work.msElapsed())));
        // An empty expected text means no call at all, not a call with an empty record.
        QCOMPARE(m_handler.calls, call.isEmpty() ? QStringList() : QStringList{call});
        // The marker has to go after a refused drop as well as after an accepted one.
        QCOMPARE(m_cell->property("showDragOverMarker").toBool(), false);
    }

    void markerFollowsTheDrag()
    {
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), "t1");
        QVERIFY(enter(&data));
        QVERIFY(m_cell->property("showDragOverMarker").toBool());
        // Ends the drag without a drop: the marker must be cleared and no call made.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_window.get(), &leave);
        QVERIFY(!m_cell->property("showDragOverMarker").toBool());
        QCOMPARE(m_handler.calls, QStringList());
    }

    // Without the container's drop switch, from a project joined as a team
    // member, or with no format a row takes, the row neither marks nor takes
    // the drag.
    void rowRefusesTheDrag_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("format");
        QTest::newRow("drops switched off") << "acceptDrop" << "vellomarin/aiitems_id";
        QTest::newRow("joined as a team member") << "teamMember" << "vellomarin/aiitems_id";
        QTest::newRow("plain text") << "" << "text/plain";
    }

    void rowRefusesTheDrag()
    {
        QFETCH(QString, setting);
        QFETCH(QString, format);
        if (setting == QLatin1String("acceptDrop")) {
            m_host->setProperty("acceptDrop", false);
        } else if (setting == QLatin1String("teamMember")) {
            // Both properties are set together to make the joined case; the host scene starts with
            // both empty. The plain text row has no setting and takes neither branch, so there the
            // format alone is the reason for the refusal.
            m_cell->setProperty("sharedProjectOwner", QStringLiteral("owner"));
            m_cell->setProperty("joinedProjectMemberType", QStringLiteral("0"));
        }
        QMimeData data;
        data.setData(format, "t1");
        QVERIFY(!enter(&data));
        QVERIFY(!m_cell->property("showDragOverMarker").toBool());
        // A drop is sent even though the enter was refused, to show that it is neither accepted
        // nor turned into a call.
        QVERIFY(!drop(&data));
        QCOMPARE(m_handler.calls, QStringList());
    }

private:
    // The host sits at the origin of the window's content, so the row's 30, 10 is also 30, 10 in
    // the window, the numbers the expected calls contain.
    QPoint scenePoint() const
    {
        return m_host->mapToScene(QPointF(DropPoint)).toPoint();
    }

    // The event keeps only a pointer to the mime data, so the caller's object must outlive the
    // call. It also opens the drag that a later drop or leave belongs to.
    bool enter(QMimeData *data)
    {
        QDragEnterEvent event(scenePoint(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &event);
        return event.isAccepted();
    }

    bool drop(QMimeData *data)
    {
        QDropEvent event(scenePoint(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                         Qt::NoModifier);
        // Starts as refused, so a true result means that something accepted the event while it was
        // delivered. A drop that reaches no item therefore reads as false.
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_window.get(), &event);
        return event.isAccepted();
    }

    // The engine's context holds plain pointers to this object and the recorder and does not own
    // them. Members are destroyed in reverse order, so declaring both before the engine lets them
    // outlive it.
    XAGlobalsHandler m_globals;
    RecordingRowDropHandler m_handler;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_host;
    // Belongs to the host's object tree, so it is valid only from init until cleanup resets
    // m_host.
    QObject *m_cell = nullptr;
};

QUORVANE_TEST_MAIN(TestLibraryRowDispatch)
#include "tst_libraryrowdispatch.moc"
