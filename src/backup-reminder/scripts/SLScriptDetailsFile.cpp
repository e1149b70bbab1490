#include "backup-reminder/scripts/SLScriptDetails.h"

#include "platform/Accounts.h"
#include "platform/PropertyList.h"
#include "platform/SystemLog.h"

#include <QDir>

namespace fenlock {
namespace {

constexpr char preferenceFile[] = "/Library/Preferences/com.tolvane.Stowline.plist";

namespace keys {
constexpr char configurations[] = "ExceptionsConfigurations";
constexpr char scripts[] = "Scripts";
constexpr char backup[] = "Backup Script";
constexpr char synchro[] = "Synchro Script";
constexpr char clone[] = "Clone Script";
constexpr char archive[] = "Archive Script";
constexpr char lastSelectedItem[] = "Last Selected Item";
constexpr char lastExecutionDate[] = "SL Last Execution Date";
constexpr char reminderActivation[] = "SL Reminder Activation";
constexpr char reminderDayPeriod[] = "SL Reminder Day Period";
constexpr char brushedMetalWindow[] = "BrushedMetalWindow";
constexpr char logSizeLimit[] = "Log File Size Limit";
constexpr char logSizeWarning[] = "Log File Size Warning";
} // namespace keys

/// Whether the model can use a stored value of a key whose value must have this type; an absent one it can.
bool isReadable(const QVariant& stored, QMetaType::Type type)
{
    return !stored.isValid() || stored.typeId() == type;
}

} // namespace

void SLScriptDetails::loadPrefs()
{
    lastSelectedItem_ = 0;
    load(QDir::homePath());
}

void SLScriptDetails::loadPrefsForUser(const QString& userName)
{
    load(accountNamed(userName).value_or(Account()).home);
}

void SLScriptDetails::load(const QString& home)
{
    home_ = home;
    const bool exists = !home_.isEmpty() && QFile::exists(home_ + preferenceFile);
    // The file holds the passwords of the volumes.
    if (const Result<> kept = exists ? keepPrivate(home_ + preferenceFile) : Result<>(); !kept)
        systemLog(kept.error().message);
    const QVariantMap file = exists ? readPropertyList(home_ + preferenceFile).valueOr({}).toMap() : QVariantMap();

    unreadableRecords_.clear();
    unreadableLists_.clear();
    // A conversion would make something of any value: a text would give a list of its characters.
    const auto readable = [&](const char* key, QMetaType::Type type) {
        if (isReadable(file.value(key), type))
            return file.value(key);
        unreadableLists_ << key;
        return QVariant();
    };
    exceptionsConfigurations = readable(keys::configurations, QMetaType::QVariantMap).toMap();
    scripts_.clear();
    for (const QVariant& script : readable(keys::scripts, QMetaType::QVariantList).toList())
        addScript(storedRecord(script));
    backup_ = templateFrom(file[keys::backup]);
    synchro_ = templateFrom(file[keys::synchro]);
    clone_ = templateFrom(file[keys::clone]);
    archive_ = templateFrom(file[keys::archive]);

    lastExecutionDate_ = integerValue(file[keys::lastExecutionDate]);
    reminderActivation_ = qint8(integerValue(file[keys::reminderActivation]));
    reminderDayPeriod_ = integerValue(file.value(keys::reminderDayPeriod, 30));
    brushedMetalWindow_ = qint8(integerValue(file[keys::brushedMetalWindow]));
    warnLogSizeLimit_ = integerValue(file.value(keys::logSizeLimit, 1));
    warnLogWhenBig_ = qint8(integerValue(file[keys::logSizeWarning]));
    if (exists)
        lastSelectedItem_ = integerValue(file.value(keys::lastSelectedItem, 1));
    else
        scriptDetails = record();
    prefsLoaded = true;
}

ScriptRecord SLScriptDetails::templateFrom(const QVariant& stored)
{
    if (stored.isValid())
        return storedRecord(stored);
    loadNewScript();
    scripts_.pop_back();
    return record(*scriptDetails);
}

ScriptRecord SLScriptDetails::storedRecord(const QVariant& stored)
{
    if (isReadable(stored, QMetaType::QVariantMap))
        return record(stored.toMap());
    ScriptRecord script = record();
    unreadableRecords_.emplace(script, stored);
    return script;
}

QVariant SLScriptDetails::storedForm(const ScriptRecord& script) const
{
    const auto unreadable = unreadableRecords_.find(script);
    return unreadable != unreadableRecords_.end() && script->isEmpty() ? unreadable->second : QVariant(*script);
}

Result<> SLScriptDetails::savePrefs() const
{
    if (home_.isEmpty())
        return Error{"No user's backup preferences have been loaded"};

    const QString path = home_ + preferenceFile;
    const Result<QVariant> stored = QFile::exists(path) ? readPropertyList(path) : QVariant(QVariantMap());
    if (!stored)
        return stored.error();
    if (stored->typeId() != QMetaType::QVariantMap)
        return Error{path + " does not hold a dictionary"};

    QVariantList scripts;
    for (const ScriptRecord& script : scripts_)
        scripts.append(storedForm(script));
    QVariantMap values{
        {keys::configurations, exceptionsConfigurations},
        {keys::scripts, scripts},
        {keys::backup, storedForm(backup_)},
        {keys::synchro, storedForm(synchro_)},
        {keys::clone, storedForm(clone_)},
        {keys::archive, storedForm(archive_)},
        {keys::lastSelectedItem, decimal(lastSelectedItem_)},
        {keys::lastExecutionDate, decimal(lastExecutionDate_)},
        {keys::reminderActivation, decimal(reminderActivation_)},
        {keys::reminderDayPeriod, decimal(reminderDayPeriod_)},
        {keys::logSizeWarning, decimal(warnLogWhenBig_)},
        {keys::logSizeLimit, decimal(warnLogSizeLimit_)},
        {keys::brushedMetalWindow, decimal(brushedMetalWindow_)},
    };
    // What a load could not read stays in the file as it is, until the model has something in its place.
    for (const auto& [key, isEmpty] : {std::pair(keys::configurations, exceptionsConfigurations.isEmpty()),
                                       std::pair(keys::scripts, scripts_.empty())}) {
        if (isEmpty && unreadableLists_.contains(key))
            values.remove(key);
    }
    QVariantMap file = stored->toMap();
    file.insert(values);

    // The file holds the passwords of the volumes, and only the backup daemon, which runs as root, reads it besides.
    return writePropertyList(path, file, {.secret = true, .createFolders = true});
}

} // namespace fenlock
