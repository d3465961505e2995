#include "linkedprograms.h"
#include "scenegraphbackend.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
// Text drawn as RENDERING renders it, large enough that a few glyphs fill
// the glyph texture and new ones make it grow.
const QByteArray TwoTexts = R"(
import QtQuick 2.7
import QtQuick.Window 2.2
Window {
    width: 900; height: 360; color: "white"; visible: true
    Text {
        objectName: "first"; x: 10; y: 10; width: 880; height: 80
        font.pixelSize: 64; renderType: RENDERING; text: "Inbox"
    }
    Text {
        objectName: "later"; x: 10; y: 100; width: 880; wrapMode: Text.WrapAnywhere
        font.pixelSize: 64; renderType: RENDERING
    }
}
)";
const QString NewGlyphs = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ qwxyz 0123456789 ?!&%$#@");

struct TwoTextsWindow
{
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
    QQuickItem *first = nullptr;
    QQuickItem *later = nullptr;

    bool show(const char *rendering)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray(TwoTexts).replace("RENDERING", rendering), QUrl());
        root.reset(component.create());
        window = qobject_cast<QQuickWindow *>(root.get());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        first = window->findChild<QQuickItem *>(QStringLiteral("first"));
        later = window->findChild<QQuickItem *>(QStringLiteral("later"));
        return first && later;
    }
    QRect firstArea() const { return first->mapRectToScene(first->boundingRect()).toAlignedRect(); }
    QRect laterArea() const { return QRect(later->x(), later->y(), later->width(), window->height() - later->y()); }
};

// Pixels of two pictures of one size whose grey is far apart.
int pixelsApart(const QImage &one, const QImage &other)
{
    constexpr int FarApart = 64;
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (qAbs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > FarApart)
                ++apart;
        }
    }
    return apart;
}

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}
} // namespace

// In a real X display, drawn by OpenGL as the program draws it: where the
// driver draws on the processor, the glyph textures of the scenes grow
// without a drawing pass of their own, and what they held before still shows.
class TestGlyphTextures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_environmentBefore = QProcessEnvironment::systemEnvironment().toStringList();
        // As the program chooses: the driver loaded on a thread of its own first.
        startLoadingOpenGLDriver();
        chooseSceneGraphBackend();
        if (!scenesDrawnInSoftware())
            QSKIP("the display's OpenGL draws with graphics hardware");
    }

    // What the program chose for the driver and Qt's drawing is its own: a
    // program it starts (a browser, a mail program) draws as it would.
    void aStartedProgramInheritsNoneOfItsChoices()
    {
        QProcess child;
        child.start(QStringLiteral("env"), QStringList());
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitCode(), 0);
        QStringList inherited = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        inherited.removeAll(QString());
        inherited.sort();
        QStringList before = m_environmentBefore;
        before.sort();
        QCOMPARE(inherited, before);
    }

    void glyphsDrawnBeforeTheTextureGrewStillShow_data()
    {
        QTest::addColumn<QByteArray>("rendering");
        QTest::newRow("distance fields") << QByteArray("Text.QtRendering");
        QTest::newRow("native") << QByteArray("Text.NativeRendering");
    }

    void glyphsDrawnBeforeTheTextureGrewStillShow()
    {
        QFETCH(QByteArray, rendering);
        TwoTextsWindow scene;
        QVERIFY(scene.show(rendering.constData()));
        const QImage before = scene.window->grabWindow().copy(scene.firstArea());
        QVERIFY(hasInk(before));
        scene.later->setProperty("text", NewGlyphs);
        QTRY_VERIFY(hasInk(scene.window->grabWindow().copy(scene.laterArea())));
        const QImage after = scene.window->grabWindow();
        // Edges may come out a shade apart; lost glyphs would leave their ink out.
        QCOMPARE(pixelsApart(after.copy(scene.firstArea()), before), 0);
    }

    // Growing with a drawing pass would link a program of its own, in the
    // middle of the frame.
    void glyphTexturesGrowWithoutAProgramOfTheirOwn_data()
    {
        glyphsDrawnBeforeTheTextureGrewStillShow_data();
    }

    void glyphTexturesGrowWithoutAProgramOfTheirOwn()
    {
        QFETCH(QByteArray, rendering);
        LinkedPrograms programs;
        TwoTextsWindow scene;
        QVERIFY(scene.show(rendering.constData()));
        QTRY_VERIFY(hasInk(scene.window->grabWindow().copy(scene.firstArea())));
        QVERIFY2(programs.count() > 0, "the text's own program was not seen linked");
        programs.restart();
        scene.later->setProperty("text", NewGlyphs);
        QTRY_VERIFY(hasInk(scene.window->grabWindow().copy(scene.laterArea())));
        QCOMPARE(programs.count(), 0);
    }

private:
    QStringList m_environmentBefore;
};

QUORVANE_TEST_MAIN(TestGlyphTextures)

#include "tst_glyphtextures.moc"
