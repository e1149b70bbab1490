/*
 * Manages the list of scripts and chooses which record is the current one, scriptDetails. A listed
 * script is copied there, so edits stay out of the list until saveCurrentScript, while a template
 * is put there itself and is edited directly. scriptIndex_ remembers the choice: a listed
 * position, or a negative number for a template. Changes made here to the current script pass
 * through set, which also removes keys.
 */
#include "backup-reminder/scripts/SLScriptDetails.h"

#include "backup-reminder/scripts/Schedule.h"
#include "backup-reminder/scripts/ScriptDefaults.h"
#include "platform/Clock.h"
#include "platform/Text.h"

namespace fenlock {

void SLScriptDetails::duplicateScriptAtIndex(int index)
{
    if (!isListed(index))
        return;
    QVariantMap copy = *scripts_[index];
    // The total is an index that no script has, so the new name is compared with every listed one,
    // the original's included.
    copy["Name"] = duplicateScriptName(copy["Name"].toString(),
                                       [this](const QString& name) { return isValidName(name, scriptTotal()); });
    copy["LastExecution"] = newLastExecution();
    addScript(record(copy));
}

void SLScriptDetails::removeScriptAtIndex(int index)
{
    if (isListed(index))
        scripts_.erase(scripts_.begin() + index);
}

bool SLScriptDetails::isValidName(const QString& name, int forScript) const
{
    for (int index = 0; index < scriptTotal(); ++index) {
        // Skipping the script's own entry lets it keep its present name.
        if (index != forScript && scripts_[index]->value("Name").toString() == name)
            return false;
    }
    return !isReservedName(name);
}

void SLScriptDetails::loadNewScript()
{
    // The total before appending is the position that the new script will get: with three scripts
    // listed, it is 3. It is set first because the name check below uses it.
    scriptIndex_ = scriptTotal();
    scriptDetails = record(
        newScriptRecord(newScriptName([this](const QString& name) { return isValidNameForCurrentScript(name); })));
    scriptSrcs.clear();
    addScript(scriptDetails);
}

void SLScriptDetails::loadDetailsForScript(int index)
{
    if (!prefsLoaded)
        loadPrefs();
    // The total is known only after the load above. With three scripts, index 7 becomes 0; with an
    // empty list, 0 is not listed either, and the current script stays as it was.
    if (index >= scriptTotal())
        index = 0;

    switch (index) {
    case Backup:
        loadDefaultBackupScript();
        break;
    case Restore:
        loadDefaultRestoreScript();
        break;
    case Synchro:
        loadDefaultSynchroScript();
        break;
    case Clone:
        loadDefaultCloneScript();
        break;
    case Archive:
        loadDefaultArchiveScript();
        break;
    default:
        if (!isListed(index))
            return;
        scriptDetails = record(*scripts_[index]);
    }
    scriptIndex_ = index;
    loadSources();
}

void SLScriptDetails::saveCurrentScript()
{
    // A template's index is negative, so nothing is stored in the list for it.
    if (isListed(scriptIndex_))
        scripts_[scriptIndex_] = scriptDetails;
}

void SLScriptDetails::loadDefaultBackupScript()
{
    useTemplate(backup_, "backup", "SLBackup");
    setBackupOptions(newBackupOptions(RemovedFile::AsForBackup));
    setCopiesNb(1);
    setDestDMGName("");
}

void SLScriptDetails::loadDefaultRestoreScript()
{
    // Backup and restore write to the same record, so each must set the type, name and options
    // again whenever it is chosen.
    useTemplate(backup_, "restore", "SLBackup");
    setBackupOptions(newBackupOptions(RemovedFile::AsForCloning));
    setCopiesNb(1);
    setDestDMGName("");
}

void SLScriptDetails::loadDefaultSynchroScript()
{
    useTemplate(synchro_, "synchro", "SLSynchro");
    setSyncOptions({{"ModifiedFiles", "2"}, {"DeletedFile", "2"}});
}

void SLScriptDetails::loadDefaultCloneScript()
{
    // The type "cloning" makes setScriptType fill in the backup options, so they are not set here.
    useTemplate(clone_, "cloning", "SLClone");
    setInside("Exceptions", "SLOptions", newExceptionOptions());
    setCopiesNb(1);
    setDestDMGName("");
}

void SLScriptDetails::loadDefaultArchiveScript()
{
    useTemplate(archive_, "archive", "SLArchive");
    setBackupOptions(newBackupOptions(RemovedFile::AsForBackup));
    setCopiesNb(1);
    // A name that was already chosen is kept; a missing and an empty one both get the default.
    if (dest().dmgName().value_or("").isEmpty())
        setDestDMGName("Archive.dmg");
}

void SLScriptDetails::useTemplate(const ScriptRecord& script, const QString& type, const QString& name)
{
    // This shares the pointer and copies nothing, so the setters that follow change the template
    // itself.
    scriptDetails = script;
    setScriptType(type);
    setScriptName(name);
}

void SLScriptDetails::setScriptType(const QString& type)
{
    set("ScriptType", type);
    if (type == "cloning")
        setBackupOptions(newBackupOptions(RemovedFile::AsForCloning));
}

QDateTime SLScriptDetails::lastExecutionDate() const
{
    return QDateTime::fromSecsSinceEpoch(timeValue(value("LastExecution").toMap()["Date"]));
}

qint64 SLScriptDetails::nextExecutionDate() const
{
    return nextScheduledTime(timeTable()["Scheduling"].toList(), lastExecutionDate().toSecsSinceEpoch(), currentTime());
}

QString SLScriptDetails::debugInfos() const
{
    const auto number = [this](const char* key) { return integerValue(value(key)); };
    return formatText("\nExceptions = %@\nBackup Options = %@\nSync Options = %@\n"
                      "Activation/CopiesNb/HMX/ExitAtEnd/QuietMode/ShutdownAtEnd = %d/%d/%d/%d/%d/%d",
                      describe(value("Exceptions")), describe(value("BackupOptions")), describe(value("SyncOptions")),
                      number("Activation"), number("CopiesNb"), number("EnableHMX"), number("ExitAtEnd"),
                      number("QuietMode"), number("ShutDownAtEnd"));
}

void SLScriptDetails::loadExceptionsConfigWithName(const QString& name)
{
    // Without this check, an unknown name would add an empty entry to the saved sets, because the
    // operator inserts missing keys.
    if (exceptionsConfigurations.contains(name))
        set("Exceptions", exceptionsConfigurations[name]);
}

void SLScriptDetails::set(const QString& key, const QVariant& content)
{
    // An invalid value removes the key, so that later reads get their default: setShortCut with an
    // empty QVariant deletes "ShortCut".
    if (content.isValid())
        scriptDetails->insert(key, content);
    else
        scriptDetails->remove(key);
}

// value returns a copy of the dictionary, so the changed one must be stored again as a whole.
void SLScriptDetails::setInside(const QString& dictionary, const QString& key, const QVariant& content)
{
    set(dictionary, with(value(dictionary), key, content));
}

} // namespace fenlock
