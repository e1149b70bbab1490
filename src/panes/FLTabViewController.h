#pragma once

#include "kit/menus/Command.h"
#include "panes/PaneContext.h"
#include "panes/ReadState.h"

namespace fenlock {

/// The base of every pane's controller: all that the shell knows of a pane. A subclass holds its form by value, wires
/// it in its constructor and fills it in `initTabViewValues`.
class FLTabViewController : public QObject {
    Q_OBJECT

public:
    explicit FLTabViewController(PaneContext& context) : context_(context) {}

    virtual QWidget& view() = 0;

    /// Shows the cached records: once after construction, and whenever a switch or an import has replaced them.
    virtual void initTabViewValues() {}

    bool locked() const { return locked_; }
    /// Stores the state, then calls `lockTabView` or `unlockTabView`. A pane starts unlocked.
    void setLocked(bool locked);

    virtual bool tabViewCanBeSelected() const { return true; }

    /// Whether Copy, Select All or Print can be used while this pane is shown.
    virtual bool validateMenuAction(StandardAction) const { return false; }
    void perform(StandardAction action);

    bool isZoomed() const { return isZoomed_; }
    /// Lets the pane's list take the room of the controls around it, or gives the room back.
    void zoomUnZoom();
    void resetZoom();

protected:
    /// Disables every control that changes a record.
    virtual void lockTabView() {}
    virtual void unlockTabView() {}

    virtual void copy() {}
    virtual void selectAll() {}
    virtual void print() {}

    /// Names what the list covers while it is zoomed.
    void setZoomedOver(const QWidgetList& covered) { zoomedOver_ = covered; }

    PaneContext& context() const { return context_; }
    RecordCache& records() const { return context_.records; }
    UserDefaults& defaults() const { return context_.defaults; }
    Navigator& navigator() const { return context_.navigator; }

private:
    PaneContext& context_;
    QWidgetList zoomedOver_;
    bool locked_ = false;
    bool isZoomed_ = false;
};

} // namespace fenlock
