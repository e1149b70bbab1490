#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fenlock {

/// A file that the daemon rewrites and a view polls.
class WatchedFile {
public:
    explicit WatchedFile(QString path) : path_(std::move(path)) {}

    /// False also when a folder stands in the file's place.
    bool exists() const;

    /// The content, when the file's date differs from that of the last attempt. A file that cannot be read is not
    /// tried again until it changes.
    std::optional<QByteArray> readIfChanged();

    /// Makes the next `readIfChanged` read, changed or not.
    void forceUpdate() { modificationDate_.reset(); }

private:
    QString path_;
    std::optional<qint64> modificationDate_;
};

} // namespace fenlock
