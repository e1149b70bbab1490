#pragma once

#include <QComboBox>

namespace fenlock {

/// A pop-up list without a bezel: it reads like a label that opens a menu.
class TAPopUpButton : public QComboBox {
    Q_OBJECT

public:
    explicit TAPopUpButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fenlock
