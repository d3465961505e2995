/*
 * Edits and searches a byte text held in a caller's buffer. m_buffer stays at the buffer's first
 * byte, m_start moves forward when text is cut from the front, and m_length counts from m_buffer,
 * so the visible text runs from m_start to m_buffer + m_length. Copies share the bytes but keep
 * their own start and length, so an edit through one changes what the others show without
 * adjusting their lengths.
 */
#include "jbufferstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
char lowered(char c)
{
    // std::tolower is undefined for negative values other than EOF, which bytes above 127 would be
    // where char is signed.
    return char(std::tolower(static_cast<unsigned char>(c)));
}
} // namespace

JBufferString::JBufferString()
    : m_buffer(m_empty)
    , m_start(m_empty)
    , m_length(0)
    , m_capacity(0)
{
}

JBufferString::JBufferString(char *buffer, long capacity, bool full)
    : m_buffer(buffer)
    , m_start(buffer)
    , m_length(full ? std::max(0L, capacity - 1) : 0)
    , m_capacity(std::max(0L, capacity))
{
    terminate();
}

JBufferString::JBufferString(const JBufferString &other)
{
    *this = other;
}

JBufferString &JBufferString::operator=(const JBufferString &other)
{
    // A default-constructed text views its own byte, never another object's.
    const bool ownEmpty = other.m_buffer == other.m_empty;
    // Taking over the other object's m_empty would leave a dangling pointer once that object is
    // gone.
    m_buffer = ownEmpty ? m_empty : other.m_buffer;
    m_start = m_buffer + other.startOffset();
    m_length = other.m_length;
    m_capacity = other.m_capacity;
    return *this;
}

long JBufferString::size() const
{
    // After mid(2, 3) on "abcdef" the start offset is 2 and m_length is 5, so the size is 3.
    return m_length - startOffset();
}

char JBufferString::at(long i) const
{
    return i >= 0 && i < size() ? m_start[i] : '\0';
}

bool JBufferString::isEqual(const JBufferString &other) const
{
    return isEqual(other.data(), other.size());
}

bool JBufferString::isEqual(const char *text, long n) const
{
    return size() == n && (n == 0 || std::memcmp(m_start, text, size_t(n)) == 0);
}

bool JBufferString::compareNoCase(const char *text) const
{
    return compareNoCase(text, long(std::strlen(text)));
}

bool JBufferString::compareNoCase(const char *text, long n) const
{
    // A text with m_length 0 matches nothing here, not even an empty one, whereas isEqual()
    // accepts that pair.
    if (m_length == 0 || size() != n)
        return false;
    for (long i = 0; i < n; ++i) {
        if (lowered(m_start[i]) != lowered(text[i]))
            return false;
    }
    return true;
}

bool JBufferString::startsWith(char value) const
{
    return size() > 0 && m_start[0] == value;
}

bool JBufferString::startsWith(const char *prefix) const
{
    if (m_length == 0)
        return false;
    const long n = long(std::strlen(prefix));
    return n <= size() && std::memcmp(m_start, prefix, size_t(n)) == 0;
}

bool JBufferString::endsWith(char value) const
{
    return size() > 0 && m_start[size() - 1] == value;
}

long JBufferString::indexOf(char value, int from) const
{
    const long first = std::max(0, from);
    if (m_length == 0 || first >= size())
        return -1;
    const void *found = std::memchr(m_start + first, value, size_t(size() - first));
    return found ? long(static_cast<const char *>(found) - m_start) : -1;
}

long JBufferString::indexOf(const char *s) const
{
    if (m_length == 0)
        return -1;
    const char *begin = m_start;
    const char *end = begin + size();
    const char *found = std::search(begin, end, s, s + std::strlen(s));
    // std::search returns the end on a miss, but also for an empty pattern in a text trimmed to
    // nothing. Testing *s keeps the latter a hit at 0.
    return found == end && *s ? -1 : long(found - m_start);
}

long JBufferString::lastIndexOf(char value) const
{
    if (m_length == 0)
        return -1;
    for (long i = size() - 1; i >= 0; --i) {
        if (m_start[i] == value)
            return i;
    }
    return -1;
}

// Byte order as unsigned bytes up to the first zero byte, as strcmp does,
// but never past either text.
bool JBufferString::operator<(const JBufferString &other) const
{
    const long common = std::min(size(), other.size());
    for (long i = 0; i < common; ++i) {
        const unsigned char a = static_cast<unsigned char>(m_start[i]);
        const unsigned char b = static_cast<unsigned char>(other.m_start[i]);
        if (a != b)
            return a < b;
        if (a == 0)
            return false;
    }
    // "ab" sorts before "abc", but not before "ab" followed by a zero byte, since that byte ends
    // the comparison.
    return size() < other.size() && other.m_start[common] != '\0';
}

bool JBufferString::isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool JBufferString::isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool JBufferString::isWhiteSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

void JBufferString::add(const JBufferString &other)
{
    add(other.data(), other.size());
}

void JBufferString::add(char value)
{
    add(&value, 1);
}

void JBufferString::add(const char *text, long n)
{
    // Subtracting instead of adding n to the length cannot overflow. The capacity leaves out the
    // zero byte, for which the buffer has one byte more.
    if (n < 0 || n > m_capacity - m_length)
        return;
    // The text may lie in this very buffer.
    std::memmove(m_buffer + m_length, text, size_t(n));
    m_length += n;
    terminate();
}

void JBufferString::assign(const JBufferString &other)
{
    assign(other.data(), other.size());
}

void JBufferString::assign(const char *text, long n)
{
    if (n < 0 || n > m_capacity)
        return;
    // The source may be this text itself after a trim, so the ranges can overlap; the move then
    // brings it to the front of the buffer.
    std::memmove(m_buffer, text, size_t(n));
    m_start = m_buffer;
    m_length = n;
    terminate();
}

void JBufferString::clear()
{
    // The bytes stay as they are and no zero byte is written, so the size alone tells that the
    // text is empty.
    m_length = 0;
    m_start = m_buffer;
}

void JBufferString::reset()
{
    // Brings back whatever was cut from the front, since m_length counts from m_buffer and stays
    // unchanged.
    m_start = m_buffer;
}

void JBufferString::setSize(long n)
{
    if (n < 0 || n > m_capacity)
        return;
    m_length = n;
    // n counts from m_buffer, so a start beyond the new end is pulled back; otherwise size() would
    // turn negative.
    if (m_start > m_buffer + n)
        m_start = m_buffer + n;
    terminate();
}

void JBufferString::mid(long pos, long n)
{
    if (pos < 0 || n < 0 || pos > size())
        return;
    n = std::min(n, size() - pos);
    // No bytes move and no zero byte marks the new end. The start has to advance first, because
    // startOffset() in the next step depends on it.
    m_start += pos;
    m_length = startOffset() + n;
}

void JBufferString::remove(long pos, long n)
{
    if (pos < 0 || n < 0 || pos > size())
        return;
    n = std::min(n, size() - pos);
    // The ranges can overlap, hence memmove: remove(1, 2) on "abcdef" moves "def" behind the "a"
    // and leaves "adef".
    std::memmove(m_start + pos, m_start + pos + n, size_t(size() - pos - n));
    m_length -= n;
    terminate();
}

void JBufferString::trim()
{
    char *end = m_buffer + m_length;
    while (m_start < end && isWhiteSpace(*m_start))
        ++m_start;
    while (end > m_start && isWhiteSpace(end[-1]))
        --end;
    // For "  ab " the start moves to offset 2 and m_length becomes 4, which leaves a size of 2.
    m_length = long(end - m_buffer);
    terminate();
}

void JBufferString::toLower()
{
    for (long i = 0; i < size(); ++i)
        m_start[i] = lowered(m_start[i]);
}
