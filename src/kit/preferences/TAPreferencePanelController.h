#pragma once

#include <QObject>

namespace fenlock {

class TAPreferencesController;

/// The base of one panel of the preferences window.
class TAPreferencePanelController : public QObject {
public:
    /// Makes the panel's form the first time, and calls `initPreferencePanel` the first time the panel is shown.
    void loadPreferencePanelBundle(TAPreferencesController& parent);

    /// Makes the panel's form for `window` if it has none yet, hidden and not yet filled, and returns it. The window
    /// measures every panel so before it first opens.
    QWidget* makeForm(QWidget& window);

    /// Null until the form has been made.
    QWidget* root() const { return root_; }

    /// Called when the window closes while this panel is shown, and never when the user switches to another.
    virtual void savePreferencePanel() {}

protected:
    /// Returns a new form. The window takes it over, and it outlives this controller.
    virtual QWidget* loadForm() = 0;

    /// Called once, to fill and connect the controls.
    virtual void initPreferencePanel() {}

    /// For the subclass to fill its controls.
    virtual void initValues() {}

    /// Set from the first showing on.
    TAPreferencesController* parent_ = nullptr;

private:
    QWidget* root_ = nullptr;
    bool initialized_ = false;
};

} // namespace fenlock
