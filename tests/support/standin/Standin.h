#pragma once

#include "model/daemon/DaemonClient.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace fenlock::test {

/// The real fenlock-standin, running in the test's sandbox for as long as this object lives.
///
/// It goes by the system's clock, not the test's: a rule or host whose date has passed (an end date of 0 too) is gone
/// within a second.
class Standin {
public:
    enum class Content { FirstStart, Demo };

    explicit Standin(Content content = Content::FirstStart);

    /// Fails the test when the process has crashed or does not end cleanly.
    ~Standin();

    /// Returns once the stand-in is ready and its "SETTINGSIMPORTED" has been delivered, so that observers which are
    /// added afterwards do not hear it.
    void start();

    /// SIGKILL. Requests that it has not yet handled are lost: call `sync` first to keep them.
    void kill();

    /// Lets it handle what was sent, kills it and starts it again.
    void restart();

    /// SIGSTOP and SIGCONT. While it is stopped its ports take requests, but nothing answers.
    void stop();
    void resume();

    /// Waits until it has handled every request to the firewall daemon that was sent so far, and the notifications
    /// that it posted for them have been delivered.
    void sync();

    qint64 processId() const { return process_.processId(); }

    /// What it has reported so far.
    QString errorOutput() const;

    /// Talks to it as another front end would.
    const DaemonClient& client() const { return client_; }

    /// What it holds: `standin.get(&DaemonClient::FLMPGetFirewall).rules`.
    template <class Record>
    Record get(PortStatus (DaemonClient::*request)(Record&) const) const
    {
        Record record{};
        EXPECT_EQ((client_.*request)(record), PortStatus::Success);
        return record;
    }

private:
    QString errorFile_;
    QProcess process_;
    DaemonClient client_;
    bool expectedToRun_ = false;
};

} // namespace fenlock::test
