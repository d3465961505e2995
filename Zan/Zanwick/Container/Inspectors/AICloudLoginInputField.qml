import QtQuick 2.7
import "../../../../QMLUI/Inspector" as Inspector

// The login panel's framed input: the inspector's field, the typed text in
// the field's font, the grey hint only over an empty field without the focus.
Inspector.AICloudLoginInputField {
    hintOverCursor: false
    font.family: fontFamily
    font.pixelSize: fontSize
    font.bold: fontBold
}
