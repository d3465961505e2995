#include "componenthost.h"
#include "recordingpanelcontroller.h"
#include "testenvironment.h"

// The signed pop-overs' frame and alert strip inside a real pop-over frame
// (PopOver4Picker), at both scales: where the title bar, the signature and
// the page area lie, what they take from the pop-over, that overlays lie
// over the pages, and the two forms of the alert strip.
namespace {
QRectF inWindow(QQuickItem *item)
{
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

// A pop-over of 330 by 464 at the scale, at 10, 10 in its window, holding the
// frame with one page that fills the page area and, over it, the strip.
QByteArray popOverWith(qreal scale, const QByteArray &strip)
{
    const QByteArray s = QByteArray::number(scale);
    return "Window { width: 800; height: 1000\n"
           "PopOver4Picker { id: popOver; objectName: \"popOver\"; x: 10; y: 10; width: 330 * " + s
           + "; height: 464 * " + s + "; pixelScaleFactor: " + s + "; fontRenderType: Text.QtRendering; visible: true\n"
           "  property font signatureFont: FrameFonts.lightFont(16 * pixelScaleFactor)\n"
           "  property font messageFont: FrameFonts.lightFont(12 * pixelScaleFactor)\n"
           "  PopOverSignatureFrame { objectName: \"frame\"; popOver: popOver; signature: \"ZANDERWICK\"\n"
           "    overlays: PopOverAlertStrip { objectName: \"strip\"; popOver: popOver; " + strip + " }\n"
           "    Rectangle { objectName: \"page\"; anchors.fill: parent; color: \"#00ff00\" } } } }";
}
} // namespace

class TestPopOverFrame : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }

    // Lengths in units of the scale, from the pop-over's top left corner.
    void layout()
    {
        QFETCH(qreal, scale);
        QVERIFY2(m_host->load("import \"Map/Widgets\"\n" + popOverWith(scale, "bottomInset: 13; spans: true")),
                 qPrintable(m_host->warnings.join('\n')));
        QQuickItem *popOver = m_host->item(QStringLiteral("popOver"));
        const QPointF origin = popOver->mapToScene(QPointF(0, 0));
        const auto units = [&](QQuickItem *item) {
            const QRectF r = inWindow(item);
            return QRectF((r.x() - origin.x()) / scale, (r.y() - origin.y()) / scale, r.width() / scale,
                          r.height() / scale);
        };
        QQuickItem *frame = m_host->item(QStringLiteral("frame"));
        QCOMPARE(units(frame), QRectF(2, 2, 326, 460));
        QCOMPARE(units(ComponentHost::part(frame, "titleBarRect")), QRectF(3, 3, 323, 32));
        QCOMPARE(units(m_host->item(QStringLiteral("page"))), QRectF(12, 35, 306, 417));
        QQuickItem *signature = ComponentHost::part(frame, "signatureText");
        QCOMPARE(units(signature), QRectF(3, 3, 323, 32));
        QCOMPARE(signature->property("text").toString(), QStringLiteral("ZANDERWICK"));
        QCOMPARE(signature->property("font").value<QFont>().pixelSize(), int(16 * scale));
        QCOMPARE(signature->property("renderType").toInt(), 0); // Text.QtRendering, as the pop-over says
        QCOMPARE(signature->property("color").value<QColor>(), QColor("#767676"));
        QCOMPARE(signature->property("opacity").toReal(), 1.0);
        QCOMPARE(signature->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        // The strip spans the frame 9 in at both sides, 13 up from its bottom.
        QQuickItem *strip = m_host->item(QStringLiteral("strip"));
        strip->setVisible(true);
        QCOMPARE(units(strip), QRectF(11, 462 - 13 - 20, 308, 20));
        QCOMPARE(strip->property("border").value<QObject *>()->property("width").toReal(), 1.0);
    }

    // Overlays lie over the pages; the frame itself draws nothing over them.
    void overlaysLieOverThePages()
    {
        QVERIFY(m_host->load("import \"Map/Widgets\"\n" + popOverWith(1, "bottomInset: 100; text: \"Alert\"")));
        QQuickItem *strip = m_host->item(QStringLiteral("strip"));
        strip->setVisible(true);
        const QImage shot = m_host->grab();
        const QPointF inStrip = strip->mapToScene(QPointF(2, strip->height() / 2));
        QCOMPARE(shot.pixelColor(inStrip.toPoint()), QColor("#B12B2E"));
        const QPointF onPage = strip->mapToScene(QPointF(-20, strip->height() / 2));
        QCOMPARE(shot.pixelColor(onPage.toPoint()), QColor("#00ff00"));
        QCOMPARE(shot.pixelColor(QPoint(200, 300)), QColor("#00ff00"));
    }

    void stripForms_data()
    {
        QTest::addColumn<bool>("spans");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrapMode");
        QTest::newRow("follows a short text") << false << "Name too short." << int(0);
        QTest::newRow("follows a long text") << false << "Invitation to self, and more words besides" << int(0);
        QTest::newRow("spans") << true << "Name too short." << int(1);
    }

    // Growing leftwards, the strip is its text's width and 10 more; it
    // keeps its right edge either way, and shows markup as typed.
    void stripForms()
    {
        QFETCH(bool, spans);
        QFETCH(QString, text);
        QFETCH(int, wrapMode);
        QVERIFY(m_host->load("import \"Map/Widgets\"\n"
                             + popOverWith(2, QByteArray("bottomInset: 130; spans: ") + (spans ? "true" : "false"))));
        QQuickItem *strip = m_host->item(QStringLiteral("strip"));
        QVERIFY(!strip->isVisible());
        strip->setProperty("text", text + QStringLiteral(" <b>x</b>"));
        strip->setVisible(true);
        QQuickItem *label = ComponentHost::part(strip, "inputAlertRectText");
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(label->property("wrapMode").toInt(), wrapMode);
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 24);
        const QRectF frame = inWindow(m_host->item(QStringLiteral("frame")));
        const QRectF box = inWindow(strip);
        QCOMPARE(frame.right() - box.right(), 18.0);
        QCOMPARE(frame.bottom() - box.bottom(), 260.0);
        QCOMPARE(box.height(), 40.0);
        if (spans)
            QCOMPARE(box.left() - frame.left(), 18.0);
        else
            QCOMPARE(box.width(), label->property("paintedWidth").toReal() + 20);
    }

    void init()
    {
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("FrameFonts"), &m_fonts);
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    // Gives the frame its fonts.
    RecordingPanelController m_fonts;
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestPopOverFrame)
#include "tst_popoverframe.moc"
