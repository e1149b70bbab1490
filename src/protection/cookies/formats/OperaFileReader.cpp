#include "protection/cookies/formats/OperaFile.h"

#include "protection/cookies/formats/BigEndian.h"

namespace fenlock {
namespace {

constexpr qsizetype versionsSize = 8;

class OperaFileReader {
public:
    explicit OperaFileReader(QByteArrayView bytes) : file_(bytes) {}

    Result<OperaFile> read()
    {
        file_.bytes(versionsSize);
        lengths_.tag = quint16(file_.number(2));
        lengths_.payload = quint16(file_.number(2));
        if (std::min(lengths_.tag, lengths_.payload) < 1 || std::max(lengths_.tag, lengths_.payload) > 4)
            return Error{"The header is not valid"};

        OperaFile file{.lengths = lengths_};
        while (accept(OperaTag::Domain))
            file.domains.push_back(ReadOperaDomainTree(1));
        accept(OperaTag::EndOfDomain); // The top level may be closed like any other.
        if (file_.failed() || !file_.atEnd())
            return Error{"A record is unknown, out of place or cut short"};
        return file;
    }

private:
    OperaTag ReadTag(ByteReader& reader) const { return OperaTag(reader.number(lengths_.tag)); }
    QByteArrayView readData(ByteReader& reader) const { return reader.counted(lengths_.payload); }
    QString readText(ByteReader& record) const { return QString::fromLatin1(readData(record)); }

    template <class Number>
    Number readNumber(ByteReader& record) const
    {
        if (record.number(lengths_.payload) != sizeof(Number))
            record.fail();
        return Number(record.number(sizeof(Number)));
    }

    /// Consumes the next tag if it is the one given.
    bool accept(OperaTag tag)
    {
        ByteReader ahead = file_;
        if (ReadTag(ahead) != tag)
            return false;
        file_ = ahead;
        return true;
    }

    void expect(OperaTag tag)
    {
        if (!accept(tag))
            file_.fail();
    }

    /// Calls `readField` with the record until it is used up.
    void readRecord(const auto& readField)
    {
        ByteReader record(readData(file_));
        while (!record.atEnd())
            readField(record);
        if (record.failed())
            file_.fail();
    }

    FLOperaDomainNode ReadOperaDomainTree(int depth)
    {
        if (depth > operaDepthLimit)
            file_.fail();
        FLOperaDomainNode node;
        readRecord([&](ByteReader& record) { readDomainField(record, node); });
        ReadOperaPathComponentTree(node.pathTree, 0);
        while (accept(OperaTag::Domain))
            node.children.push_back(ReadOperaDomainTree(depth + 1));
        expect(OperaTag::EndOfDomain);
        return node;
    }

    void readDomainField(ByteReader& record, FLOperaDomainNode& node) const
    {
        switch (ReadTag(record)) {
        case OperaTag::Label:
            node.name = readText(record);
            break;
        case OperaTag::Filter1:
            node.filters.filter1 = readNumber<quint8>(record);
            break;
        case OperaTag::Filter2:
            node.filters.filter2 = readNumber<quint8>(record);
            break;
        case OperaTag::Filter3:
            node.filters.filter3 = readNumber<quint8>(record);
            break;
        default:
            record.fail();
        }
    }

    void ReadOperaPathComponentTree(FLOperaPathComponentNode& node, int depth)
    {
        if (depth > operaDepthLimit)
            file_.fail();
        while (accept(OperaTag::Cookie))
            node.cookies.push_front(ReadOperaCookie());
        while (accept(OperaTag::Path)) {
            FLOperaPathComponentNode& child = node.children.emplace_back();
            readRecord([&](ByteReader& record) {
                if (ReadTag(record) != OperaTag::PathName)
                    record.fail();
                child.name = readText(record);
            });
            ReadOperaPathComponentTree(child, depth + 1);
        }
        expect(OperaTag::EndOfPath);
    }

    Cookie ReadOperaCookie()
    {
        Cookie cookie{.name = QString(), .value = QString(), .expires = 0};
        readRecord([&](ByteReader& record) { readCookieField(record, cookie); });
        return cookie;
    }

    void readCookieField(ByteReader& record, Cookie& cookie) const
    {
        const QByteArrayView remaining = record.rest();
        switch (ReadTag(record)) {
        case OperaTag::Name:
            cookie.name = readText(record);
            break;
        case OperaTag::Value:
            cookie.value = readText(record);
            break;
        case OperaTag::Expires:
            cookie.expires = readNumber<quint32>(record);
            break;
        case OperaTag::LastUsed:
            cookie.lastUsed = readNumber<quint32>(record);
            break;
        case OperaTag::Comment:
            cookie.comment = readText(record);
            break;
        case OperaTag::CommentUrl:
            cookie.urlComment = readText(record);
            break;
        default: // Flags have no length, so nothing after the first other tag can be told apart.
            cookie.browserOptions = remaining.toByteArray();
            record.bytes(record.rest().size());
        }
    }

    ByteReader file_;
    OperaFileLengths lengths_;
};

} // namespace

Result<OperaFile> parseOperaFile(QByteArrayView bytes)
{
    return OperaFileReader(bytes).read();
}

} // namespace fenlock
