/*
 * Lists the TCP connections over a netlink diagnostic socket and records the bytes that each has
 * carried. One socket serves both address families in turn: a dump is requested, its datagrams are
 * read up to the closing message, and only then is the next family asked for. A connection's
 * message is cut into its header, a fixed structure and a chain of attributes, with each length
 * checked before it is used to step on. An error in either family discards the whole result.
 */
#include "standin/traffic/SocketCounters.h"

#include "platform/FileDescriptor.h"

#include <QByteArrayView>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <sys/socket.h>

namespace fenlock::standin {
namespace {

constexpr char failure[] = "Cannot list the TCP connections";

// One bit for each of the kernel's TCP states. Those that never carry data are left out.
constexpr quint32 synReceived = 1 << 3;
constexpr quint32 timeWait = 1 << 6;
constexpr quint32 closed = 1 << 7;
constexpr quint32 listening = 1 << 10;
// Bit n stands for TCP state n. The four left out add up to 0x4C8, so the mask is 0xB37.
constexpr quint32 connectedStates = 0xFFF & ~(synReceived | timeWait | closed | listening);

constexpr int ipProtocolTcp = 6;

/// The structure that `bytes` begins with. Members that an older kernel does not send stay zero.
template <class T>
T leading(QByteArrayView bytes)
{
    T value{};
    std::memcpy(&value, bytes.data(), qMin(sizeof value, size_t(bytes.size())));
    return value;
}

/// What follows an item of `length` bytes and its padding.
QByteArrayView after(QByteArrayView bytes, size_t length)
{
    // Items are padded to multiples of four, so a length of 5 skips 8 bytes. The last item may
    // lack its padding, hence the limit.
    return bytes.sliced(qMin(qsizetype(NLMSG_ALIGN(length)), bytes.size()));
}

void addConnection(QByteArrayView message, SocketCounters& counters)
{
    const auto id = leading<inet_diag_msg>(message).id;
    for (QByteArrayView rest = after(message, sizeof(inet_diag_msg)); !rest.empty();) {
        const auto attribute = leading<nlattr>(rest);
        // A length below the header's own size, such as zero, could keep the loop from advancing.
        if (attribute.nla_len < sizeof attribute || attribute.nla_len > rest.size())
            return;
        if (attribute.nla_type == INET_DIAG_INFO) {
            const auto info = leading<tcp_info>(after(rest.first(attribute.nla_len), sizeof attribute));
            // The two 32-bit halves of the cookie become one key, the second being the upper half.
            counters[quint64(id.idiag_cookie[1]) << 32 | id.idiag_cookie[0]] = {
                .localPort = qFromBigEndian(id.idiag_sport),
                .remotePort = qFromBigEndian(id.idiag_dport),
                .bytes = {info.tcpi_bytes_received, info.tcpi_bytes_acked}};
        }
        rest = after(rest, attribute.nla_len);
    }
}

Result<> addFamily(int netlink, quint8 family, SocketCounters& counters)
{
    // The extension bit is the attribute's number less one; it asks the kernel to add the tcp_info
    // that the byte counts come from.
    const struct {
        nlmsghdr header;
        inet_diag_req_v2 query;
    } request{
        {.nlmsg_len = sizeof request, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP},
        {.sdiag_family = family,
         .sdiag_protocol = ipProtocolTcp,
         .idiag_ext = 1 << (INET_DIAG_INFO - 1),
         .idiag_states = connectedStates}};
    if (send(netlink, &request, sizeof request, 0) < 0)
        return systemError(failure);

    std::array<char, 32768> buffer;
    while (true) {
        const ssize_t size = TEMP_FAILURE_RETRY(recv(netlink, buffer.data(), buffer.size(), 0));
        if (size <= 0)
            return systemError(failure);
        for (QByteArrayView rest(buffer.data(), size); !rest.empty();) {
            const auto header = leading<nlmsghdr>(rest);
            if (header.nlmsg_len < sizeof header || header.nlmsg_len > rest.size())
                return Error{failure};
            const QByteArrayView body = after(rest.first(header.nlmsg_len), sizeof header);
            // Both messages begin with a status that is zero or a negated errno, and either ends
            // the dump.
            if (header.nlmsg_type == NLMSG_DONE || header.nlmsg_type == NLMSG_ERROR) {
                errno = -leading<int>(body);
                return errno == 0 ? Result<>() : systemError(failure);
            }
            addConnection(body, counters);
            rest = after(rest, header.nlmsg_len);
        }
    }
}

} // namespace

Result<SocketCounters> readSocketCounters()
{
    const FileDescriptor netlink(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (!netlink)
        return systemError(failure);

    SocketCounters counters;
    for (const quint8 family : {AF_INET, AF_INET6}) {
        if (const Result<> added = addFamily(netlink.get(), family, counters); !added)
            return added.error();
    }
    return counters;
}

} // namespace fenlock::standin
