#include "scenegraphbackend.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
// Text drawn with distance fields, large enough that a few glyphs fill the
// glyph texture and new ones make it grow.
const QByteArray TwoTexts = R"(
import QtQuick 2.7
import QtQuick.Window 2.2
Window {
    width: 900; height: 360; color: "white"; visible: true
    Text {
        objectName: "first"; x: 10; y: 10; width: 880; height: 80
        font.pixelSize: 64; renderType: Text.QtRendering; text: "Inbox"
    }
    Text {
        objectName: "later"; x: 10; y: 100; width: 880; wrapMode: Text.WrapAnywhere
        font.pixelSize: 64; renderType: Text.QtRendering
    }
}
)";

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
        chooseSceneGraphBackend();
        if (!scenesDrawnInSoftware())
            QSKIP("the display's OpenGL draws with graphics hardware");
    }

    void softwareOpenGLKeepsGlyphTexturesOnTheProcessor()
    {
        QCOMPARE(qgetenv("QML_USE_GLYPHCACHE_WORKAROUND"), QByteArray("1"));
    }

    void glyphsDrawnBeforeTheTextureGrewStillShow()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(TwoTexts, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        auto *first = window->findChild<QQuickItem *>(QStringLiteral("first"));
        auto *later = window->findChild<QQuickItem *>(QStringLiteral("later"));
        QVERIFY(first && later);
        const QRect firstArea = first->mapRectToScene(first->boundingRect()).toAlignedRect();
        const QRect laterArea(later->x(), later->y(), later->width(), window->height() - later->y());

        const QImage before = window->grabWindow().copy(firstArea);
        QVERIFY(hasInk(before));
        later->setProperty("text", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ qwxyz 0123456789 ?!&%$#@"));
        QTRY_VERIFY(hasInk(window->grabWindow().copy(laterArea)));
        const QImage after = window->grabWindow();
        // Edges may come out a shade apart; lost glyphs would leave their ink out.
        QCOMPARE(pixelsApart(after.copy(firstArea), before), 0);
    }
};

QUORVANE_TEST_MAIN(TestGlyphTextures)

#include "tst_glyphtextures.moc"
