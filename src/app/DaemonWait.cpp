/*
 * Polls for the daemon's port on a timer behind a window, and separately checks that the daemon
 * answers. The wait ends the same way whether the port appeared or the attempts ran out, so the
 * caller runs confirmDaemonRuns afterwards to tell the two apart.
 */
#include "app/DaemonWait.h"

#include "kit/prompts/Alert.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace fenlock {
namespace {

constexpr int maxAttempts = 301;

const char* missingDaemonMessage()
{
    // Checked first, so a missing shared daemon is the one reported even when the bundle is
    // missing too.
    if (!QFileInfo::exists(systemPath(daemonFiles::sharedDaemon)))
        return "Main Daemon not installed";
    return QFileInfo::exists(systemPath(daemonFiles::bundle)) ? "Daemon not running" : "Daemon not installed";
}

} // namespace

DaemonWait::DaemonWait(std::chrono::milliseconds interval)
{
    connect(&IBpantherWindow_, &QDialog::rejected, this, &DaemonWait::quitRequested);
    IBpantherWindow_.show();
    timer_.callOnTimeout(this, &DaemonWait::checkDaemonStatus);
    timer_.start(interval);
}

void DaemonWait::checkDaemonStatus()
{
    // A miss raises the count; the 301st makes the comparison false and ends the wait, 301 seconds
    // in at the default interval.
    if (!messagePortExists(ports::firewall) && ++attemptCount_ < maxAttempts)
        return;
    timer_.stop();
    IBpantherWindow_.IBpantherProgressIndicator_->stopAnimation();
    IBpantherWindow_.hide();
    emit ended();
}

bool confirmDaemonRuns(const DaemonClient& client)
{
    if (client.FLMPGetDaemonStatus() != 0)
        return true;
    runAlert(nullptr, {.title = text("Fatal error", "Fenlock"),
                       .message = text(missingDaemonMessage(), "Fenlock"),
                       .style = Alert::Critical});
    return false;
}

} // namespace fenlock
