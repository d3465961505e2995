import QtQuick 2.7
import ".."

// The Review settings of the backstage; its option rows come with the settings panels.
BackstagePanel {
}
