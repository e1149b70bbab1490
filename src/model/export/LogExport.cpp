/*
 * Runs one export from log records to the finished bytes. The plug-in gets a start call with the
 * time span, one call for each record that is kept, then a stop call, and its output is read back
 * at the end. A record travels as a plain C struct with an array of UTF-8 strings, made from the
 * converter's and the resolver's answers. When a kind has no text, the plug-in decides whether to
 * keep the record, skip it or end the export.
 */
#include "model/export/LogExport.h"

#include "model/address/TFIPAddress.h"
#include "model/address/TFIPAddressWithMask.h"
#include "model/log/FLDNRThreadPool.h"
#include "platform/Clock.h"
#include "platform/FileDescriptor.h"
#include "platform/SystemLog.h"

#include <QFile>

#include <limits>
#include <sys/mman.h>

namespace fenlock {
namespace {

constexpr qint32 interfaceVersion = 1;
constexpr qint32 noOptions = 0;

using Values = std::array<std::optional<QString>, FLExportValueCount>;

Values valuesOf(const FLLogRecord& record, const std::optional<QString>& kindText, FLDNRThreadPool* resolver)
{
    const auto nameOf = [&](quint32 address) {
        return resolver && address != 0 ? resolver->addRecordWithIP(address) : std::nullopt;
    };
    const bool packet = record.hasPacket();

    Values values;
    values[FLExportKindText] = kindText;
    values[FLExportAddress] = TFIPAddressWithMask(record.address, record.mask).stringValue();
    values[FLExportHostName] = record.mask == 0 ? nameOf(record.address) : std::nullopt;
    // A record without a packet repeats its own address and name as the source, so the source
    // places are filled for both sorts of record.
    values[FLExportSourceAddress] = packet ? TFIPAddress(record.sourceAddress).stringValue() : values[FLExportAddress];
    values[FLExportSourceHostName] = packet ? nameOf(record.sourceAddress) : values[FLExportHostName];
    values[FLExportDestinationAddress] = TFIPAddress(record.destinationAddress).stringValue();
    values[FLExportDestinationHostName] = nameOf(record.destinationAddress);
    return values;
}

FLExportRecord plainRecord(const FLLogRecord& record)
{
    FLExportRecord plain{.kind = quint16(record.kind),
                         .date = quint32(record.date),
                         .tieBreak = record.tieBreak,
                         .daemonValue = record.daemonValue,
                         .address = record.address,
                         .mask = record.mask,
                         .id = record.id,
                         .packetPresent = record.packetPresent,
                         .protocol = quint16(record.protocol),
                         .service = record.service,
                         .sourcePort = record.sourcePort,
                         .destinationPort = record.destinationPort,
                         .sourceAddress = record.sourceAddress,
                         .destinationAddress = record.destinationAddress,
                         .tcpFlags = record.tcpFlags,
                         .unit = record.unit,
                         .frontEndMark = record.frontEndMark};
    // The copy does not check the target's size, so the source arrays must not be longer than 10
    // and 64 bytes.
    std::ranges::copy(record.interface.bytes, plain.interface);
    std::ranges::copy(record.text.bytes, plain.text);
    return plain;
}

void start(const FLExportPlugIn& plugIn, int file, std::span<const FLLogRecord* const> records, bool withHostNames)
{
    // Starting from the opposite extremes lets the first record set both, and the records need not
    // be sorted by date.
    quint32 earliest = std::numeric_limits<quint32>::max();
    quint32 latest = 0;
    for (const FLLogRecord* record : records) {
        earliest = std::min(earliest, quint32(record->date));
        latest = std::max(latest, quint32(record->date));
    }
    // Times are moved to the 2001 epoch: a date of 978307260 is passed as 60. The encoded path is
    // a temporary that ends with this call, so a plug-in that needs it later must copy it.
    plugIn.start(file, QFile::encodeName(plugIn.bundlePath), interfaceVersion, noOptions, withHostNames,
                 quint32(currentTime()) - FLExportEpoch, earliest - FLExportEpoch, latest - FLExportEpoch);
}

void add(const FLExportPlugIn& plugIn, int file, const FLLogRecord& record, const Values& values)
{
    // Owns the bytes that `strings` points to, so it must outlive the call to the plug-in. A
    // missing value stays a null pointer, while an empty one becomes a pointer to an empty C
    // string.
    std::array<QByteArray, FLExportValueCount> utf8;
    std::array<const char*, FLExportValueCount> strings{};
    for (size_t index = 0; index < values.size(); ++index) {
        if (values[index]) {
            utf8[index] = values[index]->toUtf8();
            strings[index] = utf8[index].constData();
        }
    }
    const FLExportRecord plain = plainRecord(record);
    plugIn.add(file, &plain, strings.data(), FLExportValueCount);
}

qint32 askAboutCorruptedRecord(const FLExportPlugIn& plugIn)
{
    const qint32 answer = plugIn.exceptionRaised(FLExportCorruptedRecord);
    if (answer == FLExportKeepRecord)
        systemLog("One record of the log was corrupted. This record has been exported.");
    else if (answer == FLExportSkipRecord)
        systemLog("One record of the log was corrupted. This record has not been exported.");
    else if (answer == FLExportAbort)
        systemLog("One record of the log was corrupted. The periodic export was aborted.");
    // An answer other than the three is not logged, and the caller, which tests only for abort and
    // skip, exports the record.
    return answer;
}

} // namespace

Result<QByteArray> exportLogRecords(const FLExportPlugIn& plugIn, std::span<const FLLogRecord* const> records,
                                    const FLLogConverter& converter, FLDNRThreadPool* resolver)
{
    if (!plugIn.isUsable())
        return Error{"The export plug-in " + plugIn.bundlePath + " cannot be used"};
    const FileDescriptor file(memfd_create("export", MFD_CLOEXEC));
    if (!file)
        return systemError("Cannot open a file for the export");

    start(plugIn, file.get(), records, resolver != nullptr);
    for (const FLLogRecord* record : records) {
        const std::optional<QString> kindText = converter.kindToString(*record, plugIn.textFormat, plugIn.wording);
        const qint32 decision = kindText ? qint32(FLExportKeepRecord) : askAboutCorruptedRecord(plugIn);
        if (decision == FLExportAbort)
            break;
        if (decision != FLExportSkipRecord)
            add(plugIn, file.get(), *record, valuesOf(*record, kindText, resolver));
    }
    // Also reached after an abort, so that the plug-in can finish its file; the records written
    // until then are returned like a complete export.
    plugIn.stop(file.get());

    QFile written;
    // The plug-in's writes moved the offset that belongs to this descriptor, hence the seek to the
    // start. QFile does not close a descriptor it was given, so `file` stays the owner.
    if (!written.open(file.get(), QIODevice::ReadOnly) || !written.seek(0))
        return Error{written.errorString()};
    return written.readAll();
}

} // namespace fenlock
