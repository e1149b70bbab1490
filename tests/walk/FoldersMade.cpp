#include "walk/FoldersMade.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fenlock::test {
namespace {

// The sanitizers' run-time calls mkdir as it starts, before it can run code that it has instrumented: until then the
// calls go straight to the kernel, and are not noted. A plain flag, read in place: a function that read it would be
// instrumented itself. It is set before a thread is started.
constinit bool noting = false;
[[maybe_unused]] const bool notes = (noting = true);

struct Made {
    std::mutex lock;
    std::vector<std::string> paths;
};

Made& made()
{
    static Made folders;
    return folders;
}

/// The absolute path that a call means, if it can be told: the folder of `at` is read before the call.
std::string absolute(int at, const char* path)
{
    if (!path)
        return {};
    if (path[0] == '/')
        return path;
    char base[PATH_MAX];
    if (at == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            return {};
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(at);
        const ssize_t length = readlink(link.c_str(), base, sizeof base - 1);
        if (length < 0)
            return {};
        base[length] = '\0';
    }
    return std::string(base) + '/' + path;
}

/// Keeps errno as the call left it.
void note(int result, const std::string& path)
{
    struct stat status {};
    const int error = errno;
    if (result == 0 && !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        const std::lock_guard guard(made().lock);
        made().paths.push_back(path);
    }
    errno = error;
}

int makeFolder(int at, const char* path, mode_t mode)
{
    const std::string named = absolute(at, path);
    const int result = int(syscall(SYS_mkdirat, at, path, mode));
    note(result, named);
    return result;
}

int renameEntry(int from, const char* oldPath, int to, const char* newPath, unsigned flags)
{
    const std::string named = absolute(to, newPath);
    const int result = int(syscall(SYS_renameat2, from, oldPath, to, newPath, flags));
    note(result, named);
    return result;
}

} // namespace

QStringList foldersMade()
{
    const std::lock_guard guard(made().lock);
    QStringList paths;
    for (const std::string& path : made().paths)
        paths << QDir::cleanPath(QFile::decodeName(path.c_str()));
    return paths;
}

QStringList outside(const QStringList& made, const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QStringList found;
    for (const QString& path : made) {
        const QString above = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
        const bool inside = std::ranges::any_of(QStringList{folder, canonical}, [&](const QString& root) {
            return !root.isEmpty() &&
                   (path == root || path.startsWith(root + '/') || above == root || above.startsWith(root + '/'));
        });
        if (!inside)
            found << path;
    }
    return found;
}

} // namespace fenlock::test

// The C library's names. A shared library that calls them (Qt's core, the C++ library) is given these, since they are
// this program's: the program's own symbols come first.
extern "C" {

__attribute__((visibility("default"), no_sanitize("address", "undefined"))) int mkdir(const char* path,
                                                                                      mode_t mode) noexcept
{
    if (!fenlock::test::noting)
        return int(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
    return fenlock::test::makeFolder(AT_FDCWD, path, mode);
}

__attribute__((visibility("default"), no_sanitize("address", "undefined"))) int mkdirat(int at, const char* path,
                                                                                        mode_t mode) noexcept
{
    if (!fenlock::test::noting)
        return int(syscall(SYS_mkdirat, at, path, mode));
    return fenlock::test::makeFolder(at, path, mode);
}

__attribute__((visibility("default"), no_sanitize("address", "undefined"))) int rename(const char* oldPath,
                                                                                       const char* newPath) noexcept
{
    if (!fenlock::test::noting)
        return int(syscall(SYS_renameat2, AT_FDCWD, oldPath, AT_FDCWD, newPath, 0));
    return fenlock::test::renameEntry(AT_FDCWD, oldPath, AT_FDCWD, newPath, 0);
}

__attribute__((visibility("default"), no_sanitize("address", "undefined"))) int
renameat(int from, const char* oldPath, int to, const char* newPath) noexcept
{
    if (!fenlock::test::noting)
        return int(syscall(SYS_renameat2, from, oldPath, to, newPath, 0));
    return fenlock::test::renameEntry(from, oldPath, to, newPath, 0);
}

__attribute__((visibility("default"), no_sanitize("address", "undefined"))) int
renameat2(int from, const char* oldPath, int to, const char* newPath, unsigned flags) noexcept
{
    if (!fenlock::test::noting)
        return int(syscall(SYS_renameat2, from, oldPath, to, newPath, flags));
    return fenlock::test::renameEntry(from, oldPath, to, newPath, flags);
}
}
