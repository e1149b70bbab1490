#pragma once

// The modems of this computer: the serial devices that the kernel lists, spoken to in Hayes commands.

#include <QByteArray>
#include <QString>

#include <termios.h>
#include <vector>

namespace fenlock {

struct SerialPort {
    /// As the user knows it, such as "ttyS0".
    QString name;
    /// The device to open; empty for one that has none.
    QString path;

    bool operator==(const SerialPort&) const = default;
};

/// Sets register S0 (the rings before the modem answers) to 0: it never answers a call by itself.
inline constexpr char secureCommand[] = "ATS0=0\r";
/// Sets it to 3: it answers on the third ring.
inline constexpr char resetCommand[] = "ATS0=3\r";

/// The serial devices below a sysfs folder of ttys that stand for hardware, sorted by name.
std::vector<SerialPort> FindSerialPorts(const QString& ttyFolder = "/sys/class/tty");

/// An open port in raw mode, on which a write or a read waits a second at the most. It drops what the modem did not
/// take and gives the port its old attributes back when it closes.
class ModemConnection {
public:
    /// Check `isOpen` afterwards.
    explicit ModemConnection(const QString& path);
    ~ModemConnection();
    Q_DISABLE_COPY_MOVE(ModemConnection)

    bool isOpen() const { return fd_ != -1; }

    /// Sends the command until the modem answers it with "OK", three times at the most. Its echo of the command and
    /// empty lines before the answer are passed over. An answer ends with its line, a second of silence, an error or
    /// a full buffer.
    bool InitializeModem(const QByteArray& command);

private:
    bool tryCommand(const QByteArray& command);

    int fd_ = -1;
    termios originalTTYAttrs_{};
};

/// The whole exchange with one modem: 0 when it answered "OK", -1 when it did not, -2 for a port without a device,
/// -3 for one that cannot be opened.
int SendMessageToModem(const SerialPort& port, const QByteArray& command);

} // namespace fenlock
