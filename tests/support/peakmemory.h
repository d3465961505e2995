#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// How far the peak of the resident memory rose since construction, read
// from /proc/self/status; the peak starts again from the present size
// where the kernel lets it (else only a new peak counts).
class PeakMemoryGrowth
{
public:
    PeakMemoryGrowth()
        : m_peakReset(resetPeak())
        , m_baseline(statusBytes(m_peakReset ? "VmRSS" : "VmHWM"))
    {
    }

    bool peakWasReset() const { return m_peakReset; }
    bool isKnown() const { return m_baseline > 0; }
    qint64 bytes() const { return statusBytes("VmHWM") - m_baseline; }

private:
    // A field of /proc/self/status ("VmRSS", "VmHWM") in bytes.
    static qint64 statusBytes(const QByteArray &field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).simplified().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

    static bool resetPeak()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        return clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clear.write("5") == 1;
    }

    bool m_peakReset;
    qint64 m_baseline;
};
