#pragma once

#include "kit/forms/Beep.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace fenlock {

/// A message or a question. Its texts are plain, so they can hold text from outside.
struct Alert {
    enum class Style { Informational, Warning, Critical };
    using enum Style;

    static constexpr int defaultButton = 0;

    QString title;
    QString message;
    /// From the right to the left; none means OK alone.
    QStringList buttons;
    Style style = Informational;
    /// What Escape and the close button choose. Otherwise that is the button "Cancel" or, without one, the last.
    std::optional<int> cancelButton;
};

/// The name that titles every alert and sheet of the program; a program gives it once, as it starts. Until then it is
/// the application's display name. A window manager would append a display name to every window's title, so this is
/// kept apart from it.
void setProgramName(const QString& name);
QString programName();

/// Blocks all windows until the user has answered, and returns the index of the button.
int runAlert(QWidget* parent, const Alert& alert);

/// Blocks the window of `parent` and returns at once. A second alert for the same window waits for the first.
/// `done` gets the index of the button, unless `parent` has been destroyed by then.
void showSheet(QWidget* parent, const Alert& alert, std::function<void(int)> done = {});

/// A sheet in which only the default button does anything.
void confirm(QWidget* parent, const Alert& alert, std::function<void()> onDefaultButton);

/// The answer to bad input: a beep and a sheet. `answered`, if any, is called once the sheet is gone, unless `parent`
/// has been destroyed by then.
void refuse(QWidget* parent, const QString& title, const QString& message = {}, std::function<void()> answered = {});

/// The question before something is lost: `action` and Cancel, under "This cannot be undone.".
Alert irreversible(const QString& title, const QString& action);

} // namespace fenlock
