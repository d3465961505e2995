import QtQuick 2.7
import QtQuick.Controls 1.4
import "../Shell"

// The menu of the shell's settings layer: four entries in three groups, the
// groups shown as gaps. A click hands the entry's id, never its label, to
// the controller, which opens the entry's panel.
Rectangle {
    id: settingsMenu

    property real pixelScaleFactor: 1

    color: "transparent"

    ListModel {
        id: settingsModel

        // The labels in the model's order, made once: they keep the language
        // of their first use. Filled in place, so that the rows' bindings
        // that ask for them do not depend on a property they write.
        property var labels_: []

        // A row beyond the labels has none.
        function i18n(index) {
            if (labels_.length === 0)
                labels_.push(qsTr("Choose Background Color"), qsTr("Zanderwick SKARNEL4 Login"), qsTr("How it works"),
                             qsTr("About"))
            return index >= 0 && index < labels_.length ? labels_[index] : ""
        }

        ListElement {
            actionid: "BACKGROUND"
            section: ""
            name: "Choose Background Color"
        }

        ListElement {
            actionid: "SKARNEL2LOGIN"
            section: "Zanderwick SKARNEL4"
            name: "Zanderwick SKARNEL4 Login"
        }

        ListElement {
            actionid: "HOWITWORKS"
            section: "About"
            name: "How it works"
        }

        ListElement {
            actionid: "ABOUT"
            section: "About"
            name: "About"
        }
    }

    Component {
        id: sectionHeading

        Rectangle {
            width: parent ? parent.width : 0
            height: section === "" ? 0 : 24 * settingsMenu.pixelScaleFactor
            color: "transparent"
        }
    }

    Rectangle {
        id: settingsFrame_

        anchors.fill: settingsMenu
        anchors.topMargin: 24 * settingsMenu.pixelScaleFactor
        anchors.bottomMargin: 24 * settingsMenu.pixelScaleFactor
        color: "transparent"

        ScrollView {
            anchors.fill: settingsFrame_

            ListView {
                id: settingsListView

                objectName: "settingsListView"
                model: settingsModel
                delegate: SettingsItemView {
                    pixelScaleFactor: settingsMenu.pixelScaleFactor
                }
                section.property: "section"
                section.criteria: ViewSection.FullString
                section.delegate: sectionHeading
            }
        }
    }

    EditionLog {
        id: log_
    }
}
