import QtQuick 2.7
import ".."

// The backstage's print panel; its print options and the print command come
// with the print panel itself.
BackstagePanel {
}
