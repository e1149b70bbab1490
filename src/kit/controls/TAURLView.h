#pragma once

#include "kit/controls/Links.h"

namespace fenlock {

/// A link that opens its address in the application registered for it.
class TAURLView : public LinkControl {
    Q_OBJECT

public:
    static constexpr auto defaultLinkAddress = "https://www.tolvane.example/";

    explicit TAURLView(QWidget* parent = nullptr);

    QString title() const { return stringValue(); }
    void setTitle(const QString& title) { setStringValue(title); }
    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

    QSize sizeHint() const override;

protected:
    void drawRect(QPainter& painter) override;

private:
    QString url_ = defaultLinkAddress;
};

} // namespace fenlock
