import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// The segments of one choice of the collection pickers ("kind",
// "trafficLight", "activity", "itemPriority", "itemType" or
// "securityLevel"), in code order, with the role `name`. i18n(index) gives a
// segment's translated name; the names are translated once, at the first
// call, and kept on the function itself.
ListModel {
    id: choiceModel

    property string choice: ""

    function i18n(index) {
        if (i18n.text === undefined)
            i18n.text = CollectionCodes.translatedNames(choice)
        return i18n.text[index]
    }

    // All segments in one insertion, so a grid over the model sees its
    // final count at once.
    Component.onCompleted: append((CollectionCodes.choices[choice] || []).map(function (name) { return { "name": name } }))
}
