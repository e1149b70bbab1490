#pragma once

#include "model/records/Wire.h"

namespace fenlock {

/// The shape of the daemon's two logs: a header that holds a 32-bit count, then records of one size.
template <class Record, qsizetype CountOffset, qsizetype HeaderSize>
struct RecordFile {
    /// The file may be cut short or lie about its count: only whole records are taken, at most the count and `limit`.
    static std::vector<Record> parse(QByteArrayView bytes, size_t limit = SIZE_MAX)
    {
        if (bytes.size() < HeaderSize)
            return {};
        const size_t count = qFromBigEndian<quint32>(bytes.data() + CountOffset);
        const auto present = size_t((bytes.size() - HeaderSize) / GetSize(Record(), WireForm::Stored));
        std::vector<Record> records(std::min({count, present, limit}));
        WireReader(bytes.sliced(HeaderSize), WireForm::Stored)(records);
        return records;
    }

    static QByteArray serialize(const std::vector<Record>& records)
    {
        QByteArray header(HeaderSize, '\0');
        qToBigEndian(quint32(records.size()), header.data() + CountOffset);
        return header + Serialize(records, WireForm::Stored);
    }
};

} // namespace fenlock
