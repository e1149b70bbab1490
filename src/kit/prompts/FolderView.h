#pragma once

#include <QTreeView>

namespace fenlock {

/// The list of a file chooser. While it has no rows, it can say why in their place, as the lists of panes do.
class FolderView : public QTreeView {
public:
    const QString& hint() const { return hint_; }
    void setHint(const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
};

} // namespace fenlock
