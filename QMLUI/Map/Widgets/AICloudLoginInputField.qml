import QtQuick 2.7
import "../../Inspector" as Inspector

// The pop-overs' login field: the inspector's field, its hint in the font of
// the typed text.
Inspector.AICloudLoginInputField {
    fontSize: font.pixelSize
    fontFamily: font.family
    fontBold: font.bold
}
