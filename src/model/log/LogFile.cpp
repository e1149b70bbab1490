/*
 * Locates the firewall log and converts it between bytes and records, using a 24-byte header with
 * the count at byte 12.
 */
#include "model/log/LogFile.h"

#include "model/log/RecordFile.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

namespace fenlock {
namespace {

using File = RecordFile<FLLogRecord, 12, 24>;

} // namespace

QString logLocation(const UserDefaults& defaults)
{
    return systemPath(defaults.value("Log location", logFilePath).toString());
}

std::vector<FLLogRecord> parseLogFile(QByteArrayView bytes)
{
    // The limit holds for reading alone: serializing writes every record it is given.
    return File::parse(bytes, maxLogRecords);
}

QByteArray serializeLogFile(const std::vector<FLLogRecord>& records)
{
    return File::serialize(records);
}

} // namespace fenlock
