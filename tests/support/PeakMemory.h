#pragma once

#include <QFile>

// The peak resident memory of this process so far, in bytes; -1 where the
// system does not tell.
inline qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().chopped(3).trimmed().toLongLong() * 1024;
    }
    return -1;
}
