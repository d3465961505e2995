#pragma once

#include "jbufferstring.h"

#include <QByteArray>
#include <QString>

// Small pieces shared by the parts of the mail parser.
namespace EmailParsing {

// A text in a fixed buffer on the stack.
template <long Capacity>
class StackText
{
public:
    StackText() : text(m_bytes, Capacity, false) {}
    StackText(const StackText &) = delete;
    StackText &operator=(const StackText &) = delete;

    JBufferString text;

private:
    char m_bytes[Capacity + 1];
};

inline QByteArray bytesOf(const JBufferString &text)
{
    return QByteArray(text.data(), int(text.size()));
}

// Without one pair of enclosing double quotes.
QByteArray unquoted(const QByteArray &value);

// Name and value of a "name: value" field, both trimmed; false without a
// colon. The field's bytes may change.
bool splitField(const JBufferString &field, JBufferString &name, QByteArray &value);

// "name=value" with both trimmed and the value unquoted; false without "=".
bool splitParameter(const JBufferString &token, QByteArray &name, QByteArray &value);

// The bytes up to the first zero byte in the named charset, or the locale's
// when there is no such codec.
QString textFromBytes(const QByteArray &bytes, const QByteArray &charset);

// A file name that cannot leave the folder it is saved into.
QString plainFileName(const QString &name);

} // namespace EmailParsing
