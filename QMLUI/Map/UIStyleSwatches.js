.pragma library
.import "Platform.js" as Platform

// The thumbnails of the task view's background styles, by style number: the
// action bar's swatch and the style picker show the same pictures.

var photos = ["boat01", "forest01", "london01", "paisley01", "rock01", "rock02", "sphere01"]
var secondPhotos = ["cherryblossom01", "desert01", "desk01", "desk02", "gold01", "gold02", "hongkong01",
                    "lavender01", "manhattan01", "mountain01", "office01", "paris01", "raindrops01",
                    "raindrops02", "sea01", "sea02", "seoul01", "snow01"]
var thumbs = "qrc:/wallicons/QMLUI/Wallpapers/"

// The empty text for the plain colour styles (0 and 4) and for numbers that
// name no style.
function picture(style) {
    if (style == 1)
        return "qrc:wallpapers/icons/white_paper_texture_background_seamless_pattern_xs.png"
    if (style == 2)
        return "qrc:wallpapers/icons/wallpapers/notebook_texture_pattern_xs.png"
    if (style == 3)
        return "qrc:wallpapers/icons/wallpapers/vintage_steelblue_xs.png"
    if (style == 5)
        return "qrc:wallpapers/QMLUI/Wallpapers/Classic/wood2_xs.png"
    if (style == 6)
        return thumbs + "Classic/thumbs/darkchocolate01_thumb.png"
    if (style >= 7 && style <= 13)
        return thumbs + "Photos/thumbs/" + photos[style - 7] + "_thumb.jpg"
    if (style >= 14 && style <= 18)
        return thumbs + "c3/thumbs/blur0" + (style - 13) + "_thumb.jpg"
    if (style >= 19 && style <= 36) {
        // The dock keeps the second collection in two folders.
        var folder = style >= 20 && style <= 29 ? "c4" : "c5"
        return thumbs + folder + "/thumbs/" + secondPhotos[style - 19] + "_thumb.jpg"
    }
    return ""
}

// The swatch colour of a style without a picture.
function plainColour(style, platformName) {
    if (style == 4)
        return "white"
    return Platform.isWindows(platformName) || Platform.isWinRT(platformName) ? "#9ab0d2" : "#80848f"
}
