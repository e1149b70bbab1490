#pragma once

#include <QLabel>

namespace fenlock {

/// One line of text from outside, which may be of any length: plain, shortened to fit, and whole in the tool tip.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& content = {}, Qt::TextElideMode mode = Qt::ElideRight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText() const;

    Qt::TextElideMode mode_;
};

/// Tool tips guess whether their text is markup; this one shows `content` as it is.
QString plainToolTip(const QString& content);

} // namespace fenlock
