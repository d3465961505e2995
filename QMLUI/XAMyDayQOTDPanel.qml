import QtQml 2.12
import QtQuick 2.7
import "XAMyDayPlatform.js" as MyDayPlatform

// The greeting of the hour and the quote of the day. The quote comes from the
// quote service, one per run of the program: the index of the next one is
// kept in the settings and starts again at 0 past the service's last quote.
Item {
    id: qotdPanel

    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property color baseColor: "transparent"
    property color textColor: "white"
    property font welcomeFont
    property font qotdFont
    property font authorFont
    property int maxQuotes: 0
    property int minHeight: 48
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 1)
    property int _globalFontRenderType: Text.NativeRendering
    // The quote service's address; without one only the greeting shows.
    property string serviceAddress: QtMyDayHandler.quoteServiceAddress()

    function loadWelcomeLabelBasedOnTime() {
        var h = QtMyDayHandler.currentDateTime().getHours()
        if (h > 17)
            welcomeLabel_.text = qsTr("Good Evening!")
        else if (h > 13)
            welcomeLabel_.text = qsTr("Good Afternoon!")
        else if (h > 10)
            welcomeLabel_.text = qsTr("Welcome!")
        else if (h > 5)
            welcomeLabel_.text = qsTr("Good Morning!")
        else
            welcomeLabel_.text = qsTr("Welcome!")
    }

    function getMaxQuotes() {
        console.debug(log_, "XAMyDayQOTDPanel getMaxQuotes() ")
        if (serviceAddress.length === 0)
            return
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            console.debug(log_, "XAMyDayQOTDPanel getMaxQuotes() " + request.readyState)
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status !== 200) {
                console.info(log_, request.statusText)
                return
            }
            try {
                getMaxQuotesReply(request.responseText)
            } catch (error) {
                console.info(log_, "XAMyDayQOTDPanel getMaxQuotesReply() " + error)
            }
        }
        request.onerror = function() {
            console.info(log_, request.statusText)
        }
        request.open("GET", serviceAddress + "/maxquote", true)
        request.send()
    }

    function getMaxQuotesReply(json) {
        console.debug(log_, "XAMyDayQOTDPanel getMaxQuotesReply()")
        console.debug(log_, json)
        var reply = JSON.parse(json)
        if (typeof reply.quotes !== "number")
            throw "no count of quotes"
        maxQuotes = reply.quotes
        var index = QtMyDayHandler.lastQOTDIndex()
        if (index >= maxQuotes)
            index = 0
        getNextQuote(index)
    }

    function getNextQuote(lastQOTDIndex) {
        console.debug(log_, "XAMyDayQOTDPanel getNextQuote(lastQOTDIndex) " + lastQOTDIndex)
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            console.debug(log_, "XAMyDayQOTDPanel getNextQuote() " + request.readyState)
            if (request.readyState !== XMLHttpRequest.DONE || request.status !== 200)
                return
            // A reply that is not a quote shows nothing and keeps the index.
            try {
                getNextQuoteReply(request.responseText)
            } catch (error) {
                console.info(log_, "XAMyDayQOTDPanel getNextQuoteReply() " + error)
                return
            }
            QtMyDayHandler.setLastQOTDIndex(lastQOTDIndex + 1)
        }
        request.open("GET", serviceAddress + "/nextquote/" + lastQOTDIndex.toFixed(0), true)
        request.send()
    }

    function getNextQuoteReply(json) {
        console.debug(log_, "XAMyDayQOTDPanel getNextQuoteReply()")
        console.debug(log_, json)
        var reply = JSON.parse(json)
        if (typeof reply.quote !== "string")
            throw "no quote"
        quoteLabel_.text = reply.quote
        authorLabel_.text = !reply.label ? "" : "- " + reply.label
    }

    implicitHeight: Math.max(minHeight, welcomeLabel_.implicitHeight + 4 * pixelScaleFactor
                             + quoteLabel_.implicitHeight + authorLabel_.implicitHeight)

    Component.onCompleted: {
        welcomeFont = QtMyDayHandler.thinFont((22 + platformFontAdjust) * pixelScaleFactor)
        var quoteSize = (platformFontAdjust + 12) * pixelScaleFactor
        qotdFont = MyDayPlatform.isMac(platformName) ? QtMyDayHandler.thinFont(quoteSize)
                                                     : QtMyDayHandler.lightFont(quoteSize)
        authorFont.pixelSize = 11 * pixelScaleFactor
        authorFont.italic = true
        loadWelcomeLabelBasedOnTime()
        getMaxQuotes()
    }

    Rectangle {
        id: backgroundFiller_

        anchors.fill: parent
        color: qotdPanel.baseColor
    }

    Item {
        id: welcomeLabelIcon_

        property int inset: 1
        property int borderWidth: 1
        property int frameWidth: Math.floor(width / 2) - 2 * inset
        property int frameHeight: frameWidth

        anchors.left: parent.left
        anchors.verticalCenter: welcomeLabel_.verticalCenter
        width: 20 * qotdPanel.pixelScaleFactor
        height: width

        Repeater {
            model: 4

            Rectangle {
                x: index % 2 === 0 ? welcomeLabelIcon_.inset
                                   : welcomeLabelIcon_.width - welcomeLabelIcon_.inset - width
                y: index < 2 ? welcomeLabelIcon_.inset
                             : welcomeLabelIcon_.height - welcomeLabelIcon_.inset - height
                width: welcomeLabelIcon_.frameWidth
                height: welcomeLabelIcon_.frameHeight
                color: "transparent"
                border.color: qotdPanel.textColor
                border.width: welcomeLabelIcon_.borderWidth
            }
        }
    }

    Text {
        id: welcomeLabel_

        objectName: "welcomeLabel_"
        anchors.left: welcomeLabelIcon_.right
        anchors.leftMargin: 4 * qotdPanel.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        text: qsTr("Welcome!")
        color: qotdPanel.textColor
        font: qotdPanel.welcomeFont
        renderType: qotdPanel._globalFontRenderType
    }

    Text {
        id: quoteLabel_

        objectName: "quoteLabel_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * qotdPanel.pixelScaleFactor
        // Text from the network: never markup.
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        color: qotdPanel.textColor
        font: qotdPanel.qotdFont
        renderType: qotdPanel._globalFontRenderType
    }

    Text {
        id: authorLabel_

        objectName: "authorLabel_"
        property real oneLineMargin: quoteLabel_.width - quoteLabel_.implicitWidth - 12 * qotdPanel.pixelScaleFactor

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: quoteLabel_.lineCount === 1 && oneLineMargin > 0 ? oneLineMargin : 0
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        color: qotdPanel.textColor
        font: qotdPanel.authorFont
        renderType: qotdPanel._globalFontRenderType
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
