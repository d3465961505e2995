import QtQuick 2.7

// An empty gap row: a heading row without a label.
PanelSectionHeader {
}
