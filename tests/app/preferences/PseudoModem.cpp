/*
 * Plays the far end of a serial line on a pseudo-terminal. The constructor opens the terminal and
 * a wake-up pipe, then starts a thread that reads what the port under test writes, keeps it and
 * answers. The destructor writes to the pipe to end the thread's wait and joins it before closing
 * the descriptors. The received bytes are shared between threads, so both sides take the mutex.
 */
#include "PseudoModem.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fenlock::test {

PseudoModem::PseudoModem(QByteArray answer) : answer_(std::move(answer))
{
    int slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master_, &slave, name, &raw, nullptr) != 0 || pipe(wakeUp_) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    ::close(slave); // The port under test opens it by its name.
    path_ = QString::fromLocal8Bit(name);
    thread_ = std::thread([this] {
        QByteArray line;
        pollfd watched[2] = {{master_, POLLIN, 0}, {wakeUp_[0], POLLIN, 0}};
        while (poll(watched, 2, -1) > 0 && !(watched[1].revents & POLLIN)) {
            char buffer[256];
            const ssize_t count = ::read(master_, buffer, sizeof buffer);
            if (count <= 0) {
                usleep(10'000); // Nobody holds the port open yet.
                continue;
            }
            const std::lock_guard lock(mutex_);
            received_.append(buffer, count);
            line.append(buffer, count);
            // A command may arrive in several reads, so the line is collected until its carriage
            // return.
            if (line.endsWith('\r') && !answer_.isEmpty()) {
                (void)!::write(master_, answer_.constData(), size_t(answer_.size()));
                line.clear();
            }
        }
    });
}

PseudoModem::~PseudoModem()
{
    if (thread_.joinable()) {
        (void)!::write(wakeUp_[1], "", 1);
        thread_.join();
    }
    for (const int fd : {master_, wakeUp_[0], wakeUp_[1]}) {
        if (fd != -1)
            ::close(fd);
    }
}

QByteArray PseudoModem::received() const
{
    const std::lock_guard lock(mutex_);
    return received_;
}

} // namespace fenlock::test
