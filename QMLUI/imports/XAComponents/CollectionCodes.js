.pragma library

// The codes the collection pickers read and write, their segment names and
// the preview images of each choice. A code is one character: the index of
// its choice as a digit. On reading only the first character counts, and an
// empty code or any other first character stands for "0".

// The names of each choice's segments, in code order (the models' role
// `name`); the translations come from translatedNames().
var choices = {
    kind: [QT_TR_NOOP("Project"), QT_TR_NOOP("Folder"), QT_TR_NOOP("Meeting")],
    trafficLight: [QT_TR_NOOP("Green"), QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red")],
    activity: [QT_TR_NOOP("Active"), QT_TR_NOOP("On Hold"), QT_TR_NOOP("Cancelled"), QT_TR_NOOP("Completed")],
    itemPriority: [QT_TR_NOOP("Low"), QT_TR_NOOP("Normal"), QT_TR_NOOP("Medium"), QT_TR_NOOP("High")],
    itemType: [QT_TR_NOOP("Action"), QT_TR_NOOP("Information"), QT_TR_NOOP("Decision")],
    securityLevel: [QT_TR_NOOP("L0"), QT_TR_NOOP("L1"), QT_TR_NOOP("L2"), QT_TR_NOOP("L3"), QT_TR_NOOP("L4"),
                    QT_TR_NOOP("L5")]
}

var securityLevelNames = [QT_TR_NOOP("Unclassified"), QT_TR_NOOP("Controlled Unclassified"),
                          QT_TR_NOOP("Restricted"), QT_TR_NOOP("Confidential"), QT_TR_NOOP("Secret"),
                          QT_TR_NOOP("Top Secret")]

function translatedNames(choice) {
    return choices[choice].map(function (name) { return qsTr(name) })
}

// The segment index a code selects in a choice of `count` segments.
function indexOf(code, count) {
    var index = "0123456789".indexOf(String(code).charAt(0))
    return index > 0 && index < count ? index : 0
}

// The code of segment `index`; anything but a segment of the choice is "0".
function codeOf(index, count) {
    return index > 0 && index < count ? String(index) : "0"
}

function kindIndex(code) {
    return indexOf(code, choices.kind.length)
}
function trafficLightIndex(code) {
    return indexOf(code, choices.trafficLight.length)
}
function activityIndex(code) {
    return indexOf(code, choices.activity.length)
}
function isSecurityLevel(level) {
    return level >= 0 && level < choices.securityLevel.length
}

// The picture at `index` of `pictures`, or undefined outside them, where a
// preview keeps the picture it shows.
function pictureAt(pictures, index) {
    return index >= 0 && index < pictures.length ? pictures[index] : undefined
}

// The small pictures of the preview bar: the kind icon with or without its
// flag, the traffic light and the activity mark (none while active).
function kindIcon(code, flagged) {
    return "qrc:/IC2/icons2/FolderIconMono" + ["ProjectB", "Folder", "Meeting"][kindIndex(code)]
            + (flagged ? "Flagged" : "") + "22.png"
}
function trafficLightTag(code) {
    return "qrc:/IC2/icons2/FolderTrafficLight" + ["Green", "Yellow", "Red"][trafficLightIndex(code)] + "40.png"
}
function activityMark(code) {
    return ["", "qrc:/IC2/icons2/RunStatusPause10px.png", "qrc:/IC2/icons2/RunStatusStop10px.png",
            "qrc:/IC2/icons2/RunStatusCompleted10px.png"][activityIndex(code)]
}

// The large previews under a segment row, by segment index, relative to the
// component library's folder.
function kindPicture(index) {
    return pictureAt(["pics/FolderIconMonoProject80.png", "pics/FolderIconMonoFolder80.png",
                      "pics/FolderIconMonoMeeting80.png"], index)
}
function flaggingPicture(flagged) {
    return flagged ? "pics/FolderIconMonoFolderFlagged80.png" : "pics/FolderIconMonoFolder80.png"
}
function trafficLightPicture(index) {
    return pictureAt(["pics/FolderTrafficLightGreen80.png", "pics/FolderTrafficLightYellow80.png",
                      "pics/FolderTrafficLightRed80.png"], index)
}
function activityPicture(index) {
    return pictureAt(["pics/FolderRunstatusActive80.png", "pics/FolderRunstatusPause80.png",
                      "pics/FolderRunstatusStopped80.png", "pics/FolderRunstatusCompleted80.png"], index)
}
function itemPriorityPicture(index) {
    return pictureAt(["pics/PriorityDotsLow@2x.png", "pics/PriorityDotsNormal@2x.png",
                      "pics/PriorityDotsMedium@2x.png", "pics/PriorityDotsHigh@2x.png"], index)
}
function itemTypePicture(index) {
    return pictureAt(["pics/aid-box-action60px.png", "pics/aid-box-information60px.png",
                      "pics/aid-box-decision60px.png"], index)
}
function securityLevelPicture(level) {
    return "qrc:/IC2/icons2/actionBarIconLockL" + level + "_21px.png"
}
function securityLevelName(level) {
    return qsTr(securityLevelNames[level])
}
