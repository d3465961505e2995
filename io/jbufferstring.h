#pragma once

// A text inside a caller's buffer of capacity + 1 bytes, never allocating.
// Copies view the same buffer. A change that does not fit the capacity is
// dropped whole; offsets outside the text are clamped or ignored, so no call
// reads or writes outside the buffer.
class JBufferString
{
public:
    JBufferString();
    // With full set, the buffer's first capacity - 1 bytes are the text.
    JBufferString(char *buffer, long capacity, bool full);
    JBufferString(const JBufferString &other);
    JBufferString &operator=(const JBufferString &other);

    long size() const;
    char *data() const { return m_start; }
    // For filling the buffer directly, followed by setSize.
    char *buffer() { return m_buffer; }
    // Zero for an offset outside the text.
    char at(long i) const;
    // Only a length of 0 counts: a text trimmed down to nothing is not empty.
    bool isEmpty() const { return m_length == 0; }

    bool isEqual(const JBufferString &other) const;
    bool isEqual(const char *text, long n) const;
    bool operator==(const JBufferString &other) const { return isEqual(other); }
    bool compareNoCase(const char *text) const;
    bool compareNoCase(const char *text, long n) const;
    bool startsWith(char value) const;
    bool startsWith(const char *prefix) const;
    bool endsWith(char value) const;
    long indexOf(char value, int from) const;
    long indexOf(const char *s) const;
    long lastIndexOf(char value) const;
    bool operator<(const JBufferString &other) const;

    static bool isAlpha(char c);
    static bool isDigit(char c);
    static bool isWhiteSpace(char c);

    void add(const JBufferString &other);
    void add(char value);
    void add(const char *text, long n);
    void assign(const JBufferString &other);
    void assign(const char *text, long n);
    void clear();
    void reset();
    void setSize(long n);
    void mid(long pos, long n);
    void remove(long pos, long n);
    void trim();
    void toLower();

private:
    long startOffset() const { return long(m_start - m_buffer); }
    void terminate() { m_buffer[m_length] = '\0'; }

    char *m_buffer;
    char *m_start;
    long m_length;
    long m_capacity;
    // The buffer of a default-constructed text, writable for its zero byte.
    char m_empty[1] = {'\0'};
};
