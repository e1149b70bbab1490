#pragma once

#include "kit/prompts/Alert.h"
#include "kit/prompts/Dialog.h"

namespace fenlock {

/// The window of an alert.
class AlertDialog : public Dialog {
    Q_OBJECT

public:
    explicit AlertDialog(Alert alert, QWidget* owner = nullptr);

    const Alert& alert() const { return alert_; }
    bool isAnswered() const { return answered_; }

    /// The index of the chosen button.
    int answer() const { return answer_; }

    void done(int code) override;

private:
    LayoutItem buttonRow();

    FL_WIDGET(QLabel, IBtitle_);
    FL_WIDGET(QLabel, IBmessage_);
    Alert alert_;
    int answer_;
    bool answered_ = false;
};

} // namespace fenlock
