#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

namespace fenlock::test {

/// A modem on a pseudo-terminal. It answers each command that ends with a carriage return with `answer`, or keeps
/// silent when that is empty, and notes what it got.
class PseudoModem {
public:
    explicit PseudoModem(QByteArray answer);
    ~PseudoModem();

    /// The device to open.
    const QString& path() const { return path_; }
    /// What it was sent so far.
    QByteArray received() const;

private:
    int master_ = -1;
    int wakeUp_[2] = {-1, -1};
    QString path_;
    QByteArray answer_;
    QByteArray received_;
    mutable std::mutex mutex_;
    std::thread thread_;
};

} // namespace fenlock::test
