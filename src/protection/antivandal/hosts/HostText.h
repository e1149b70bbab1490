#pragma once

// The text form of hosts, which copying, dragging and dropping use: one host to a line, its address with "*" for the
// octets that its mask frees, then a tab and its comment when it has one.

#include <QString>

#include <vector>

namespace fenlock {

struct HostLine {
    quint32 address = 0;
    quint32 mask = 0;
    QString comment;

    bool operator==(const HostLine&) const = default;
};

/// A single host has no line end; with several, every line ends with a line feed.
QString hostListText(const std::vector<HostLine>& hosts);

/// The hosts of a text in that form. Lines without an address are passed over; a comment of more than 255 characters
/// is dropped.
std::vector<HostLine> readHostListText(const QString& text);

} // namespace fenlock
