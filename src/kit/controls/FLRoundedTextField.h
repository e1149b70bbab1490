#pragma once

#include "kit/controls/FLControl.h"

#include <QMenu>
#include <QPointer>

namespace fenlock {

/// A label that lights up under the pointer and drops a menu when it is pressed.
class FLRoundedTextField : public FLControl {
    Q_OBJECT

public:
    explicit FLRoundedTextField(const QString& string = {}, QWidget* parent = nullptr);

    /// The menu is not owned.
    void setMenu(QMenu* menu) { menu_ = menu; }
    QMenu* menu() const { return menu_; }

    /// Off, it is a caption: right-aligned, and square towards the value beside it. On, it is a chooser: rounded at
    /// both ends, with an arrow.
    void setRoundsAllBorders(bool rounds);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void drawRect(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMargins textMargins() const { return {10, 2, roundsAllBorders_ ? 22 : 4, 2}; }
    void popUpMenu();

    QPointer<QMenu> menu_;
    bool roundsAllBorders_ = false;
};

} // namespace fenlock
