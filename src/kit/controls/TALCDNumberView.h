#pragma once

#include <QWidget>

namespace fenlock {

/// A counter in seven-segment digits, right-aligned. Leading digits that don't fit are not shown.
class TALCDNumberView : public QWidget {
    Q_OBJECT

public:
    explicit TALCDNumberView(QWidget* parent = nullptr);

    quint32 value() const { return value_; }
    void setValue(quint32 value);
    QString stringValue() const { return QString::number(value_); }

    /// What the cells show, from left to right; a blank is an empty cell.
    QString cells() const;

    /// Room for the ten digits of the largest value.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 value_ = 0;
};

} // namespace fenlock
