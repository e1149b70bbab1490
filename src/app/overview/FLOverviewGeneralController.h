#pragma once

#include "app/overview/OverviewForm.h"
#include "kit/forms/ShownWatch.h"
#include "panes/FLTabViewController.h"

namespace fenlock {

/// The Overview's one pane. It changes nothing: it shows the cached records, and its links lead to the panes that
/// change them, also while the interface is locked.
class FLOverviewGeneralController : public FLTabViewController {
public:
    /// `animationSet` names, for each firewall mode, the stem of the pictures of its arrow.
    explicit FLOverviewGeneralController(PaneContext& context, QVariant animationSet = defaultAnimationSet());

    static QVariant defaultAnimationSet();

    QWidget& view() override { return form_; }

    /// Also each time the page is shown.
    void initTabViewValues() override;
    /// Rewrites a count only when it has changed since it was last shown.
    void updateStopAndFriendLists();

private:
    void updateGaugeOverview();
    void applicationListChanged();
    void showFirewallPicture(std::optional<FirewallMode> mode);

    OverviewForm form_;
    QVariant animationSet_;
    QTimer gaugeTimer_;
    QTimer countTimer_;
    /// What the labels show; no list has this many entries, so the first refresh writes both.
    int oldStopListCount_ = 0xFFFF;
    int oldFriendListCount_ = 0xFFFF;
    ShownWatch shown_{form_, [this] { initTabViewValues(); }};
};

} // namespace fenlock
