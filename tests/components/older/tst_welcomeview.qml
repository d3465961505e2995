import QtQuick 2.7
import QtTest 1.2

// The welcome view: its size from the picture of the application window,
// the product mark's size, place and file at each scale, and the progress
// message's fixed margins.
Item {
    id: host

    width: 1600
    height: 1000

    TestCase {
        id: testCase

        function makeWelcome(scale) {
            var view = createTemporaryObject(Qt.createComponent("qrc:/welcome/QMLUI/Welcome/Welcome.qml"), host,
                                             { "pixelScaleFactor": scale })
            verify(view)
            return view
        }

        function test_geometry_data() {
            return [
                { "tag": "1", "scale": 1, "mark": 22, "at": 8, "suffix": "", "markPixels": 22 },
                { "tag": "1.5", "scale": 1.5, "mark": 33, "at": 12, "suffix": "", "markPixels": 22 },
                { "tag": "2", "scale": 2, "mark": 44, "at": 16, "suffix": "@2x", "markPixels": 44 },
                { "tag": "3", "scale": 3, "mark": 66, "at": 24, "suffix": "@2x", "markPixels": 44 }
            ]
        }

        function test_geometry(data) {
            var view = makeWelcome(data.scale)
            compare(view.hidpi, data.suffix)

            var picture = findChild(view, "startupAppWindowImage")
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0 && picture.implicitHeight > 0)
            compare(view.width, picture.implicitWidth + 96 * data.scale)
            compare(view.height, picture.implicitHeight + 96 * data.scale)
            compare(picture.x, 48 * data.scale)
            compare(picture.width, picture.implicitWidth)

            var mark = findChild(view, "startupProductLogo")
            compare(mark.source.toString(), "qrc:/welcome/QMLUI/Welcome/images/XAStartupCheck22px" + data.suffix + ".png")
            tryCompare(mark, "status", Image.Ready)
            compare(mark.sourceSize.width, data.markPixels)
            compare(mark.width, data.mark)
            compare(mark.height, data.mark)
            var markAt = mark.mapToItem(view, 0, 0)
            compare(markAt.x, data.at)
            compare(markAt.y, data.at)

            // The maker line is as tall as the mark and centred on it.
            var maker = findChild(view, "startupCompanyLabel")
            compare(maker.text, "Zanderwick Ltd")
            compare(maker.height, mark.height)
            compare(maker.mapToItem(view, 0, 0).y, data.at)
            compare(maker.verticalAlignment, Text.AlignVCenter)

            var message = findChild(view, "startupInfoLabel")
            var messageAt = message.mapToItem(view, 0, 0)
            compare(messageAt.x, 12)
            compare(view.height - messageAt.y - message.height, 12)
        }

        function test_texts_follow_the_host() {
            var view = makeWelcome(1)
            compare(view.color, "#ececf8")
            compare(findChild(view, "startupInfoLabel").text, "Loading Startup Files...")
            compare(findChild(view, "startupProductLabel").text, "Quorvane")
            view.displayMessage = "Opening the database..."
            view.productLabel = "Quorvane:Me 4"
            view.baseColor = "#3e84d4"
            compare(findChild(view, "startupInfoLabel").text, "Opening the database...")
            compare(findChild(view, "startupProductLabel").text, "Quorvane:Me 4")
            compare(view.color, "#3e84d4")
            compare(findChild(view, "startupInfoLabel").renderType, XAGlobalsHandler.uiFeatureRenderStyle())
        }

        when: windowShown
    }
}
