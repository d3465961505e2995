/*
 * Walks one position forward through a private copy of the text, over delimiters first and then
 * over the token.
 */
#include "jstringtokenizer.h"

#include "jbufferstring.h"

JStringTokenizer::JStringTokenizer(const QByteArray &text, const QByteArray &delimiters)
    : m_text(text.left(text.indexOf('\0') >= 0 ? text.indexOf('\0') : text.size()))
    , m_delimiters(delimiters)
{
}

bool JStringTokenizer::nextToken(JBufferString &token)
{
    while (m_position < m_text.size() && isDelimiter(m_text.at(m_position)))
        ++m_position;
    if (m_position >= m_text.size())
        return false;
    const int begin = m_position;
    while (m_position < m_text.size() && !isDelimiter(m_text.at(m_position)))
        ++m_position;
    // The position is already behind the token, so one that does not fit is passed over too.
    token.assign(m_text.constData() + begin, m_position - begin);
    return true;
}
