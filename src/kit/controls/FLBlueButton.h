#pragma once

#include "kit/controls/FLControl.h"

namespace fenlock {

/// One segment of a bar of buttons, which stand side by side without spacing. It shows its icon if it has one, and
/// its title otherwise; the title always names it.
class FLBlueButton : public FLControl {
    Q_OBJECT

public:
    /// Its place in the bar; the outer ends are rounded.
    enum class Segment { Left, Middle, Right };

    enum class Behavior {
        Toggle,
        Radio,     ///< a click while it is on does nothing; a QButtonGroup turns it off
        Momentary, ///< a click does not change its state
    };

    FLBlueButton(const QString& title, Segment segment, Behavior behavior = Behavior::Toggle,
                 QWidget* parent = nullptr);

    /// A button that is not bordered looks the same but only shows a state: it takes no clicks.
    void setBordered(bool bordered);

    QSize sizeHint() const override;

protected:
    void drawRect(QPainter& painter) override;
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool isLit() const { return isChecked() && isEnabled(); }
    bool isChosenRadio() const { return behavior_ == Behavior::Radio && isChecked(); }
    void drawBackground(QPainter& painter) const;

    Segment segment_;
    Behavior behavior_;
    bool bordered_ = true;
};

} // namespace fenlock
