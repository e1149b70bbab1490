#include "backup-reminder/scripts/SLScriptDetails.h"

#include "model/system/TFiles.h"
#include "platform/Accounts.h"
#include "platform/PropertyList.h"

#include <QDir>

namespace fenlock {
namespace {

constexpr char preferenceFile[] = "/Library/Preferences/com.tolvane.Stowline.plist";
constexpr mode_t preferenceMode = 0644;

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
    const QVariantMap file = exists ? readPropertyList(home_ + preferenceFile).valueOr({}).toMap() : QVariantMap();

    exceptionsConfigurations = file[keys::configurations].toMap();
    scripts_.clear();
    for (const QVariant& script : file[keys::scripts].toList())
        addScript(record(script.toMap()));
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
        return record(stored.toMap());
    loadNewScript();
    scripts_.pop_back();
    return record(*scriptDetails);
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
        scripts.append(*script);
    QVariantMap file = stored->toMap();
    file.insert({
        {keys::configurations, exceptionsConfigurations},
        {keys::scripts, scripts},
        {keys::backup, *backup_},
        {keys::synchro, *synchro_},
        {keys::clone, *clone_},
        {keys::archive, *archive_},
        {keys::lastSelectedItem, decimal(lastSelectedItem_)},
        {keys::lastExecutionDate, decimal(lastExecutionDate_)},
        {keys::reminderActivation, decimal(reminderActivation_)},
        {keys::reminderDayPeriod, decimal(reminderDayPeriod_)},
        {keys::logSizeWarning, decimal(warnLogWhenBig_)},
        {keys::logSizeLimit, decimal(warnLogSizeLimit_)},
        {keys::brushedMetalWindow, decimal(brushedMetalWindow_)},
    });

    if (auto written = writePropertyList(path, file, {.newFileMode = preferenceMode, .createFolders = true}); !written)
        return written;
    return TFilesChangeMode(path, preferenceMode);
}

} // namespace fenlock
