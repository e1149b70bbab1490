#pragma once

#include "panes/Pane.h"

#include <QString>

class QWidget;

namespace fenlock {

/// What a pane or a window may ask of the rest of the application, which it does not know.
class Navigator {
public:
    virtual ~Navigator() = default;

    /// Shows the pane's tab, and in it the pane unless it is refused.
    virtual void showPane(Pane pane) = 0;

    /// Shows the whois pane, or the traceroute pane, and starts it on a host name or an address.
    virtual void whiz(const QString& host) = 0;
    virtual void where(const QString& host) = 0;
    /// Whether that tool is running now.
    virtual bool whoisStatus() const = 0;
    virtual bool tracerouteStatus() const = 0;

    /// Blocks, or trusts, a host for good. A refusal is explained in a sheet on `window`.
    virtual void addStopList(quint32 address, quint32 mask, QWidget* window) = 0;
    virtual void addFriendList(quint32 address, quint32 mask, QWidget* window) = 0;

    /// Shows the IP history window, or hides it when it is showing.
    virtual void showIPHistory() = 0;
    /// Returns from a small monitor window.
    virtual void showMainWindow() = 0;
    virtual void terminate() = 0;
};

} // namespace fenlock
