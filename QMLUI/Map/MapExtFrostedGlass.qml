import QtQuick 2.7
import QtGraphicalEffects 1.0

// The frosted glass behind a bar: the part sourceRect of the background
// item, blurred, in the glass's own size. While the background image has no
// picture there is nothing to blur: the glass then takes no layer of its own
// and draws no blur, which would come out clear.
Item {
    id: frostedGlass

    property Item sourceItem: null
    property rect sourceRect
    // The background's width, for glasses measured from its right edge.
    readonly property real sourceWidth: sourceItem ? sourceItem.width : 0
    property int radius: 0
    property bool blurVisible: false
    readonly property bool sourceHasPicture: sourceItem !== null && sourceItem.status === Image.Ready

    ShaderEffectSource {
        id: effectSource_

        anchors.fill: parent
        visible: false
        live: true
        sourceItem: frostedGlass.sourceHasPicture ? frostedGlass.sourceItem : null
        sourceRect: frostedGlass.sourceRect
    }

    FastBlur {
        anchors.fill: parent
        source: effectSource_
        radius: frostedGlass.radius
        visible: frostedGlass.blurVisible && frostedGlass.sourceHasPicture
    }
}
