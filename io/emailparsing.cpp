/*
 * Helpers without shared state that cut fields and parameters into name and value, turn bytes into
 * Unicode and reduce file names to their last component.
 */
#include "emailparsing.h"

#include <QTextCodec>

namespace EmailParsing {

QByteArray unquoted(const QByteArray &value)
{
    // A lone quote both starts and ends the text; the size test leaves it as it is.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

bool splitField(const JBufferString &field, JBufferString &name, QByteArray &value)
{
    // The first colon splits, so "Subject: Re: x" has the value "Re: x".
    const long colon = field.indexOf(':', 0);
    if (colon < 0)
        return false;
    // The value first: trimming the name writes its zero byte at the colon.
    JBufferString rest(field);
    rest.mid(colon + 1, rest.size() - colon - 1);
    rest.trim();
    value = bytesOf(rest);
    name = field;
    name.mid(0, colon);
    name.trim();
    return true;
}

bool splitParameter(const JBufferString &token, QByteArray &name, QByteArray &value)
{
    const QByteArray text = bytesOf(token);
    const int equals = text.indexOf('=');
    if (equals < 0)
        return false;
    name = text.left(equals).trimmed();
    value = unquoted(text.mid(equals + 1).trimmed());
    return true;
}

QString textFromBytes(const QByteArray &bytes, const QByteArray &charset)
{
    const int zero = bytes.indexOf('\0');
    const QByteArray text = zero >= 0 ? bytes.left(zero) : bytes;
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    return codec ? codec->toUnicode(text) : QString::fromLocal8Bit(text);
}

QString plainFileName(const QString &name)
{
    // Both separators count, whatever the platform: "x/y\a.txt" gives "a.txt". Without one the
    // maximum is -1 and the whole name stays.
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString plain = name.mid(separator + 1);
    return plain == QLatin1String(".") || plain == QLatin1String("..") ? QString() : plain;
}

} // namespace EmailParsing
