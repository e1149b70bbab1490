#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace fenlock {

enum class PortList { TCP, UDP, TCPUDP, ICMP };

/// The names of the well-known ports, or of the ICMP types.
class PortNames {
public:
    struct Entry {
        QString name;
        int number;
    };

    explicit PortNames(PortList list);

    /// By name, in either case.
    const std::vector<Entry>& entries() const { return entries_; }

    std::optional<QString> nameOf(int number) const;

private:
    std::vector<Entry> entries_;
    QHash<int, QString> names_;
};

} // namespace fenlock
