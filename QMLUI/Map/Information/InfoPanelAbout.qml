import QtQuick 2.7
import ".."

// The About panel of the backstage and of the About window: the product's
// band, then what the program knows of the screen and of the language.
BackstagePanel {
    id: settingsMenuGeneral

    // The About window shows the panel without its title bar.
    property bool showBackstageButton: true

    wideLayoutMargin_: 0
    titleBarShown_: showBackstageButton

    InfoOptionAboutApp {
    }
    PanelSectionSpacer {
    }
    PanelSectionHeader {
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("About this Device")
    }
    PanelSectionInfo {
        objectName: "screenLine"
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Screen Density ") + settingsMenuGeneral.hidpi + qsTr(" for scale factor ") + settingsMenuGeneral.pixelScaleFactor
    }
    PanelSectionSpacer {
    }
    PanelSectionHeader {
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Device Properties")
    }
    PanelSectionInfo {
        objectName: "languageLine"
        leftSpacing: 32 * pixelScaleFactor
        label: XAGlobalsHandler ? qsTr("Language ") + XAGlobalsHandler.activeLanguage() + " "
                                  + XAGlobalsHandler.systemLanguageString()
                                : ""
    }
    PanelSectionSpacer {
    }
}
