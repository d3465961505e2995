import QtQuick 2.7

// The ribbon's backstage over the whole container, loaded in the background
// or when asked for; a settings section asked for while it loads is opened
// once it is there.
Loader {
    id: backstageLoader

    property real pixelScaleFactor: 1
    property int statusBarTopInset: 0
    property bool visibleOnLoaded: false
    // A settings section asked for while the backstage was loading.
    property string pendingSettingsSection: ""

    // Does nothing once a load has started, so the background preload never
    // hides a backstage the user asked for.
    function preload() {
        log_.trace("MapExtContainer preloadRibbonBackstage")
        if (status !== Loader.Null)
            return
        visibleOnLoaded = false
        source = "RibbonBackstage.qml"
    }

    function load() {
        log_.trace("MapExtContainer loadRibbonBackstage")
        visibleOnLoaded = true
        source = "RibbonBackstage.qml"
    }

    function show() {
        if (status !== Loader.Ready)
            load()
        visible = true
    }

    // A section asked for before the backstage exists is applied when it loads.
    function showSettings(settingsSection) {
        show()
        if (status === Loader.Ready)
            preselectSettings_(settingsSection)
        else
            pendingSettingsSection = settingsSection
    }

    function preselectSettings_(settingsSection) {
        item.preselectSection("SETTINGS")
        item.preselectSettingsSection(settingsSection)
    }

    function hide() {
        visible = false
    }

    asynchronous: true
    visible: false

    onLoaded: {
        log_.trace("MapExtContainer mapExtRibbonBackstageLoader_ loaded")
        item.objectName = "mapExtRibbonBackstage"
        item._statusBarTopInset = statusBarTopInset
        item.pixelScaleFactor = pixelScaleFactor
        visible = visibleOnLoaded
        // Made while already shown, it was never told it came into view.
        if (visible)
            item.takeKeyboard()
        if (pendingSettingsSection.length > 0) {
            preselectSettings_(pendingSettingsSection)
            pendingSettingsSection = ""
        }
    }

    MapExtContainerLog {
        id: log_
    }

    Connections {
        target: backstageLoader.item

        function onHideBackstage() {
            log_.trace("MapExtContainer onHideBackstage")
            backstageLoader.visible = false
        }
    }
}
