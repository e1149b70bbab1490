/*
 * Answers for three other daemons, from constants and one preferences file. Each entry function
 * chooses by message id, and Request::with() unpacks the payload before anything is carried out,
 * so one that does not parse changes nothing. Only the backup part keeps anything:
 * editBackupUser() reads and rewrites its property list for each change.
 */
#include "standin/OtherDaemons.h"

#include "model/daemon/BackupProtocol.h"
#include "model/daemon/UpdateProtocol.h"
#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Version.h"
#include "standin/content/KnownTrojans.h"

#include <QFile>
#include <QTimer>

namespace fenlock::standin {
namespace {

constexpr quint32 sharedDaemonVersion = 1;
constexpr quint32 productRuns = 1;

/// The list of scripts grows up to the index that a request names, so that must be a likely one.
constexpr quint32 maxScripts = 4096;

Answer answerProductInfo(quint32 product)
{
    // Other products get a default-constructed record: still a reply, not a refusal.
    const bool installed = product == codes::firewallDaemon || product == filterServicesProduct;
    return replyWith(installed ? ProductUpdateInfo{trojanListDateCode, productVersion()} : ProductUpdateInfo());
}

// Hands one user's dictionary to `edit` and writes the whole file back, with the other users'
// entries as they were. A missing file counts as an empty dictionary. One that cannot be read or
// holds something else is an error before anything is written, so it stays as it is.
Result<> editBackupUser(quint32 uid, const std::function<void(QVariantMap&)>& edit)
{
    const QString path = systemPath(backupPreferences::path);
    const Result<QVariant> stored = QFile::exists(path) ? readPropertyList(path) : QVariant(QVariantMap());
    if (!stored)
        return stored.error();
    if (stored->typeId() != QMetaType::QVariantMap)
        return Error{path + " holds no dictionary"};

    QVariantMap users = stored->toMap();
    // A user without an entry starts with an empty map. It is a copy, so it has to be put back
    // after the edit.
    QVariantMap user = users.value(QString::number(uid)).toMap();
    edit(user);
    users[QString::number(uid)] = user;
    return writePropertyList(path, users, {.createFolders = true});
}

Answer setScriptFlag(const Request& request, const QString& key)
{
    return request.with<quint32, quint32, quint32>([&](quint32 uid, quint32 index, quint32 flag) -> Answer {
        if (index >= maxScripts)
            return Error{"there is no such script"};
        return oneWay(editBackupUser(uid, [&](QVariantMap& user) {
            QVariantList scripts = user.value(backupPreferences::scripts).toList();
            // With one script stored and index 2, two empty maps are added, so that scripts[2]
            // exists.
            while (scripts.size() <= index)
                scripts.append(QVariantMap());
            QVariantMap script = scripts[index].toMap();
            // The flag is kept as a string, and any number but 0 counts as set.
            script[key] = flag ? "1" : "0";
            scripts[index] = script;
            user[backupPreferences::scripts] = scripts;
        }));
    });
}

} // namespace

Answer answerAsSharedDaemon(const Request& request)
{
    if (request.id != productStatusMessage && request.id != productVersionMessage)
        return unknownRequest();
    // The number in the payload must be there, but does not affect the answer.
    return request.with<quint32>(
        [&](quint32) { return replyWith(request.id == productStatusMessage ? productRuns : sharedDaemonVersion); });
}

Answer answerAsUpdateDaemon(const Request& request)
{
    switch (UpdateMessageId(request.id)) {
    case UpdateMessageId::StartCheck:
        // Without value types, with() accepts only an empty payload.
        return request.with([] {
            QTimer::singleShot(0, [] { postDistributedNotification(updateCheckDoneNotification); }); // After the reply.
            return replyWith();
        });
    case UpdateMessageId::GetProductInfo:
        return request.with<quint32>(answerProductInfo);
    }
    // The cast takes any number, so an id without a case of its own ends up here.
    return unknownRequest();
}

Answer answerAsBackupDaemon(const Request& request)
{
    switch (BackupMessageId(request.id)) {
    case BackupMessageId::LaunchAsRoot:
        return setScriptFlag(request, backupPreferences::runAsRoot);
    case BackupMessageId::DoNotAskForPassword:
        return setScriptFlag(request, backupPreferences::doNotAskForPassword);
    case BackupMessageId::SetReminderDate:
        return request.with<quint32, quint32>([](quint32 uid, quint32 date) {
            return oneWay(
                editBackupUser(uid, [&](QVariantMap& user) { user["ReminderDate"] = QString::number(date); }));
        });
    default:
        return Error{"the stand-in runs no backups"};
    }
}

} // namespace fenlock::standin
