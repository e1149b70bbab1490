#include "protection/cookies/formats/OperaFile.h"

#include "protection/cookies/formats/BigEndian.h"
#include "protection/cookies/formats/StoredText.h"

namespace fenlock {
namespace {

constexpr quint32 fileFormatVersion = 0x1000;
constexpr quint32 applicationVersion = 0x2000;

class OperaFileWriter {
public:
    explicit OperaFileWriter(OperaFileLengths lengths) : lengths_(lengths) {}

    Result<QByteArray> write(const std::list<FLOperaDomainNode>& domains)
    {
        appendNumber(file_, fileFormatVersion);
        appendNumber(file_, applicationVersion);
        appendNumber(file_, lengths_.tag, 2);
        appendNumber(file_, lengths_.payload, 2);
        for (const FLOperaDomainNode& domain : domains)
            WriteOperaDomainTree(domain);
        if (overflowed_)
            return Error{"A cookie is too long for this file"};
        return file_;
    }

private:
    void WriteTag(QByteArray& out, OperaTag tag) const { appendNumber(out, quint32(tag), lengths_.tag); }

    /// A field, or a record.
    void writeTagged(QByteArray& out, OperaTag tag, const QByteArray& data)
    {
        if (quint64(data.size()) >> 8 * lengths_.payload != 0)
            overflowed_ = true;
        WriteTag(out, tag);
        appendNumber(out, quint32(data.size()), lengths_.payload);
        out += data;
    }

    void writeNumber(QByteArray& record, OperaTag tag, std::unsigned_integral auto number)
    {
        QByteArray data;
        appendNumber(data, number, sizeof number);
        writeTagged(record, tag, data);
    }

    void writeFilter(QByteArray& record, OperaTag tag, quint8 filter)
    {
        if (filter != 0)
            writeNumber(record, tag, filter);
    }

    void WriteOperaDomainTree(const FLOperaDomainNode& node)
    {
        QByteArray record;
        writeTagged(record, OperaTag::Label, node.name.toLatin1());
        writeFilter(record, OperaTag::Filter1, node.filters.filter1);
        writeFilter(record, OperaTag::Filter2, node.filters.filter2);
        writeFilter(record, OperaTag::Filter3, node.filters.filter3);
        writeTagged(file_, OperaTag::Domain, record);

        WriteOperaPathComponentTree(node.pathTree);
        for (const FLOperaDomainNode& child : node.children)
            WriteOperaDomainTree(child);
        WriteTag(file_, OperaTag::EndOfDomain);
    }

    void WriteOperaPathComponentTree(const FLOperaPathComponentNode& node)
    {
        WriteOperaCookies(node.cookies);
        for (const FLOperaPathComponentNode& child : node.children) {
            QByteArray record;
            writeTagged(record, OperaTag::PathName, child.name.toLatin1());
            writeTagged(file_, OperaTag::Path, record);
            WriteOperaPathComponentTree(child);
        }
        WriteTag(file_, OperaTag::EndOfPath);
    }

    void WriteOperaCookies(const FLOperaCookiesList& cookies)
    {
        for (const Cookie& cookie : cookies) {
            QByteArray record;
            writeTagged(record, OperaTag::Name, toLatin1(cookie.name));
            writeTagged(record, OperaTag::Value, toLatin1(cookie.value));
            writeNumber(record, OperaTag::Expires, cookie.expires.value_or(0));
            writeNumber(record, OperaTag::LastUsed, cookie.lastUsed);
            if (cookie.comment)
                writeTagged(record, OperaTag::Comment, cookie.comment->toLatin1());
            if (cookie.urlComment)
                writeTagged(record, OperaTag::CommentUrl, cookie.urlComment->toLatin1());
            writeTagged(file_, OperaTag::Cookie, record + cookie.browserOptions);
        }
    }

    OperaFileLengths lengths_;
    QByteArray file_;
    bool overflowed_ = false;
};

} // namespace

Result<QByteArray> serializeOperaFile(const OperaFile& file)
{
    return OperaFileWriter(file.lengths).write(file.domains);
}

} // namespace fenlock
