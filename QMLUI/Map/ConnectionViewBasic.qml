import QtQuick 2.7
import com.zanderwick.XAGraphicsLineItem 1.0

// One connection line of the mind map and work-breakdown views; the
// controller places it and sets its geometry and line style.
XAGraphicsLineItem {
    id: connectionView

    function remove() {
        connectionView.destroy()
    }
}
