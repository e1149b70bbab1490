#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace fenlock {

/// Calls `shown` each time a widget is shown and `hidden` each time it is hidden. Declared after the widget and after
/// what the calls use, it goes before them: a widget that hides as it is destroyed calls nothing.
class ShownWatch : public QObject {
public:
    ShownWatch(QWidget& widget, std::function<void()> shown, std::function<void()> hidden = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> shown_, hidden_;
};

} // namespace fenlock
