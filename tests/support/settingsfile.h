#pragma once

#include <QByteArray>
#include <QFile>
#include <QSettings>

// The settings file as it lies on disk, for a test that checks what was
// written into it.
inline QByteArray settingsFileBytes()
{
    QSettings().sync();
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
