import QtQuick 2.7
import ".."

// The About panel of the backstage and of the About window; its rows come
// with the about panel itself.
BackstagePanel {
    // The About window shows the panel without its back button.
    property bool showBackstageButton: true

    backButtonShown_: showBackstageButton
}
