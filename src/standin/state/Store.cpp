#include "standin/state/Store.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "standin/state/StateFiles.h"
#include "standin/state/WarehouseEdits.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace fenlock::standin {

bool Store::exists()
{
    // A file that cannot be examined, or a link to a disk that is away, must not pass for a first start.
    struct stat status {};
    return lstat(QFile::encodeName(systemPath(storePath)), &status) == 0 || errno != ENOENT;
}

Result<Store> Store::create(State state)
{
    Store store({});
    if (const Result<> stored = store.replace(std::move(state)); !stored)
        return stored.error();
    return store;
}

Result<Store> Store::open()
{
    const QString path = systemPath(storePath);
    // A save that a crash cut short may have left its copy, and the next save may be long in coming.
    removeLeftovers(path);
    if (const Result<> kept = keepPrivate(path); !kept)
        return kept.error();
    const Result<QByteArray> bytes = readFile(path, stateFileSizeLimit);
    if (!bytes)
        return bytes.error();
    Result<State> state = decodeStore(*bytes);
    if (!state)
        return Error{"Cannot use " + path + ": " + state.error().message + ". Move it away to start afresh."};
    return Store(*std::move(state));
}

Result<> Store::change(const std::function<Result<>(State&)>& edit)
{
    State edited = state_;
    const Result<> accepted = edit(edited);
    return accepted ? replace(std::move(edited)) : accepted;
}

Result<> Store::replace(State state)
{
    recountUses(state);
    const Result<> written =
        writeFile(systemPath(storePath), encodeStore(state), {.secret = true, .createFolders = true});
    if (written)
        state_ = std::move(state);
    return written;
}

} // namespace fenlock::standin
