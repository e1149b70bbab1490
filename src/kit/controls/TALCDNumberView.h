#pragma once

#include <QWidget>

#include <optional>

namespace fenlock {

/// A counter in seven-segment digits, right-aligned. Leading digits that don't fit are not shown.
class TALCDNumberView : public QWidget {
    Q_OBJECT

public:
    explicit TALCDNumberView(QWidget* parent = nullptr);

    /// 0 while it shows none.
    quint32 value() const { return value_.value_or(0); }
    void setValue(quint32 value);
    /// Shows no value: every cell is empty, as for a count that is not known.
    void clearValue();
    bool hasValue() const { return value_.has_value(); }
    /// Empty while it shows none.
    QString stringValue() const { return value_ ? QString::number(*value_) : QString(); }

    /// What the cells show, from left to right; a blank is an empty cell.
    QString cells() const;

    /// Room for the ten digits of the largest value.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<quint32> value_ = 0;
};

} // namespace fenlock
