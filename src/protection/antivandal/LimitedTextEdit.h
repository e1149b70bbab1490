#pragma once

#include <QPlainTextEdit>

namespace fenlock {

/// Plain text up to a number of characters. An edit that would pass it, a paste too, is refused whole with a beep.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LimitedTextEdit(int maximumLength);

    /// Sets the text as the program gives it, unjudged.
    void setText(const QString& text);

private:
    void judgeChange();

    int maximumLength_;
    QString accepted_;
    bool restoring_ = false;
};

} // namespace fenlock
