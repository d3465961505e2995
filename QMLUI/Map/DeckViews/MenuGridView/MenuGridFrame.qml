import QtQuick 2.7
import "../LibraryLook.js" as Look

// The frame of the library sidebar: the interface the container and the task
// view controller set, the sidebar's state, the look (colours, fonts and
// sizes by style, size and platform) every element and row reads, and the
// signals by which the sidebar asks for pickers and the backstage. The
// sidebar (MenuGridView) stacks its elements on it.
Item {
    id: menuGridFrame

    // Set by the container and the controller.
    property real pixelScaleFactor: 1
    property bool desktopStyle: false
    property int uiStyle: 0
    property int uiSize: 0
    property string baseEmail: ""
    // Whether a cloud account is signed in; the scene never holds its token.
    property bool signedIn: false
    property int itemInboxCount: 0
    property string itemInboxPublishedByMe: ""
    property string selectedUID: "GLOBAL INBOX"
    property int projectSortOrder: -1
    property int contextSortOrder: -1
    property int headerAdjustedHeightBy: 48 * pixelScaleFactor
    property color headerBackgroundColor: tabButtonBarBackgroundColor
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 300 * pixelScaleFactor
    property bool showTabBarOnTop: false
    property bool showTabBarOnLeft: true
    property bool applyTintColor: false
    property color tintColor: "transparent"
    property bool sectionHeaderEnabled: false
    property bool reviewSectionExpanded: false
    property color selectionBackgroundColor: "#f00068d8"

    // State.
    property int selectedTab: 0
    property bool inReorderMode: false
    property bool isInSourceDragOperation: false
    property var dragOperationSource
    property bool enableRateMePanel: QtHandler ? QtHandler.featureCheckForRateMe() : false

    // By platform.
    readonly property string platform_: XAGlobalsHandler.platformName
    readonly property bool touch_: platform_ === "android" || platform_ === "ios"
    readonly property bool desktopPlatform_: platform_ === "windows" || platform_ === "winrt" || platform_ === "osx"
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string imageSizeTag: touch_ ? "28px" : "18px"
    property int imageSizeForButton: (platform_ === "android" ? 28 : platform_ === "ios" ? 22 : 18) * pixelScaleFactor
    property bool inImplicitEditMode: !touch_
    property bool swipeActionEnabled: touch_
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()

    // By library style.
    property int tabStyle: Look.byStyle(uiStyle, [2, 2, 1, 1, 1])
    property bool tabImageEnabled: Look.byStyle(uiStyle, [true, true, false, false, false])
    property bool markerIsWhite: uiStyle === 1
    property color fontColor: Look.byStyle(uiStyle, ["#424242", "white", "#202020", "#202020", "#202020"])
    property color actionFontColor: Look.byStyle(uiStyle, ["#e0424242", "#e0ffffff", "#e0202020", "#e0202020",
                                                           "#e0202020"])
    property color fontStyleColor: Look.byStyle(uiStyle, ["#60dbdbdb", "white", "transparent", "transparent",
                                                          "transparent"])
    property color tabButtonBarBackgroundColor: applyTintColor ? tintColor
                                                : Look.byStyle(uiStyle, ["#f6f6fa", touch_ ? "#161616" : "#393a39",
                                                                         "#f6f6fa", "white", "#f6f6fa"])
    property color tabButtonBarSelectedBackgroundColor: Look.byStyle(uiStyle, [platform_ === "osx" ? "#fefeff"
                                                                                                   : "white",
                                                                               "#252525", "transparent", "transparent",
                                                                               "transparent"])
    property color tabFontColor: uiStyle === 1 ? fontColor : "black"
    property color tabSelectedFontColor: uiStyle === 1 ? fontColor : "#1762be"
    property color tabSelectedBackgroundColor: platform_ === "osx" && uiStyle === 0 ? "#40d0d0d0"
                                               : platform_ === "osx" && uiStyle === 1 ? "#50040404" : "#d1e4f7"
    property color footerBackgroundColor: platform_ === "osx" ? tabButtonBarSelectedBackgroundColor
                                          : Look.byStyle(uiStyle, ["white", "#252525", "#ececec", "#ececec",
                                                                   "#30000000"])
    property color divisionLineColor: uiStyle === 0 ? tabButtonBarBackgroundColor
                                      : uiStyle === 1 ? "#393a39" : "#909090"
    property color starColor: uiStyle === 1 ? "#9e9f9e" : "#808084"
    property color sectionHeaderBackgroundColor: uiStyle === 2 || uiStyle === 3 ? "#ceccd5"
                                                 : uiStyle === 0 || uiStyle === 1 || desktopStyle ? "transparent"
                                                 : "#27323a"
    // Faded no further than a tab's name stays readable on its bar.
    property real tabBarDeselectedIconTransparency: Look.byStyle(uiStyle, [0.56, 0.56, 1, 1, 1])
    property int fontStyle: Text.Normal

    // Fixed.
    property color tabBarBackgroundColor: "white"
    property color tabBackgroundColor: "transparent"
    property int tabButtonRadius: 3
    property color starActiveColor: "#4d9adf"
    property string itemFontFamily: "Lucida Grande"

    // Sizes.
    property int tabWidth: width / 3
    property int tabHeight: (desktopStyle ? 24 : 32) * pixelScaleFactor - 1
    property int tabButtonWidth: (tabImageEnabled ? 64 : 32) * pixelScaleFactor
    property int tabButtonHeight: (tabImageEnabled ? 64 : 84) * pixelScaleFactor
    property int tabButtonMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    property int tabBarFontSize: (desktopStyle && desktopPlatform_ ? 11 : 13) * pixelScaleFactor
    property int sectionHeaderHeight: Look.sectionHeaderHeight(uiStyle, uiSize) * pixelScaleFactor
    property int sectionHeaderFontSize: Look.sectionHeaderFontSize(uiSize, desktopStyle) * pixelScaleFactor
    property int sectionHeaderLeftInset: (desktopStyle ? 12 : 8) * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property int itemFontSize: Look.itemFontSize(uiSize, desktopStyle) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int itemHeight: Look.itemHeight(uiSize, desktopStyle) * pixelScaleFactor
    property int itemLeftInset: 12 * pixelScaleFactor

    // Fonts.
    property font tabBarFont: lightFont_(tabBarFontSize)
    property font tabBarFontSelected: tabStyle === 2 && uiStyle === 0 ? regularFont_(tabBarFontSize) : tabBarFont
    property font sectionHeaderFont: lightFont_(sectionHeaderFontSize)
    property font sectionHeaderActionFont: lightFont_(touch_ ? sectionHeaderFontSize - 3 * pixelScaleFactor
                                                             : sectionHeaderFontSize)
    property font itemFont: lightFont_(itemFontSize)
    property font itemSubtitleFont: lightFont_(itemFontSize)
    property font itemCounterFont: lightFont_((platform_ === "winrt" ? 10 : 9) * pixelScaleFactor)
    property font itemBadgeFont: regularFont_(6 * pixelScaleFactor)
    property font footerFont: lightFont_(13 * pixelScaleFactor)
    property int tabBarFontRenderType: globalFontRenderType
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int itemFontRenderType: globalFontRenderType

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()

    // A list icon of the white or the black set, at the scene's resolution.
    function listIcon(name, white) {
        var stem = white ? "qrc:/ISB/icons/Icon Set White/isb" + name + "White"
                         : "qrc:/ISB/icons/Icon Set Black/isb" + name
        return stem + hidpi + ".png"
    }

    // The task view controller fills QtHandler once the scene is loaded; until
    // then the texts take plain fonts of the same size.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : Qt.font({ pixelSize: Math.max(pixelSize, 6) })
    }

    function regularFont_(pixelSize) {
        return QtHandler ? QtHandler.regularFont(pixelSize) : Qt.font({ pixelSize: Math.max(pixelSize, 6) })
    }
}
