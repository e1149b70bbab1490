/*
 * Keeps the event log and the history of this computer's addresses. Adding a record and updating
 * the history both read and parse the file, edit the records in memory and write the whole file
 * back; clearing just writes an empty list. Between calls only the last id given out stays in
 * memory.
 */
#include "standin/Logs.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFile>

namespace fenlock::standin {
namespace {

Result<QByteArray> readLog(const char* path)
{
    // A file that does not exist reads as an empty log, while one that cannot be read is an error,
    // so that a failed read never leads to overwriting it.
    return QFile::exists(systemPath(path)) ? readFile(systemPath(path)) : QByteArray();
}

Result<> writeLog(const char* path, const QByteArray& content)
{
    // A burst of records must not make every request after it wait for the disk.
    return writeFile(systemPath(path), content, {.createFolders = true, .durable = false});
}

bool describes(const FLIPLogRecord& entry, const FLNetworkInterfaceItem& item)
{
    // Entries no longer in use never match, so an address that comes back gets a new entry beside
    // its old one.
    return entry.isInUse() && entry.interface == item.name && entry.address == item.address &&
           entry.mask == item.netmask;
}

} // namespace

Result<> FirewallLog::take(FLLogRecord record)
{
    if (record.kind == LogKind::ClearLog)
        return write({});

    const Result<QByteArray> file = readLog(logFilePath);
    if (!file)
        return file.error();
    std::vector<FLLogRecord> records = parseLogFile(*file);

    record.date = qint32(currentTime());
    record.tieBreak = 0;
    // The file decides where the numbering goes on; lastId_ counts only while the log is empty.
    if (!records.empty()) {
        record.tieBreak = records.back().tieBreak + 1;
        lastId_ = records.back().id;
    }
    // If the last record has id 7, the first try is 8. The 16-bit counter goes from 65535 to 0, so
    // ids still in the log must be skipped.
    do
        record.id = ++lastId_;
    while (std::ranges::count(records, record.id, &FLLogRecord::id) > 0);

    if (records.size() == maxLogRecords)
        records.erase(records.begin());
    records.push_back(record);
    return write(records);
}

bool FirewallLog::exists()
{
    return QFile::exists(systemPath(logFilePath));
}

Result<> FirewallLog::write(const std::vector<FLLogRecord>& records)
{
    return writeLog(logFilePath, serializeLogFile(records));
}

Result<> updateIPHistory(const FLNetworkInterface& addresses)
{
    const Result<QByteArray> file = readLog(ipLogFilePath);
    if (!file)
        return file.error();
    std::vector<FLIPLogRecord> history = parseIPLogFile(*file);

    const auto now = qint32(currentTime());
    for (FLIPLogRecord& entry : history) {
        if (entry.isInUse() && std::ranges::none_of(addresses, [&](auto& item) { return describes(entry, item); }))
            entry.to = now;
    }
    for (const FLNetworkInterfaceItem& item : addresses) {
        if (std::ranges::none_of(history, [&](auto& entry) { return describes(entry, item); }))
            history.push_back({.from = now, .interface = item.name, .address = item.address, .mask = item.netmask});
    }

    const QByteArray updated = serializeIPLogFile(history);
    // An unchanged history is not written again.
    return updated == *file ? Result<>() : writeLog(ipLogFilePath, updated);
}

Result<> clearIPHistory()
{
    return writeLog(ipLogFilePath, serializeIPLogFile({}));
}

} // namespace fenlock::standin
