#include "protection/antivandal/hosts/HostText.h"

#include "model/address/TFIPAddressWithMask.h"

#include <QStringList>

namespace fenlock {
namespace {

constexpr qsizetype maxCommentLength = 255;

} // namespace

QString hostListText(const std::vector<HostLine>& hosts)
{
    QString text;
    for (const HostLine& host : hosts) {
        text += TFIPAddressWithMask(host.address, host.mask).stringValue();
        if (!host.comment.isEmpty())
            text += '\t' + host.comment;
        if (hosts.size() > 1)
            text += '\n';
    }
    return text;
}

// Whichever of the two line ends cuts the text into more lines is the one it uses; the other is trimmed away.
std::vector<HostLine> readHostListText(const QString& text)
{
    const QStringList byReturns = text.split('\r');
    const QStringList byFeeds = text.split('\n');
    const QStringList& lines = byFeeds.size() > byReturns.size() ? byFeeds : byReturns;

    std::vector<HostLine> hosts;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        const QString address = fields.front().trimmed();
        if (!TFIPAddressWithMask::checkIPWithMaskString(address))
            continue;
        const TFIPAddressWithMask host(address);
        const QString comment = fields.size() > 1 && fields[1].size() <= maxCommentLength ? fields[1] : QString();
        hosts.push_back({host.address(), host.mask(), comment});
    }
    return hosts;
}

} // namespace fenlock
