#pragma once

// The column of tab buttons at the left of the main window.

#include <QAbstractButton>

namespace fenlock {

/// A picture above a title.
class TabButton : public QAbstractButton {
    Q_OBJECT

public:
    TabButton(const QString& title, const QString& pictureName);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString pictureName_;
};

/// The column behind the tab buttons.
class TABackView : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fenlock
