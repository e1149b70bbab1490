#pragma once

#include <QAbstractButton>

namespace fenlock {

/// The base of the hand-made buttons. Its action is `clicked`. Whether a press counts is decided by where the
/// pointer was last dragged to, not by where it is released: what the user saw is what happens.
class FLControl : public QAbstractButton {
    Q_OBJECT

public:
    QString stringValue() const { return text(); }

    /// Sets plain text: an ampersand is shown, and makes no shortcut.
    void setStringValue(const QString& string);

protected:
    enum class WhileDisabled { IgnoresClicks, TakesClicks };

    explicit FLControl(QWidget* parent, WhileDisabled whileDisabled = WhileDisabled::IgnoresClicks);

    virtual void drawRect(QPainter& painter) = 0;

    bool isHovered() const { return isEnabled() && underMouse(); }

    /// Outlines the control while it has the keyboard focus.
    void drawFocus(QPainter& painter) const;

    /// Draws the whole of a flat button that shows only an arrow.
    void drawAsArrow(QPainter& painter, Qt::ArrowType direction) const;

    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) final;

private:
    WhileDisabled whileDisabled_;
};

} // namespace fenlock
