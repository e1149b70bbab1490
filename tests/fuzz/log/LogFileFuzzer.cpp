/*
 * Parses the input as both kinds of log file, then formats, sorts and rewrites the records of the
 * second kind.
 */
#include "model/log/FLLogConverter.h"
#include "model/log/IPLogFile.h"
#include "model/log/LogFile.h"
#include "model/log/LogOrder.h"

using namespace fenlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Loaded on the first input and kept for all later ones.
    static const FLLogConverter converter = [] {
        FLLogConverter loaded;
        loaded.initAll();
        return loaded;
    }();

    const QByteArrayView file(data, qsizetype(size));
    parseIPLogFile(file);

    const std::vector<FLLogRecord> records = parseLogFile(file);
    // Points into `records`, which must not change while this is in use.
    std::vector<const FLLogRecord*> sorted;
    for (const FLLogRecord& record : records) {
        converter.kindToString(record, LogTextFormat::Html);
        sorted.push_back(&record);
    }

    // The remainder keeps the column valid for any size of input.
    const auto column = LogColumn(size % FLLogColumnIdentifiers.size());
    FLLogRecordQuickSort(sorted, Qt::AscendingOrder, column);
    const auto before = [&](auto* first, auto* second) {
        return std::is_lt(FLLogRecordCompare(*first, *second, column));
    };
    if (!std::ranges::is_sorted(sorted, before) || parseLogFile(serializeLogFile(records)) != records)
        std::abort();
    return 0;
}
