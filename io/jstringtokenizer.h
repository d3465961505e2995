#pragma once

#include <QByteArray>

class JBufferString;

// Splits a copy of a text, up to its first zero byte, into the non-empty
// runs between delimiter characters. Keeps its own position, so several
// tokenizers may be used side by side.
class JStringTokenizer
{
public:
    JStringTokenizer(const QByteArray &text, const QByteArray &delimiters);

    // False when no token is left; a token longer than the string's capacity
    // leaves the string unchanged.
    bool nextToken(JBufferString &token);

private:
    bool isDelimiter(char c) const { return m_delimiters.indexOf(c) >= 0; }

    QByteArray m_text;
    QByteArray m_delimiters;
    int m_position = 0;
};
