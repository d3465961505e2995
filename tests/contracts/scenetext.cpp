/*
 * Turns the source of one scene into three texts of equal length and answers questions about
 * places in them. The constructor notes where the lines start and then runs blank(), a state
 * machine that overwrites characters with spaces and never adds or removes one. After that every
 * method only reads. Bracket matching, argument splitting and blank skipping work on the code
 * form, where a bracket or comma inside a string is invisible; stringsIn needs the contents of
 * strings and so reads the form without comments.
 */
#include "scenetext.h"

#include <QRegularExpression>

namespace {
const QString OpenBrackets = QStringLiteral("([{");
const QString CloseBrackets = QStringLiteral(")]}");

// A "/" starts a regular expression literal where a value is expected, that
// is after an operator, an opening bracket, a separator or one of these words.
bool slashStartsRegex(const QString &code, int slash)
{
    // blank() passes the code form it is still filling, but everything before the slash is already
    // blanked, so a comment standing there is passed over like spaces.
    int i = slash - 1;
    while (i >= 0 && code.at(i).isSpace())
        --i;
    if (i < 0)
        return true;
    const QChar before = code.at(i);
    if (QStringLiteral("(,=:[!&|?{};+-*%<>~^").contains(before))
        return true;
    // A closing bracket or a closing quote ends a value, so the slash after it is taken as a
    // division.
    if (!SceneText::isIdentifierChar(before))
        return false;
    // Walks back to the start of the word: "return /x/" yields "return" and starts a literal,
    // "width / 2" yields "width" and divides.
    int start = i;
    while (start > 0 && SceneText::isIdentifierChar(code.at(start - 1)))
        --start;
    const QString word = code.mid(start, i - start + 1);
    return word == QLatin1String("return") || word == QLatin1String("typeof") || word == QLatin1String("case");
}
} // namespace

bool SceneText::isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

SceneText::SceneText(const QString &path, const QString &text)
    : m_path(path)
    , m_text(text)
    , m_noComments(text)
    , m_code(text)
{
    m_lineStarts << 0;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\n'))
            m_lineStarts << i + 1;
    blank();
}

// One pass over the text: comments are blanked in both forms, the insides of
// string, template and regular expression literals in the code form only.
// Line breaks always stay, so line numbers hold in every form.
void SceneText::blank()
{
    enum State { Code, LineComment, BlockComment, String, Template, Regex };
    State state = Code;
    QChar quote;
    bool inClass = false;
    // For each open "${" of a template literal, the brace depth it opened at.
    QList<int> templateDepths;
    int braceDepth = 0;

    // The state machine decides on m_text, which stays untouched, so blanking one character cannot
    // change how the following ones are read.
    const auto blankAt = [this](int i, bool comment) {
        if (m_text.at(i) == QLatin1Char('\n'))
            return;
        m_code[i] = QLatin1Char(' ');
        if (comment)
            m_noComments[i] = QLatin1Char(' ');
    };

    const int size = m_text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = m_text.at(i);
        const QChar next = i + 1 < size ? m_text.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = LineComment;
                blankAt(i, true);
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = BlockComment;
                blankAt(i, true);
                blankAt(++i, true);
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                state = String;
                quote = c;
            } else if (c == QLatin1Char('`')) {
                state = Template;
            } else if (c == QLatin1Char('/') && slashStartsRegex(m_code, i)) {
                state = Regex;
                inClass = false;
            } else if (c == QLatin1Char('{')) {
                ++braceDepth;
            } else if (c == QLatin1Char('}')) {
                --braceDepth;
                // A "${" opened at depth 0 stores 0 and raises the depth to 1. In "${ {a: 1}.a }"
                // the inner braces go to 2 and back to 1, which does not match; only the last "}"
                // returns to 0 and resumes the template.
                if (!templateDepths.isEmpty() && braceDepth == templateDepths.last()) {
                    templateDepths.removeLast();
                    state = Template;
                }
            }
            break;
        case LineComment:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                blankAt(i, true);
            break;
        case BlockComment:
            blankAt(i, true);
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                blankAt(++i, true);
                state = Code;
            }
            break;
        case String:
            // An escaped character is blanked along with its backslash, so an escaped quote does
            // not end the string.
            if (c == QLatin1Char('\\') && i + 1 < size) {
                blankAt(i, false);
                blankAt(++i, false);
            } else if (c == quote || c == QLatin1Char('\n')) {
                // A line break also ends the string, which limits an unclosed quote to its own
                // line. The quotes themselves stay in the code form.
                state = Code;
            } else {
                blankAt(i, false);
            }
            break;
        case Template:
            if (c == QLatin1Char('\\') && i + 1 < size) {
                blankAt(i, false);
                blankAt(++i, false);
            } else if (c == QLatin1Char('`')) {
                state = Code;
            } else if (c == QLatin1Char('$') && next == QLatin1Char('{')) {
                templateDepths << braceDepth;
                ++braceDepth;
                // Steps over the "{", which is already counted here and would be counted again in
                // the Code state.
                ++i;
                state = Code;
            } else {
                blankAt(i, false);
            }
            break;
        case Regex:
            if (c == QLatin1Char('\\') && i + 1 < size) {
                blankAt(i, false);
                blankAt(++i, false);
            } else if (c == QLatin1Char('[')) {
                // Inside a character class a slash is an ordinary character, so "/[/]/" ends at
                // its last slash.
                inClass = true;
                blankAt(i, false);
            } else if (c == QLatin1Char(']')) {
                inClass = false;
                blankAt(i, false);
            } else if ((c == QLatin1Char('/') && !inClass) || c == QLatin1Char('\n')) {
                state = Code;
            } else {
                blankAt(i, false);
            }
            break;
        }
    }
}

int SceneText::lineAt(int offset) const
{
    const auto it = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset);
    return int(it - m_lineStarts.cbegin());
}

int SceneText::closingBracket(int open) const
{
    // The count begins with the bracket at open itself. For "f(a[0])" and open 1 it runs 1, 2, 1,
    // 0 and the result is 7.
    int depth = 0;
    for (int i = open; i < m_code.size(); ++i) {
        const QChar c = m_code.at(i);
        if (OpenBrackets.contains(c)) {
            ++depth;
        } else if (CloseBrackets.contains(c)) {
            if (--depth == 0)
                return i + 1;
        }
    }
    return -1;
}

int SceneText::openingBracket(int close) const
{
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        const QChar c = m_code.at(i);
        if (CloseBrackets.contains(c)) {
            ++depth;
        } else if (OpenBrackets.contains(c)) {
            // Returns the offset of the bracket itself, unlike closingBracket, which returns the
            // one after it.
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

QList<QPair<int, int>> SceneText::arguments(int open) const
{
    QList<QPair<int, int>> ranges;
    const int close = closingBracket(open);
    if (close < 0)
        return ranges;
    const int end = close - 1;
    if (codeIn(open + 1, end).isEmpty())
        return ranges;
    int depth = 0;
    int start = open + 1;
    for (int i = open + 1; i < end; ++i) {
        const QChar c = m_code.at(i);
        if (OpenBrackets.contains(c))
            ++depth;
        else if (CloseBrackets.contains(c))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            // Only commas outside nested brackets split: "f(a, g(b, c))" gives [2, 3) and [4, 12).
            // The ranges keep their blanks, which codeIn trims.
            ranges << qMakePair(start, i);
            start = i + 1;
        }
    }
    ranges << qMakePair(start, end);
    return ranges;
}

QStringList SceneText::stringsIn(int start, int end) const
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)"|'((?:[^'\\\n]|\\.)*)')re"));
    QStringList strings;
    const QString part = m_noComments.mid(start, end - start);
    auto it = literal.globalMatch(part);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Group 1 has a start even when it matched nothing between double quotes, so the start,
        // not the text, tells which kind of quote was used. Escapes are returned as written.
        strings << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    }
    return strings;
}

int SceneText::skipBlanks(int from) const
{
    while (from < m_code.size() && m_code.at(from).isSpace())
        ++from;
    return from;
}

int SceneText::skipBlanksBack(int from) const
{
    // Steps back first, so the character at from is never the answer, and from 0 gives -1.
    --from;
    while (from >= 0 && m_code.at(from).isSpace())
        --from;
    return from;
}
