#include "protection/cleaning/kit/FLObjectCleaning.h"

#include "platform/SystemLog.h"
#include "platform/Text.h"

#include <QFile>

#include <sys/stat.h>

namespace fenlock {
namespace {

constexpr char pathStem[] = "pathFor";
constexpr char sizeStem[] = "sizeFor";

} // namespace

FLObjectCleaning::FLObjectCleaning(Bundle bundle) : bundle_(std::move(bundle)) {}

FLObjectCleaning::~FLObjectCleaning() = default;

void FLObjectCleaning::addMethods(const QString& suffix, Methods methods)
{
    paths_[pathStem + suffix] = std::move(methods.path);
    sizes_[sizeStem + suffix] = std::move(methods.size);
    tasks_[selectorBase() + suffix] = std::move(methods.task);
}

template <class Value>
std::optional<Value> FLObjectCleaning::call(const MethodTable<Value>& table, const QString& stem,
                                            const QString& browser) const
{
    if (const auto method = table.value(stem + bundle_.localizedString(browser, "Browsers")))
        return method();
    systemLog(formatText("The browser \"%@\" is not supported yet.", browser));
    return std::nullopt;
}

quint64 FLObjectCleaning::sizeOnDiskForBrowsers(const QStringList& browsers) const
{
    quint64 total = 0;
    for (const QString& browser : browsers)
        total += call(sizes_, sizeStem, browser).value_or(0);
    return total;
}

QStringList FLObjectCleaning::pathOnDiskForBrowsers(const QStringList& browsers) const
{
    QStringList paths;
    for (const QString& browser : browsers) {
        if (const std::optional<QString> path = call(paths_, pathStem, browser).value_or(std::nullopt))
            paths += *path;
    }
    return paths;
}

CleaningOutcome FLObjectCleaning::performTaskForBrowsers(const QStringList& browsers) const
{
    CleaningOutcome outcome;
    for (const QString& browser : browsers) {
        if (const std::optional<TaskResult> result = call(tasks_, selectorBase(), browser))
            (*result == Done ? outcome.cleaned : outcome.failed) += browser;
    }
    return outcome;
}

quint64 FLObjectCleaning::sizeOnDiskForFile(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path), &status) == 0 ? quint64(status.st_size) : 0;
}

} // namespace fenlock
