/*
 * Subscribes a netlink socket to IPv4 address changes and turns the events waiting at each wake-up
 * into one signal. The notifier calls `readEvents`, which drains the socket. A failure in setting
 * up or in reading ends the monitoring for good.
 */
#include "platform/AddressMonitor.h"

#include "platform/SystemLog.h"

#include <cerrno>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

namespace fenlock {

AddressMonitor::AddressMonitor(QObject* parent)
    : QObject(parent), socket_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE))
{
    const sockaddr_nl subscription{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_IPV4_IFADDR};
    if (!socket_ || bind(socket_.get(), reinterpret_cast<const sockaddr*>(&subscription), sizeof subscription) != 0) {
        systemLog("The Kernel Event socket is not connected. "
                  "The Daemon will not be aware of Network configuration modifications.");
        socket_ = FileDescriptor();
        return;
    }
    connect(&notifier_, &QSocketNotifier::activated, this, &AddressMonitor::readEvents);
    notifier_.setSocket(socket_.get());
    notifier_.setEnabled(true);
}

void AddressMonitor::readEvents()
{
    // The subscription brings address events only, so what they say need not be read. ENOBUFS: some were lost.
    bool changed = false;
    char ignored = 0;
    // One byte is enough, as the kernel cuts each datagram to the buffer and drops the rest.
    // Reading goes on until EAGAIN says that nothing is left.
    while (TEMP_FAILURE_RETRY(recv(socket_.get(), &ignored, sizeof ignored, 0)) >= 0 || errno == ENOBUFS)
        changed = true;

    if (errno != EAGAIN) {
        systemLog("Communication error via the Kernel Event Socket.");
        // Disabled before the socket is given up, so that the notifier does not go on watching its
        // old number.
        notifier_.setEnabled(false);
        socket_ = FileDescriptor();
    }
    if (changed)
        emit addressesChanged();
}

} // namespace fenlock
