/*
 * Reads and writes the address history as a 1812-byte header, with the big-endian count at byte 4,
 * followed by the records.
 */
#include "model/log/IPLogFile.h"

#include "model/log/RecordFile.h"

namespace fenlock {
namespace {

using File = RecordFile<FLIPLogRecord, 4, 1812>;

} // namespace

std::vector<FLIPLogRecord> parseIPLogFile(QByteArrayView bytes)
{
    return File::parse(bytes);
}

QByteArray serializeIPLogFile(const std::vector<FLIPLogRecord>& records)
{
    return File::serialize(records);
}

} // namespace fenlock
