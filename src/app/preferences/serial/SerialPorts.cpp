#include "app/preferences/serial/SerialPorts.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace fenlock {
namespace {

constexpr int tries = 3;
constexpr qsizetype answerRoom = 254;
/// In tenths of a second.
constexpr cc_t readTimeout = 10;

/// A line that is not the answer: nothing, or what the modem repeats of the command.
bool isPassedOver(QByteArrayView line, const QByteArray& command)
{
    const QByteArrayView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed == QByteArrayView(command).trimmed();
}

qsizetype endOfLine(const QByteArray& answer, qsizetype from)
{
    for (qsizetype index = from; index < answer.size(); ++index) {
        if (answer[index] == '\n' || answer[index] == '\r')
            return index;
    }
    return -1;
}

} // namespace

std::vector<SerialPort> FindSerialPorts(const QString& ttyFolder)
{
    std::vector<SerialPort> ports;
    const QDir folder(ttyFolder);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // Virtual terminals have no device; the 8250 driver lists every port it could drive, with type 0 when no
        // chip answers there.
        if (!QFileInfo::exists(folder.filePath(name + "/device/driver")))
            continue;
        const Result<QByteArray> type = readFile(folder.filePath(name + "/type"));
        if (type && type->trimmed() == "0")
            continue;
        ports.push_back({name, "/dev/" + name});
    }
    return ports;
}

ModemConnection::ModemConnection(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd == -1)
        return;
    termios options{};
    const bool configured =
        fcntl(fd, F_SETFL, 0) != -1 && tcgetattr(fd, &originalTTYAttrs_) != -1 && (options = originalTTYAttrs_, true);
    if (configured) {
        options.c_oflag &= ~tcflag_t(OPOST);
        options.c_cflag |= CLOCAL | CREAD;
        options.c_lflag &= ~tcflag_t(ECHO | ECHOE | ICANON | ISIG);
        options.c_cc[VMIN] = 0;
        options.c_cc[VTIME] = readTimeout;
    }
    if (!configured || tcsetattr(fd, TCSANOW, &options) == -1) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

ModemConnection::~ModemConnection()
{
    if (fd_ == -1)
        return;
    tcsetattr(fd_, TCSANOW, &originalTTYAttrs_);
    ::close(fd_);
}

bool ModemConnection::InitializeModem(const QByteArray& command)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (tryCommand(command))
            return true;
    }
    return false;
}

bool ModemConnection::tryCommand(const QByteArray& command)
{
    if (::write(fd_, command.constData(), size_t(command.size())) != command.size())
        return false;

    QByteArray answer;
    qsizetype lineStart = 0;
    while (answer.size() < answerRoom) {
        char buffer[answerRoom];
        const ssize_t received = ::read(fd_, buffer, size_t(answerRoom - answer.size()));
        if (received <= 0)
            return false; // An error, or a second without a word.
        answer.append(buffer, received);
        for (qsizetype end; (end = endOfLine(answer, lineStart)) != -1; lineStart = end + 1) {
            const QByteArrayView line = QByteArrayView(answer).sliced(lineStart, end - lineStart);
            if (!isPassedOver(line, command))
                return line.trimmed().startsWith("OK");
        }
    }
    return false;
}

int SendMessageToModem(const SerialPort& port, const QByteArray& command)
{
    if (port.path.isEmpty())
        return -2;
    ModemConnection connection(port.path);
    if (!connection.isOpen())
        return -3;
    return connection.InitializeModem(command) ? 0 : -1;
}

} // namespace fenlock
