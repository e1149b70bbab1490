#pragma once

#include <QWidget>

namespace fenlock {

/// The names of an assistant's panes, marked as passed, current or still to come.
class AKListView : public QWidget {
public:
    void addPaneName(const QString& name);

    int currentPaneIndex() const { return currentPaneIndex_; }
    void setCurrentPaneIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;

    QStringList names_;
    int currentPaneIndex_ = 0;
};

} // namespace fenlock
