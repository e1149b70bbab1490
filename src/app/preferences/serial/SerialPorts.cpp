#include "app/preferences/serial/SerialPorts.h"

#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fenlock {
namespace {

constexpr int tries = 3;
constexpr qsizetype answerRoom = 254;
/// How long the modem has to take a command, and to go on with its answer.
constexpr int timeoutMilliseconds = 1000;

/// Whether `fd` is ready for `events` before the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd watched{fd, events, 0};
    int ready;
    do {
        ready = poll(&watched, 1, int(deadline.remainingTime()));
    } while (ready == -1 && errno == EINTR && !deadline.hasExpired());
    return ready == 1 && (watched.revents & events);
}

/// Whether a write or read on the non-blocking port that failed can be made again.
bool mayTryAgain()
{
    return errno == EAGAIN || errno == EINTR;
}

/// A line that is not the answer: nothing, or what the modem repeats of the command.
bool isPassedOver(QByteArrayView line, const QByteArray& command)
{
    const QByteArrayView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed == QByteArrayView(command).trimmed();
}

bool isOK(QByteArrayView answer)
{
    return answer.trimmed().startsWith("OK");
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
    // The port stays non-blocking, and each write and read waits a second at the most: a port without a modem may
    // never take what is written, held back by flow control, nor answer.
    termios options{};
    const bool configured = tcgetattr(fd, &originalTTYAttrs_) != -1 && (options = originalTTYAttrs_, true);
    if (configured) {
        options.c_oflag &= ~tcflag_t(OPOST);
        options.c_cflag |= CLOCAL | CREAD;
        options.c_lflag &= ~tcflag_t(ECHO | ECHOE | ICANON | ISIG);
        options.c_cc[VMIN] = 0;
        options.c_cc[VTIME] = 0;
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
    // What a modem did not take is dropped: closing would wait for it to be sent, half a minute on a serial port.
    tcflush(fd_, TCIOFLUSH);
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
    QDeadlineTimer deadline(timeoutMilliseconds);
    for (qsizetype sent = 0; sent < command.size();) {
        if (!waitFor(fd_, POLLOUT, deadline))
            return false;
        const ssize_t written = ::write(fd_, command.constData() + sent, size_t(command.size() - sent));
        if (written == -1 && !mayTryAgain())
            return false;
        sent += std::max<ssize_t>(written, 0);
    }

    QByteArray answer;
    qsizetype lineStart = 0;
    deadline.setRemainingTime(timeoutMilliseconds);
    while (answer.size() < answerRoom) {
        char buffer[answerRoom];
        if (!waitFor(fd_, POLLIN, deadline))
            break; // An error, or a second without a word.
        const ssize_t received = ::read(fd_, buffer, size_t(answerRoom - answer.size()));
        if (received == -1 && mayTryAgain())
            continue;
        if (received <= 0)
            break;
        deadline.setRemainingTime(timeoutMilliseconds);
        answer.append(buffer, received);
        for (qsizetype end; (end = endOfLine(answer, lineStart)) != -1; lineStart = end + 1) {
            const QByteArrayView line = QByteArrayView(answer).sliced(lineStart, end - lineStart);
            if (!isPassedOver(line, command))
                return isOK(line);
        }
    }
    // The answer ended without a line end: what came of it decides.
    return isOK(QByteArrayView(answer).sliced(lineStart));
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
