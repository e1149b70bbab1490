#pragma once

#include "kit/forms/Layout.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace fenlock {

/// The base of every modal window. Escape and the close button mean Cancel.
///
/// The window that it is shown over does not come to own it, so a controller can hold its dialog as a member.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(const QString& title = {}, QWidget* owner = nullptr);

    /// Asked at every OK, after the edit in the focused field has been ended. False keeps the dialog open.
    void setValidator(std::function<bool()> validator) { validator_ = std::move(validator); }

    /// Blocks all other windows, and returns whether the user ended with OK. Notifications are delivered meanwhile.
    bool runModal(QWidget* over);

    /// Blocks only the window of `over`, and returns at once. `done` is not called if `over` is destroyed first.
    void beginSheet(QWidget* over, std::function<void(bool accepted)> done = {});

    void accept() override;

    /// Takes the size that its content asks for now, with what was just shown or hidden in it.
    void fitContent();

private:
    /// False when `over` has no window on the screen.
    bool placeOver(QWidget* over);
    void setModality(Qt::WindowModality modality);

    std::function<bool()> validator_;
};

/// A dialog that ends with OK or Cancel. Its form ends with `buttonRow()`.
class EditorDialog : public Dialog {
public:
    explicit EditorDialog(const QString& title = {}, QWidget* owner = nullptr);

    FL_WIDGET(QPushButton, IBcancel_, text("Cancel"));
    FL_WIDGET(QPushButton, IBok_, text("OK"));

    /// Cancel and OK on the right; `leading`, if any, on the left.
    LayoutItem buttonRow(const LayoutItem& leading = {});
};

} // namespace fenlock
