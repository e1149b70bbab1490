#pragma once

#include "panes/PaneContext.h"
#include "protection/antivandal/HostEditorForm.h"

namespace fenlock {

/// What the item editor makes of the user's typing.
struct HostEditorValues {
    quint32 address = 0;
    quint32 mask = 0;
    /// -1 for good.
    qint32 endDate = -1;
    qint32 dateAdded = 0;
    QString comment;
};

/// The modal window in which one host of either list is typed. It checks the host against both lists and the
/// computer's own addresses, and leaves the lists alone: the pane takes the result in.
class HostEditorController : public QObject {
    Q_OBJECT

public:
    HostEditorController(PaneContext& context, HostListKind kind);

    /// Blocks until the window closes. `editing` is the host as it was, for an edit; none for a new host.
    std::optional<HostEditorValues> run(QWidget* over, const std::optional<HostEditorValues>& editing);

    HostEditorForm& form() { return form_; }

private:
    void showDefaultPeriod();
    void selectPeriod(int unit);
    bool getCurrentValue();
    bool endDialog();
    std::optional<QString> refusal(quint32 address, quint32 mask) const;
    void switchAddress();

    PaneContext& context_;
    HostListKind kind_;
    HostEditorForm form_;
    quint16 value_ = 0;
    PeriodUnit shownUnit_ = PeriodUnit::Seconds;
    std::optional<std::pair<quint32, quint32>> oldHost_;
    HostEditorValues result_;
};

} // namespace fenlock
