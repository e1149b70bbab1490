#pragma once

#include <QWidget>

namespace fenlock {

/// Shows a short text in very large type, until a click, a key, or another window's activation.
class PKBigTextWindow : public QWidget {
    Q_OBJECT

public:
    /// Replaces any text on display. The window deletes itself when it closes. Over a modal dialog it needs a widget
    /// of that dialog as its `parent`.
    static void displayText(const QString& text, QWidget* parent = nullptr);

    /// The largest of the sizes 110, 100 ... 30 at which `text` leaves a margin on a screen of that size.
    static QFont fontForText(const QString& text, QSize visibleFrame);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PKBigTextWindow(const QString& text, QWidget* parent);

    QString text_;
};

} // namespace fenlock
