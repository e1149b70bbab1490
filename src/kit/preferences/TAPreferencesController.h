#pragma once

#include "kit/preferences/TAPreferencePanelController.h"
#include "kit/preferences/TAPreferenceView.h"

#include <memory>
#include <vector>

namespace fenlock {

class UserDefaults;

/// A preferences window: a strip of icons and, below it, the one panel that is selected. A subclass adds a controller
/// for each name of the list "Preferences", in that order. Only panels that have both are offered.
class TAPreferencesController : public QObject {
public:
    ~TAPreferencesController() override;

    /// Builds the window the first time, with the panel that was last shown, and brings it to the front. The window
    /// stays above `owner`'s, as the desktop keeps a program's own secondary windows above its main window.
    void showPanel(const QWidget* owner = nullptr);

    /// Null before the first `showPanel`.
    QWidget* window() const { return window_.get(); }

    /// While false, the user can neither switch panels nor close the window.
    void setCanSwitchPanel(bool canSwitch);

protected:
    TAPreferencesController(UserDefaults& defaults, QSize preferenceViewSize);

    void addPanelController(std::unique_ptr<TAPreferencePanelController> controller);

    virtual QString windowTitle() const { return {}; }
    virtual QStringList panelNames() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPreferencesPanel();
    int lastPanelIndex();
    void switchPanel();
    void showPanelAtIndex(int index);
    void fitWindow();
    int tallestHeight();

    UserDefaults& defaults_;
    QSize preferenceViewsize_;
    QStringList panelArray_;
    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<TAPreferencePanelController>> panelControllerArray_; ///< Destroyed before their forms.
    TAPreferenceView* preferenceView_ = nullptr;
    TAPreferencePanelController* currentPanelController_ = nullptr;
};

} // namespace fenlock
