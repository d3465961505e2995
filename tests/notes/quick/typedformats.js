.pragma library

// Presses of Bold, Italic and Underline with nothing selected, and the text
// typed between them, as a user gives them in an empty note: "B", "I" and
// "U" are presses, anything else is typed. The formats each typed run ends
// up with, as letters ("b", "i", "u"; "" for plain).
var pressSequences = [
    {tag: "B", steps: ["B", "word"], runs: {"word": "b"}},
    {tag: "B B", steps: ["B", "B", "word"], runs: {"word": ""}},
    {tag: "B I", steps: ["B", "I", "word"], runs: {"word": "bi"}},
    {tag: "B I I", steps: ["B", "I", "I", "word"], runs: {"word": "b"}},
    {tag: "B, type, B, type", steps: ["B", "one", "B", " two"], runs: {"one": "b", "two": ""}},
    {tag: "U", steps: ["U", "word"], runs: {"word": "u"}},
    {tag: "B I U, type, I, type", steps: ["B", "I", "U", "one", "I", " two"], runs: {"one": "biu", "two": "bu"}},
    {tag: "B, type, B I, type", steps: ["B", "bold words", "B", "I", " italic words"],
     runs: {"bold words": "b", "italic words": "i"}}
]

// The formats of the run of the stored HTML that holds the text whole, as
// letters; "split" when the text is not one run of its own format.
function runFormats(html, text) {
    var body = html.indexOf("<body")
    var at = html.indexOf(text, body)
    if (at < 0)
        return "missing"
    if (html.substring(at, at + text.length).indexOf("<") >= 0)
        return "split"
    var open = html.lastIndexOf("<span", at)
    var inSpan = open > html.lastIndexOf("</span>", at) && open > html.lastIndexOf("<p", at)
    var style = inSpan ? html.substring(open, html.indexOf(">", open)) : ""
    var letters = ""
    if (/font-weight:[6-9]00/.test(style))
        letters += "b"
    if (/font-style:italic/.test(style))
        letters += "i"
    if (/text-decoration:[^;"]*underline/.test(style))
        letters += "u"
    return letters
}
