import QtQuick 2.7

// The attachment preview window's scene. Only its interface so far: the
// scene itself comes with the unloaded panels.
Item {
    id: attachmentsPreview

    function resetBrowserOnHide() {
    }
}
