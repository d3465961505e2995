.pragma library

// The short form of an attachment's link on its tile: a web link longer than
// eight characters shows its host only (the rest after the scheme when that
// starts with "/"); any other link shows whole. Schemes are compared as
// written, so "HTTP://" shows whole too.
function shortLink(link) {
    var schemes = ["http://", "https://"]
    if (link.length <= 8)
        return link
    for (var i = 0; i < schemes.length; ++i) {
        var scheme = schemes[i]
        if (link.substring(0, scheme.length) === scheme) {
            var rest = link.substring(scheme.length)
            var slash = rest.indexOf("/")
            return slash > 0 ? rest.substring(0, slash) : rest
        }
    }
    return link
}
