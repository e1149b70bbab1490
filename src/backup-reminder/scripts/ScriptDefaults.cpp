#include "backup-reminder/scripts/ScriptDefaults.h"

#include "backup-reminder/scripts/StoredValues.h"
#include "platform/Clock.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

constexpr qsizetype longestDuplicateName = 29;

QVariantMap newVolumeEntry()
{
    QVariantMap entry{{"localDevice", "1"}, {"AsGuest", "0"}};
    for (const char* key : {"alias", "icon", "password"})
        entry.insert(key, QByteArray());
    for (const char* key : {"protocol", "ConnectionPath", "user", "MountID", "DMGName", "PathOnVolume"})
        entry.insert(key, "");
    return entry;
}

QVariantMap newExceptions()
{
    QVariantMap exceptions{{"ConfigName", ""}, {"SLOptions", newExceptionOptions()}};
    for (const char* key : {"Contains", "Creator", "EndsWith", "FullRelativePath", "Is", "StartsWith", "Type"})
        exceptions.insert(key, QVariantList());
    return exceptions;
}

QString copyName(const QString& stem, int number)
{
    return number == 0 ? stem + text(" Copy") : formatText(text("%@ Copy %d"), stem, number);
}

} // namespace

QVariantMap newScriptRecord(const QString& name)
{
    return {
        {"Name", name},
        {"ScriptType", "backup"},
        {"Activation", "1"},
        {"QuietMode", "0"},
        {"StartupAlert", "0"},
        {"Preview", "0"},
        {"ShortCut", "0"},
        {"CopiesNb", "1"},
        {"BackupOptions", newBackupOptions(RemovedFile::AsForBackup)},
        {"SyncOptions", QVariantMap{{"DeletedFile", "1"}, {"ModifiedFiles", "1"}}},
        {"Destination", newVolumeEntry()},
        {"Sources", QVariantList()},
        {"Exceptions", newExceptions()},
        {"LastExecution", newLastExecution()},
        {"TimeTable", QVariantMap{{"NextExecutionDate", "0"}, {"ShutDown", "0"}, {"Scheduling", QVariantList()}}},
    };
}

QVariantMap newBackupOptions(RemovedFile removedFile)
{
    return {{"RemovedFile", decimal(int(removedFile))}, {"ResolveAliases", "0"}};
}

QVariantMap newExceptionOptions()
{
    return {{"Trashes", "1"}, {"Invisibles", "0"}, {"DS_Store", "0"}, {"Applications", "0"}, {"Aliases", "0"}};
}

QVariantMap newLastExecution()
{
    return {{"Date", decimal(currentTime())}, {"Status", "-1"}};
}

bool isReservedName(const QString& name)
{
    static const QStringList reserved{"",           "SLBackup",        "SLClone",      "SLSynchro", "SLArchive",
                                      "Backup",     "Synchro",         "Restore",      "Archive",   "Clone",
                                      "Sauvegarde", "Synchronisation", "Restauration", "Archivage", "Clonage"};
    return reserved.contains(name);
}

QString newScriptName(const NameCheck& isFree)
{
    for (int number = 1;; ++number) {
        if (const QString name = formatText(text("Script %d"), number); isFree(name))
            return name;
    }
}

QString duplicateScriptName(const QString& name, const NameCheck& isFree)
{
    for (int number = 0;; ++number) {
        QString stem = name;
        stem.truncate(longestDuplicateName - copyName({}, number).size());
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
        if (const QString candidate = copyName(stem, number); isFree(candidate))
            return candidate;
    }
}

} // namespace fenlock
