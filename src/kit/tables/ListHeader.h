#pragma once

#include "kit/tables/FLTableHeaderZoomView.h"
#include "kit/tables/TableColumn.h"

#include <QHeaderView>

#include <functional>
#include <vector>

namespace fenlock {

class UserDefaults;

/// The column titles of a list, with what the user arranges there: the columns' order and widths, and the sorting.
class ListHeader : public QHeaderView {
    Q_OBJECT

public:
    struct SortKeys {
        QString column;    ///< Of the default that holds the column's identifier.
        QString direction; ///< Of the default that holds 1 for ascending, 0 for descending.
        /// The direction is read only when a column is stored; without one, the initial order holds whole.
        bool directionNeedsColumn = false;
    };

    explicit ListHeader(QWidget* parent);

    void setColumns(std::vector<TableColumn> columns);

    /// The columns as they are on the screen: in that order, with those widths. This is what is printed.
    std::vector<TableColumn> tableColumns() const;

    /// The width at which no column has to grow or shrink.
    int wantedWidth() const;

    /// Shows these columns only, in this order.
    void showColumns(const QStringList& identifiers);

    /// One dictionary with "Identifier" and "Width" for each column that is shown.
    QVariantList columnLayout() const;

    /// Shows the columns of such a layout only. Unknown columns are passed over; false when none is left.
    bool setColumnLayout(const QVariantList& layout);

    /// Restores order and widths now, and saves them whenever the user changes them.
    void setAutosaveName(UserDefaults& defaults, const QString& name);

    /// From now on a click on the sorted column turns the order round, and one on another column sorts by that.
    void enableSorting(const SortOrder& initial);

    /// The same, starting with the saved order if there is one, and saving it at each click. A saved column that the
    /// list does not have gives way to the initial one.
    void enableSorting(const SortOrder& initial, UserDefaults& defaults, const SortKeys& keys);

    const SortOrder& sortOrder() const { return sortOrder_; }

    /// Only moves the indicator: nothing is saved or signalled.
    void setSortOrder(const SortOrder& order);

    /// The button in the corner, which appears when it is first asked for.
    FLTableHeaderZoomView* zoomButton();

signals:
    /// The user clicked a title. The owner sorts its rows and reloads.
    void sortOrderChanged(const fenlock::SortOrder& order);

    /// The user moved or resized a column.
    void columnLayoutChanged();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int sectionOf(const QString& identifier) const;
    std::vector<int> shownSections() const;
    std::vector<int> readLayout(const QVariantList& layout);
    void arrange(const std::vector<int>& sections, bool hideOthers);
    void fitColumns();
    int leastWidth(int section, bool withArrow = true) const;
    int contentWidth(int section) const;
    int shortenedWidth(int section) const;
    int usualWidth(int section) const;
    static int giveWay(const std::vector<int>& sections, std::vector<int>& sizes,
                       const std::function<bool(int)>& chosen, const std::function<int(int)>& floor, int lack);
    void userResized(int section, int size);
    void titleClicked(int section);

    std::vector<TableColumn> columns_; ///< With the widths as declared or dragged, before the spare width is shared.
    SortOrder sortOrder_;
    FLTableHeaderZoomView* zoomButton_ = nullptr;
    bool arranging_ = false;
};

} // namespace fenlock
