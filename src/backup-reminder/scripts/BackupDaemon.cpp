/*
 * Turns each call into one message to a daemon's port. The public functions pack their arguments,
 * and send adds the backup daemon's code and the sender, which is either the application or the
 * engine. Delivery and its logging happen in deliver. Two functions go elsewhere: SLILaunchRWApp
 * to the update port, and SLGetHMXVersion to the shared port, where it reads a reply.
 */
#include "backup-reminder/scripts/BackupDaemon.h"

#include "model/daemon/BackupProtocol.h"
#include "model/daemon/UpdateProtocol.h"
#include "platform/SystemLog.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

constexpr std::chrono::seconds timeout{10};

constexpr quint32 application = fourCharacterCode("SLQ1");
constexpr quint32 engine = fourCharacterCode("SLQ2");
constexpr quint32 antivirus = fourCharacterCode("hmq6");

using enum BackupMessageId;

bool deliver(const char* name, const QString& port, const TMessagePortData& request)
{
    // A missing port means that no daemon is listening; that gives false without a log line, while
    // other failures are logged.
    const PortStatus status = sendEnvelope(port, request, timeout);
    if (status != PortStatus::Success && status != PortStatus::NoSuchPort)
        systemLog(formatText("%s:CFMessagePortSendRequest err: %ld", name, qint32(status)));
    return status == PortStatus::Success;
}

bool send(const char* name, quint32 sender, BackupMessageId request, const QByteArray& payload = {})
{
    // Callers pass __func__ as the name, so a logged error tells which request failed.
    return deliver(name, ports::backup, {sender, codes::backupDaemon, qint32(request), payload});
}

} // namespace

bool SLILaunchScript(quint32 first, quint32 second)
{
    return send(__func__, application, LaunchScript, pack(first, second));
}

bool SLISetNEDate(quint32 first, quint32 second, quint32 third)
{
    return send(__func__, application, SetNEDate, pack(first, second, third));
}

bool SLILaunchAsRoot(quint32 uid, qint32 scriptIndex, bool flag)
{
    // The flag is widened to 32 bits before it is packed, so the payload holds three numbers of
    // four bytes.
    return send(__func__, application, LaunchAsRoot, pack(uid, scriptIndex, quint32(flag)));
}

bool SLIRemoveScript(quint32 first, quint32 second)
{
    return send(__func__, application, RemoveScript, pack(first, second));
}

bool SLISetDaemonActivation(quint8 on)
{
    // Off is sent as an empty payload, not as a zero byte.
    return send(__func__, application, SetDaemonActivation, on != 0 ? pack(on) : QByteArray());
}

bool SLISetReminderDate(quint32 uid, quint32 date)
{
    return send(__func__, application, SetReminderDate, pack(uid, date));
}

bool SLIDoNotAskForPassword(quint32 uid, qint32 scriptIndex, bool flag)
{
    return send(__func__, application, DoNotAskForPassword, pack(uid, scriptIndex, quint32(flag)));
}

bool SLIChgPermissionsOnVolume(const QByteArray& path)
{
    // The terminating zero is added explicitly, so that it is part of the payload.
    return send(__func__, engine, ChgPermissionsOnVolume, path + '\0');
}

bool SLIEngineReady()
{
    return send(__func__, engine, EngineReady);
}

bool SLIScriptExecutionEnded()
{
    return send(__func__, engine, ScriptExecutionEnded);
}

bool SLIBlessSystem(const QByteArray& path)
{
    return send(__func__, engine, BlessSystem, path + '\0');
}

bool SLIBlessClassic(const QByteArray& path)
{
    return send(__func__, engine, BlessClassic, path + '\0');
}

bool SLILaunchScriptWithPermissions()
{
    return send(__func__, engine, LaunchScriptWithPermissions);
}

bool SLILaunchRWApp()
{
    return deliver(__func__, ports::update, {application, codes::updateDaemon, qint32(UpdateMessageId::StartCheck)});
}

quint32 SLGetHMXVersion()
{
    const QByteArray product = pack(antivirus);
    const PortReply reply =
        requestPayload(ports::shared, {application, codes::sharedDaemon, productVersionMessage, product}, timeout);
    // Padding keeps the four-byte read within the buffer when the reply is short or empty. No
    // bytes give 0, and the bytes 01 02 give 0x01020000.
    return qFromBigEndian<quint32>(reply.bytes.leftJustified(sizeof(quint32), '\0').constData());
}

} // namespace fenlock
