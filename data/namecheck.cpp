#include "namecheck.h"

#include "itemname.h"

#include <QVector>

namespace {
// The words, marks and values of a statement, as far as a record's name
// column depends on them.
struct Token
{
    enum Kind { Word, Placeholder, Text, Open, Close, Comma, Other };
    Kind kind;
    QStringRef text;
    // The bound value of a placeholder: placeholders bind in their order.
    int valueIndex = -1;

    bool isWord(const char *word) const
    {
        return kind == Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
};

// Parts of a list, each as its first token and the token after it.
using Part = QPair<const Token *, const Token *>;
using Parts = QVector<Part>;

QVector<Token> tokensOf(const QString &text)
{
    QVector<Token> tokens;
    int placeholders = 0;
    for (int at = 0; at < text.size();) {
        const QChar c = text.at(at);
        if (c.isSpace()) {
            ++at;
            continue;
        }
        int end = at + 1;
        Token::Kind kind = Token::Other;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stays inside the quoted text.
            while (end < text.size() && (text.at(end) != c || (end + 1 < text.size() && text.at(end + 1) == c)))
                end += text.at(end) == c ? 2 : 1;
            end = qMin(end + 1, text.size());
            kind = c == QLatin1Char('"') ? Token::Word : Token::Text;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            while (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('_')))
                ++end;
            kind = Token::Word;
        } else if (c == QLatin1Char('?')) {
            kind = Token::Placeholder;
        } else if (c == QLatin1Char('(')) {
            kind = Token::Open;
        } else if (c == QLatin1Char(')')) {
            kind = Token::Close;
        } else if (c == QLatin1Char(',')) {
            kind = Token::Comma;
        }
        Token token{kind, text.midRef(at, end - at)};
        if (kind == Token::Placeholder)
            token.valueIndex = placeholders++;
        tokens << token;
        at = end;
    }
    return tokens;
}

// What a write gives a name column: NULL, a bound value (its index), or
// anything else (an expression the statement works out itself).
struct NameValue
{
    bool null = false;
    int valueIndex = -1;
};

NameValue nameValue(const Token *first, const Token *end, const QVariantList &values)
{
    NameValue value;
    if (end - first != 1)
        return value;
    if (first->isWord("null")) {
        value.null = true;
    } else if (first->kind == Token::Placeholder) {
        value.null = values.value(first->valueIndex).isNull();
        value.valueIndex = first->valueIndex;
    }
    return value;
}

// The bound names of a write, cleaned in place.
class NameValues
{
public:
    explicit NameValues(QVariantList &values)
        : m_values(values)
    {
    }

    void take(const NameValue &value)
    {
        if (value.null) {
            m_verdict = NameCheck::Verdict::NullName;
            return;
        }
        if (value.valueIndex < 0 || value.valueIndex >= m_values.size())
            return;
        const QString raw = m_values.at(value.valueIndex).toString();
        const ItemName name = ItemName::clean(raw);
        if (name.verdict() == ItemName::Verdict::TooLong && m_verdict == NameCheck::Verdict::Writable)
            m_verdict = NameCheck::Verdict::TooLong;
        if (name.text() != raw)
            m_values[value.valueIndex] = name.text();
    }

    NameCheck::Verdict verdict() const { return m_verdict; }

private:
    QVariantList &m_values;
    NameCheck::Verdict m_verdict = NameCheck::Verdict::Writable;
};

// The expressions of a list from `from` up to the end of the list: a
// closing parenthesis or the word "where" outside any parentheses. Returns
// the token that ends it.
const Token *readList(const Token *from, const Token *end, Parts *parts)
{
    int depth = 0;
    const Token *start = from;
    const Token *at = from;
    for (; at != end; ++at) {
        if (at->kind == Token::Open) {
            ++depth;
        } else if (at->kind == Token::Close) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && (at->kind == Token::Comma || at->isWord("where"))) {
            parts->append(Part(start, at));
            if (at->kind != Token::Comma)
                return at;
            start = at + 1;
        }
    }
    parts->append(Part(start, at));
    return at;
}

void checkInsert(const QVector<Token> &tokens, NameValues &names, const QVariantList &values)
{
    const Token *at = tokens.cbegin() + 1;
    const Token *end = tokens.cend();
    if (at != end && at->isWord("or"))
        at += 2;
    if (at == end || !at->isWord("into") || ++at == end)
        return;
    const QString table = at->text.toString();
    if (++at == end || at->kind != Token::Open)
        return;
    Parts columns;
    at = readList(at + 1, end, &columns);
    int nameIndex = -1;
    for (int column = 0; column < columns.size(); ++column) {
        const Part &part = columns.at(column);
        if (part.second - part.first == 1 && ItemName::isNameColumn(table, part.first->text.toString()))
            nameIndex = column;
    }
    if (nameIndex < 0 || at == end || ++at == end || !at->isWord("values"))
        return;
    // Each row of values in turn.
    for (++at; at != end && at->kind == Token::Open; ++at) {
        Parts row;
        at = readList(at + 1, end, &row);
        if (nameIndex < row.size())
            names.take(nameValue(row.at(nameIndex).first, row.at(nameIndex).second, values));
        if (at == end || ++at == end || at->kind != Token::Comma)
            break;
    }
}

void checkUpdate(const QVector<Token> &tokens, NameValues &names, const QVariantList &values)
{
    if (tokens.size() < 3 || !tokens.at(2).isWord("set"))
        return;
    const QString table = tokens.at(1).text.toString();
    Parts assignments;
    readList(tokens.cbegin() + 3, tokens.cend(), &assignments);
    for (const Part &assignment : assignments) {
        const Token *column = assignment.first;
        if (assignment.second - column >= 2 && ItemName::isNameColumn(table, column->text.toString())
            && (column + 1)->text == QLatin1String("="))
            names.take(nameValue(column + 2, assignment.second, values));
    }
}
} // namespace

NameCheck::Verdict NameCheck::cleanNames(SqlStatement &statement)
{
    const QVector<Token> tokens = tokensOf(statement.text);
    if (tokens.isEmpty())
        return Verdict::Writable;
    // Read from a copy: the tokens' values are taken before any is cleaned.
    const QVariantList values = statement.values;
    NameValues names(statement.values);
    if (tokens.constFirst().isWord("insert") || tokens.constFirst().isWord("replace"))
        checkInsert(tokens, names, values);
    else if (tokens.constFirst().isWord("update"))
        checkUpdate(tokens, names, values);
    return names.verdict();
}
