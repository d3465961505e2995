import QtQuick 2.7

// The preview line of one role of a project settings people section: the
// role's label and the row the controller fills with the role's pills.
InspectorRoleRow {
    property Item section: null
    property int roleIndex: 0
    readonly property string letter_: section ? section.letters[roleIndex] : ""

    objectName: section ? section.partPrefix + "_" + letter_ + "_PreviewLine" : ""
    inspector: section ? section.inspector : null
    role: letter_
    labelName: section ? section.partPrefix + "_" + letter_ + "_PreviewLabel" : ""
    pillRowName: section ? section.pillRowPrefix + letter_ + "_PillRect" : ""
    pillRowTopMargin: 1 * scale_
    pillRowHeight: 15 * scale_
    clipsPills: true
    visible: false
}
