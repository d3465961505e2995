import QtQuick 2.7

// The context settings inspector. This holds the values the controller writes
// and the functions it calls; the fields come with the inspector.
Rectangle {
    id: contextSettingsInspector

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property bool itemIsLoading: false
    property string contextUID: ""
    property string contextTitle: ""
    property bool contextIsFlagged: false
    property int contextType: 0
    property string contextBackgroundColor: ""
    property int contextStatus: 0
    property string context_adr_email: ""
    property string context_adr_acronym: ""
    property string context_adr_name: ""
    property string context_adr_lastname: ""
    property string context_adr_phone: ""
    property string context_adr_company: ""
    property string context_adr_division: ""
    property string context_adr_team: ""
    property string context_adr_street: ""
    property string context_adr_zip: ""
    property string context_adr_city: ""
    property string context_adr_country: ""
    property string context_location_name: ""
    property string context_latitude: ""
    property string context_longitude: ""
    property bool contextHasNote: false
    property string contextNote: ""
    property string contextCreatedDTS: ""
    property string contextModifiedDTS: ""

    function initUIFromValues() {
    }

    function editTitle() {
    }

    function deactivateEdit() {
    }
}
