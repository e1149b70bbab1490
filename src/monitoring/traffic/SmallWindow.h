#pragma once

#include "monitoring/traffic/GaugeForm.h"

#include <QPushButton>

namespace fenlock {

/// A window of gauges alone: a block, or a strip for the edge of a screen.
class SmallWindow : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Normal, Special };

    GaugeForm* const IBgauges_;
    FL_WIDGET(QPushButton, IBresetButton_, text("Reset"));
    FL_WIDGET(QPushButton, IBzoom_, text("Zoom"));

    SmallWindow(const PaneContext& context, Kind kind);

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace fenlock
