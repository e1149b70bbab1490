#pragma once

// Readers that take a path get their input as a file in a folder of this process's own, inside $TMPDIR. The home
// folder and the system root lie there too, so that nothing that a reader finds or writes is the user's.

#include <QByteArrayView>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace fenlock::fuzz {

inline const QString& scratchFolder()
{
    static const QString folder = [] {
        const QString path = QDir::tempPath() + "/fuzz-" + QString::number(getpid());
        QDir().mkpath(path);
        setenv("HOME", QFile::encodeName(path), 1);
        setenv("FENLOCK_ROOT", QFile::encodeName(path), 1);
        return path;
    }();
    return folder;
}

/// Writes `content` at `relative`, a path below the scratch folder, and gives the whole path.
inline QString scratchFile(const QString& relative, QByteArrayView content)
{
    const QString path = scratchFolder() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content.data(), content.size()) != content.size())
        std::abort();
    return path;
}

inline QByteArrayView bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), qsizetype(size)};
}

} // namespace fenlock::fuzz
