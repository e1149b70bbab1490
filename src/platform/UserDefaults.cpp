#include "platform/UserDefaults.h"

#include "platform/FileDescriptor.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Result.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <tuple>

namespace fenlock {
namespace {

void store(QVariantMap& values, const QString& key, const QVariant& value)
{
    if (value.isValid())
        values.insert(key, value);
    else
        values.remove(key);
}

/// Held from the read of the file to its write, so that programs that share it keep each other's keys. The file itself
/// is replaced by each write, so the lock is on one beside it. Without it the write goes ahead, as it always could.
FileDescriptor lockDefaults(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString lockPath = path + ".lock";
    FileDescriptor lock(open(QFile::encodeName(lockPath), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock || TEMP_FAILURE_RETRY(flock(lock.get(), LOCK_EX)) != 0)
        systemLog(systemError("Cannot lock " + lockPath).message);
    return lock;
}

} // namespace

UserDefaults::UserDefaults(const QString& identifier) : path_(configurationFolder() + '/' + identifier + ".plist")
{
    if (const Result<> kept = keepPrivate(path_); !kept)
        systemLog(kept.error().message);
    // Asked first: another program may create the file meanwhile.
    const bool present = QFile::exists(path_);
    if (const auto stored = readPropertyList(path_))
        values_ = stored->toMap();
    else if (present)
        systemLog(stored.error().message);

    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(500);
    saveTimer_.callOnTimeout([this] { synchronize(); });
}

UserDefaults::~UserDefaults()
{
    synchronize();
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (values_.value(key) == value)
        return;
    // One value that the file cannot hold would keep all the others from being written.
    if (const auto storable = serializePropertyList(value); value.isValid() && !storable)
        return systemLog("The setting " + key + " is not saved: " + storable.error().message);
    store(values_, key, value);
    changes_.insert(key, value);
    saveTimer_.start();
}

void UserDefaults::synchronize()
{
    if (changes_.isEmpty())
        return;

    const FileDescriptor lock = lockDefaults(path_);
    const auto stored = readPropertyList(path_);
    // A slip in a hand-edited file should not cost its owner the rest.
    if (!stored && QFile::copy(path_, path_ + ".unreadable"))
        std::ignore = keepPrivate(path_ + ".unreadable");
    QVariantMap merged = stored ? stored->toMap() : values_;
    for (const auto& [key, value] : changes_.asKeyValueRange())
        store(merged, key, value);

    if (const auto written = writePropertyList(path_, merged, {.secret = true, .createFolders = true}))
        changes_.clear();
    else
        systemLog(written.error().message);
}

} // namespace fenlock
