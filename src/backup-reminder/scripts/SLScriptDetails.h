#pragma once

#include "backup-reminder/scripts/VolumeEntry.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <vector>

namespace fenlock {

/// A script as it is stored; keys that we don't know are carried through. Scripts are held by reference, because the
/// current one is sometimes a template or an element of the list itself, and sometimes a working copy.
using ScriptRecord = std::shared_ptr<QVariantMap>;

/// A user's backup preferences and scripts. One script at a time is the current one, which the accessors read and
/// change. Nothing reaches the disk before `savePrefs`. An index that names nothing changes nothing.
class SLScriptDetails {
public:
    /// The indexes that select a template in place of a listed script.
    enum Template { Backup = -1, Restore = -2, Synchro = -3, Clone = -4, Archive = -5 };

    explicit SLScriptDetails(const QString& passwordKey = passwordKeySetting()) : cipher_(passwordKey) {}
    Q_DISABLE_COPY_MOVE(SLScriptDetails)

    // The preference file (SLScriptDetailsFile.cpp). One that is missing or unreadable gives the defaults.

    void loadPrefs();
    void loadPrefsForUser(const QString& userName);

    /// Writes nothing before a load, for an unknown user, or over a file that cannot be read.
    Result<> savePrefs() const;

    /// Of the last backup run, in seconds since 1970; 0 when there was none.
    qint32 globalLastExecutionDate() const { return lastExecutionDate_; }
    void setGlobalLastExecutionDate(qint32 date) { lastExecutionDate_ = date; }
    qint8 reminderActivation() const { return reminderActivation_; }
    void setReminderActivation(qint8 on) { reminderActivation_ = on; }
    qint32 reminderDayPeriod() const { return reminderDayPeriod_; }
    void setReminderDayPeriod(qint32 days) { reminderDayPeriod_ = days; }
    qint8 brushedMetalWindow() const { return brushedMetalWindow_; }
    void setBrushedMetalWindow(qint8 on) { brushedMetalWindow_ = on; }
    qint8 warnLogWhenBig() const { return warnLogWhenBig_; }
    void setWarnLogWhenBig(qint8 on) { warnLogWhenBig_ = on; }
    qint32 warnLogSizeLimit() const { return warnLogSizeLimit_; }
    void setWarnLogSizeLimit(qint32 limit) { warnLogSizeLimit_ = limit; }
    qint32 indexOfLastSelectedItem() const { return lastSelectedItem_; }
    void setIndexOfLastSelectedItem(qint32 index) { lastSelectedItem_ = index; }

    // The list and the choice of the current script (SLScriptDetails.cpp).

    int scriptTotal() const { return int(scripts_.size()); }
    int scriptIndex() const { return scriptIndex_; }
    void addScript(ScriptRecord script) { scripts_.push_back(std::move(script)); }
    void duplicateScriptAtIndex(int index);
    void removeScriptAtIndex(int index);
    bool isValidName(const QString& name, int forScript) const;
    bool isValidNameForCurrentScript(const QString& name) const { return isValidName(name, scriptIndex_); }

    /// Appends a script and makes that very record current.
    void loadNewScript();

    /// Makes a copy of a listed script current (past the end: of the first), or a `Template` itself.
    void loadDetailsForScript(int index);

    /// Puts the current script itself into the list, so that later edits reach the list too.
    void saveCurrentScript();

    // These change neither the script index nor the working list of sources. Restore shares the backup template.
    void loadDefaultBackupScript();
    void loadDefaultRestoreScript();
    void loadDefaultSynchroScript();
    void loadDefaultCloneScript();
    void loadDefaultArchiveScript();

    // The current script's own values.

    QString scriptName() const { return value("Name").toString(); }
    void setScriptName(const QString& name) { set("Name", name); }
    StoredText scriptType() const { return textValue(value("ScriptType")); }
    void setScriptType(const QString& type);
    bool activation() const { return flagValue(value("Activation")); }
    void setActivation(bool on) { set("Activation", decimal(on)); }
    bool quietMode() const { return flagValue(value("QuietMode")); }
    void setQuietMode(bool on) { set("QuietMode", decimal(on)); }
    bool startupAlert() const { return flagValue(value("StartupAlert")); }
    void setStartupAlert(bool on) { set("StartupAlert", decimal(on)); }
    bool preview() const { return flagValue(value("Preview", true)); }
    bool exitAtEnd() const { return flagValue(value("ExitAtEnd")); }
    void setExitAtEnd(bool on) { set("ExitAtEnd", decimal(on)); }
    bool shutDownAtEnd() const { return flagValue(value("ShutDownAtEnd")); }
    void setShutDownAtEnd(bool on) { set("ShutDownAtEnd", decimal(on)); }
    bool enableHMX() const { return flagValue(value("EnableHMX", true)); }
    void setEnableHMX(bool on) { set("EnableHMX", decimal(on)); }
    bool detailedLogs() const { return flagValue(value("Detailed Logs")); }
    void setDetailedLogs(bool on) { set("Detailed Logs", decimal(on)); }
    void setResolveAliases(bool on) { set("ResolveAliases", decimal(on)); }
    quint32 copiesNb() const { return quint32(integerValue(value("CopiesNb"))); }
    void setCopiesNb(quint32 count) { set("CopiesNb", decimal(count)); }
    QVariant shortCut() const { return value("ShortCut"); }
    void setShortCut(const QVariant& shortCut) { set("ShortCut", shortCut); }
    QVariantMap exceptionList() const { return value("Exceptions").toMap(); }
    void setExceptionList(const QVariantMap& exceptions) { set("Exceptions", exceptions); }
    QVariantMap backupOptions() const { return value("BackupOptions").toMap(); }
    void setBackupOptions(const QVariantMap& options) { set("BackupOptions", options); }
    QVariantMap syncOptions() const { return value("SyncOptions").toMap(); }
    void setSyncOptions(const QVariantMap& options) { set("SyncOptions", options); }
    QVariantMap timeTable() const { return value("TimeTable").toMap(); }
    void setTimeTable(const QVariantMap& timeTable) { set("TimeTable", timeTable); }
    QDateTime lastExecutionDate() const;
    void setLastExecutionDate(quint32 date) { setInside("LastExecution", "Date", decimal(date)); }
    qint32 lastExecutionStatus() const { return integerValue(value("LastExecution").toMap()["Status"]); }
    void setLastExecutionStatus(qint32 status) { setInside("LastExecution", "Status", decimal(status)); }
    QString debugInfos() const;

    /// Seconds since 1970; 0 when no entry of the schedule is active.
    qint64 nextExecutionDate() const;

    // Saved sets of exceptions.

    QStringList exceptionsConfigNames() const { return exceptionsConfigurations.keys(); }
    void saveCurrentConfigAs(const QString& name) { exceptionsConfigurations.insert(name, exceptionList()); }
    void loadExceptionsConfigWithName(const QString& name);
    void removeConfig(const QString& name) { exceptionsConfigurations.remove(name); }

    // The sources (SLScriptDetailsVolumes.cpp). Getters read a working list; setters change the script and then
    // rebuild that list. A setter's index past the end appends.

    void loadSources();
    int srcsCount() const { return int(scriptSrcs.size()); }
    QVariantList srcsInfos() const { return scriptSrcs; }
    QVariant srcInfosAtIndex(int index) const { return scriptSrcs.value(index); }
    void setTmpSrcs(const QVariantList& sources) { scriptSrcs = sources; }
    void removeTmpSrcAtIndex(int index);

    /// Past the end, a local item whose texts are empty.
    VolumeEntry srcAtIndex(int index) const;

    /// The single source of a script in the earlier form.
    VolumeEntry src() const { return VolumeEntry(value("Source")); }
    bool srcIsLocal() const { return src().isLocal(); }
    StoredText srcDMGName() const { return src().dmgName(); }

    bool srcIsLocalAtIndex(int index) const { return srcAtIndex(index).isLocal(); }
    bool srcMountAsGuestAtIndex(int index) const { return srcAtIndex(index).mountAsGuest(); }
    StoredText srcMountIDAtIndex(int index) const { return srcAtIndex(index).mountID(); }
    StoredText srcConnectionPathAtIndex(int index) const { return srcAtIndex(index).connectionPath(); }
    StoredText srcProtocolAtIndex(int index) const { return srcAtIndex(index).protocol(); }
    StoredText srcUserAtIndex(int index) const { return srcAtIndex(index).user(); }
    StoredText srcDMGNameAtIndex(int index) const { return srcAtIndex(index).dmgName(); }
    StoredText srcVolumeNameAtIndex(int index) const { return srcAtIndex(index).volumeName(); }
    QImage srcIconAtIndex(int index) const { return srcAtIndex(index).icon(); }

    // Where a local item's alias leads now. Resolving never asks the user anything, so an item on a volume that is
    // not mounted is not found.
    StoredText resolveSrcAliasAtIndex(int index) const
    {
        return hasSource(index) ? srcAtIndex(index).resolveAlias() : std::nullopt;
    }
    StoredText resolveSrcAlias() const { return src().resolveAlias(); }
    StoredText resolveDestAlias() const { return dest().resolveAlias(); }

    QString srcPwdAtIndex(int index) const { return srcAtIndex(index).password(cipher_); }
    StoredText srcPathAtIndex(int index) const;
    StoredText srcCompletePathAtIndex(int index) const;
    StoredText srcFullPathAtIndex(int index) const;
    std::optional<MountRequest> mountCommandForSrcAtIndex(int index) const
    {
        return srcAtIndex(index).mountRequest(cipher_);
    }

    /// The path of each source; empty for one that is not found.
    QStringList resolveSrcsAlias() const;

    /// A template keeps only the one source.
    void setSrc(const QVariantMap& entry, int index);
    void setSrcInfos(const QVariantMap& entry) { setSrc(entry, 0); }
    void setSrcUser(const QString& user, int index) { setInSource(index, "user", user); }
    void setSrcAsGuest(bool on, int index) { setInSource(index, "AsGuest", decimal(on)); }
    Result<> setSrcPwd(const QString& password, int index);
    void removeSrcAtIndex(int index);

    // The destination.

    QVariant destInfos() const { return value("Destination"); }
    VolumeEntry dest() const { return VolumeEntry(destInfos()); }
    bool destIsLocal() const { return dest().isLocal(); }
    bool destMountAsGuest() const { return dest().mountAsGuest(); }
    StoredText destMountID() const { return dest().mountID(); }
    StoredText destConnectionPath() const { return dest().connectionPath(); }
    StoredText destProtocol() const { return dest().protocol(); }
    StoredText destUser() const { return dest().user(); }
    StoredText destDMGName() const { return dest().dmgName(); }
    StoredText destVolumeName() const { return dest().volumeName(); }
    QImage destIcon() const { return dest().icon(); }
    QString destPwd() const { return dest().password(cipher_); }
    StoredText destPath() const;
    StoredText destCompletePath() const;
    StoredText destFullPath() const { return dest().fullPath(); }
    std::optional<MountRequest> mountCommandForDest() const { return dest().mountRequest(cipher_); }

    void setDestInfos(const QVariantMap& entry) { set("Destination", entry); }
    void setDestUser(const QString& user) { setInside("Destination", "user", user); }
    void setDestAsGuest(bool on) { setInside("Destination", "AsGuest", decimal(on)); }
    void setDestDMGName(const QString& name) { setInside("Destination", "DMGName", name); }
    Result<> setDestPwd(const QString& password);

    // Rights (SLScriptDetailsRights.cpp). The backup daemon keeps them for the console user: a setter only asks it.

    bool runAsRoot() const;
    void setRunAsRoot(bool on) const;
    bool doNotAskForPassword() const;
    void setDoNotAskForPassword(bool on) const;
    static void enablePermissionsOnVolume(const QString& path);

private:
    static ScriptRecord record(const QVariantMap& values = {}) { return std::make_shared<QVariantMap>(values); }

    void load(const QString& home);
    ScriptRecord templateFrom(const QVariant& stored);
    ScriptRecord storedRecord(const QVariant& stored);
    QVariant storedForm(const ScriptRecord& script) const;
    void useTemplate(const ScriptRecord& script, const QString& type, const QString& name);
    bool isListed(int index) const { return index >= 0 && index < scriptTotal(); }
    bool hasSource(int index) const { return index >= 0 && index < srcsCount(); }

    QVariant value(const QString& key, const QVariant& absent = {}) const { return scriptDetails->value(key, absent); }
    void set(const QString& key, const QVariant& content);
    void setInside(const QString& dictionary, const QString& key, const QVariant& content);
    void setInSource(int index, const QString& key, const QVariant& content);
    void storeSource(QVariantList sources, int index, const QVariantMap& entry);

    PasswordCipher cipher_;
    int scriptIndex_ = 0;
    std::vector<ScriptRecord> scripts_;
    QVariantMap exceptionsConfigurations;
    ScriptRecord scriptDetails = record();
    ScriptRecord backup_ = record();
    ScriptRecord synchro_ = record();
    ScriptRecord clone_ = record();
    ScriptRecord archive_ = record();
    QVariantList scriptSrcs;
    qint32 reminderDayPeriod_ = 0;
    qint8 reminderActivation_ = 0;
    qint32 lastExecutionDate_ = 0;
    qint8 brushedMetalWindow_ = 0;
    qint32 warnLogSizeLimit_ = 0;
    qint8 warnLogWhenBig_ = 0;
    bool prefsLoaded = false;
    QString home_; ///< Empty before a load, and for an unknown user.
    /// Records that the last load could not read, as they were stored. A save writes each back as it was while the
    /// model has left it empty.
    std::map<ScriptRecord, QVariant> unreadableRecords_;
    QStringList unreadableLists_; ///< Likewise the keys of the script list and of the saved exceptions.
    qint32 lastSelectedItem_ = 0;
};

} // namespace fenlock
