#include "componenthost.h"
#include "recordingpanelcontroller.h"
#include "testenvironment.h"

// The note miniature the task inspector's note section and the settings
// inspectors' note section share, over each of them in a real scene: it
// shows the note loaded, a click on it opens the note of its owner, and a
// note edited in place shows neither the miniature's text nor takes its
// clicks.

namespace {
// The three note sections, one under the other, each with a note of its own.
const QByteArray NotesScene = R"(
Window { width: 400; height: 700
  Column { width: 400
    TaskInspectorNote { id: task; objectName: "task note"; width: 400
      Component.onCompleted: {
        taskInspector.itemUID = "T-1"
        taskInspector.itemHasNote = true
        taskInspector.itemNote = "<p>Bring the keys</p>"
        load() } }
    InspectorSettingsPanel { id: settings; width: 400; height: 0
      readonly property Item toolTipHolder: Item { property string text: "" } }
    SettingsNoteSection { objectName: "project note"; inspector: settings
      ownerUID: "P-1"; hasNote: true; note: "<p>Kick-off notes</p>"
      Component.onCompleted: load() }
    SettingsNoteSection { objectName: "context note"; inspector: settings
      forContext: true; ownerUID: "C-1"; hasNote: true; note: "<p>Call on Tuesday</p>"
      Component.onCompleted: load() } } }
)";

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QQuickItem *inside(QQuickItem *section, const char *name)
{
    for (QQuickItem *candidate : descendantItems(section)) {
        if (candidate->objectName() == QLatin1String(name))
            return candidate;
    }
    return nullptr;
}
} // namespace

class TestInspectorNotes : public QObject
{
    Q_OBJECT

private slots:
    void miniatureShowsAndOpensTheNote_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("miniature");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("opened");
        QTest::newRow("task") << "task note" << "extInspectorNoteMiniature" << "extInspectorNoteMiniatureMouseArea"
                              << "Bring the keys" << "showCommentInspectorForItem(T-1)";
        QTest::newRow("project") << "project note" << "extInspectorNotePreviewFrame"
                                 << "extInspectorNotePreviewMouseArea" << "Kick-off notes" << "showCommentInspectorForProject(P-1)";
        QTest::newRow("context") << "context note" << "extInspectorNotePreviewFrame"
                                 << "extInspectorNotePreviewMouseArea" << "Call on Tuesday" << "showCommentInspectorForContext(C-1)";
    }

    void miniatureShowsAndOpensTheNote()
    {
        QFETCH(QString, section);
        QFETCH(QString, miniature);
        QFETCH(QString, area);
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        QQuickItem *notes = m_host->item(section);
        QVERIFY(notes);
        QQuickItem *frame = inside(notes, qPrintable(miniature));
        QVERIFY(frame && frame->isVisible());
        // Under the note line, 44 scaled pixels in and 8 short of the right edge and the foot.
        QCOMPARE(frame->x(), 44.0);
        QCOMPARE(frame->x() + frame->width(), notes->width() - 8);
        QCOMPARE(frame->y() + frame->height(), notes->height() - 8);
        QQuickItem *text = inside(notes, "extInspectorNotePreview");
        QVERIFY(text->isVisible());
        QVERIFY(text->property("text").toString().contains(shown));
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(inside(notes, qPrintable(area))));
        QCOMPARE(m_controller.calls, (QStringList{QStringLiteral("endEdit(true)"), opened}));
    }

    // The task's note edited in place: the miniature keeps its place but
    // neither shows the text nor opens the note window.
    void noteEditedInPlaceHidesTheMiniaturesText()
    {
        QQuickItem *notes = m_host->item(QStringLiteral("task note"));
        QVERIFY(notes->setProperty("previewIsEditable", true));
        QQuickItem *frame = inside(notes, "extInspectorNoteMiniature");
        QVERIFY(frame->isVisible());
        QVERIFY(!inside(notes, "extInspectorNotePreview")->isVisible());
        QVERIFY(!inside(notes, "extInspectorNoteMiniatureMouseArea")->isVisible());
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(frame));
        QVERIFY(m_controller.calls.isEmpty());
    }

    void init()
    {
        m_controller.calls.clear();
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
        QVERIFY2(m_host->load("import \"Map/MapExtInspector\"\n" + NotesScene), qPrintable(m_host->warnings.join('\n')));
        m_controller.calls.clear();
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    RecordingPanelController m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestInspectorNotes)
#include "tst_inspectornotes.moc"
