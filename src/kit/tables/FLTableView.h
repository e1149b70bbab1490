#pragma once

#include "kit/tables/ListView.h"
#include "kit/tables/TableModel.h"

namespace fenlock {

/// The table of every flat list. It is a QTreeView, which selects and paints whole rows.
class FLTableView : public ListView {
    Q_OBJECT

public:
    FLTableView();

    /// Set once. The view does not own it.
    void setTableModel(TableModel* model) { attach(model); }
    TableModel* tableModel() const { return static_cast<TableModel*>(model()); }

    /// In ascending order.
    QList<int> selectedRows() const;

    /// The row, when exactly one is selected.
    std::optional<int> selectedRow() const;

    /// Selects these rows only, whether the user could or not. Rows that do not exist are passed over.
    void selectRows(QList<int> rows);

    /// Also scrolls to the row.
    void selectRow(int row);

    /// Selects the row and begins to edit one of its cells, with the text selected.
    void editColumn(const QString& identifier, int row);

    void copy() override;

protected:
    QMenu* menuForEvent(const QPoint& position) override;

    /// Alt+Up and Alt+Down move the one selected row of a list whose rows can be dragged to another position.
    void keyPressEvent(QKeyEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool dragRowsAt(const QPoint& position);
    void moveSelectedRow(int step);
    int gapAt(const QPoint& position) const;
    int topOfRow(int row) const;
    void showDropTarget(const QRect& target);

    std::optional<QPoint> dragStart_;
    QRect dropTarget_;
};

} // namespace fenlock
