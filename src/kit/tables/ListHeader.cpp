#include "kit/tables/ListHeader.h"

#include "kit/tables/CellDelegate.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>

#include <algorithm>

namespace fenlock {
namespace {

constexpr char identifierKey[] = "Identifier";
constexpr char widthKey[] = "Width";

int bounded(const TableColumn& column, int width)
{
    return std::max(column.minWidth, std::min(width, column.maxWidth));
}

} // namespace

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(true);
    setMinimumSectionSize(16);
    connect(this, &QHeaderView::sectionClicked, this, &ListHeader::titleClicked);
    connect(this, &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { userResized(section, size); });
    connect(this, &QHeaderView::sectionMoved, this, [this] {
        if (arranging_)
            return;
        fitColumns();
        emit columnLayoutChanged();
    });
}

void ListHeader::setColumns(std::vector<TableColumn> columns)
{
    columns_ = std::move(columns);
    fitColumns();
}

std::vector<TableColumn> ListHeader::tableColumns() const
{
    std::vector<TableColumn> shown;
    for (const int section : shownSections()) {
        shown.push_back(columns_[size_t(section)]);
        shown.back().width = sectionSize(section);
    }
    return shown;
}

int ListHeader::wantedWidth() const
{
    int total = 0;
    for (const int section : shownSections())
        total += usualWidth(section);
    return total;
}

void ListHeader::showColumns(const QStringList& identifiers)
{
    QVariantList layout;
    for (const QString& identifier : identifiers)
        layout << QVariantMap{{identifierKey, identifier}};
    setColumnLayout(layout);
}

QVariantList ListHeader::columnLayout() const
{
    QVariantList layout;
    for (const int section : shownSections()) {
        const TableColumn& column = columns_[size_t(section)];
        layout << QVariantMap{{identifierKey, column.identifier}, {widthKey, double(column.width)}};
    }
    return layout;
}

bool ListHeader::setColumnLayout(const QVariantList& layout)
{
    const std::vector<int> sections = readLayout(layout);
    if (!sections.empty())
        arrange(sections, true);
    return !sections.empty();
}

void ListHeader::setAutosaveName(UserDefaults& defaults, const QString& name)
{
    const QString key = "Table Columns " + name;
    arrange(readLayout(defaults.value(key).toList()), false);
    connect(this, &ListHeader::columnLayoutChanged, this,
            [this, &defaults, key] { defaults.setValue(key, columnLayout()); });
}

void ListHeader::enableSorting(const SortOrder& initial)
{
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setSortOrder(initial);
}

void ListHeader::enableSorting(const SortOrder& initial, UserDefaults& defaults, const SortKeys& keys)
{
    const QString saved = defaults.value(keys.column).toString();
    const bool readsDirection = !keys.directionNeedsColumn || defaults.contains(keys.column);
    enableSorting(
        {sectionOf(saved) >= 0 ? saved : initial.column,
         readsDirection ? defaults.value(keys.direction, int(initial.ascending)).toInt() == 1 : initial.ascending});
    connect(this, &ListHeader::sortOrderChanged, this, [&defaults, keys](const SortOrder& order) {
        defaults.setValue(keys.column, order.column);
        defaults.setValue(keys.direction, int(order.ascending));
        defaults.synchronize();
    });
}

void ListHeader::setSortOrder(const SortOrder& order)
{
    sortOrder_ = order;
    // The style points an ascending column's arrow down, in every list.
    setSortIndicator(sectionOf(order.column), order.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    fitColumns(); // the sorted column's title makes room for the arrow
}

FLTableHeaderZoomView* ListHeader::zoomButton()
{
    if (!zoomButton_) {
        zoomButton_ = new FLTableHeaderZoomView(this);
        zoomButton_->show();
        fitColumns();
    }
    return zoomButton_;
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    // What lies under the zoom button is drawn as the header's end, where no title is.
    const int covered = zoomButton_ ? rect.right() + 1 - zoomButton_->x() : 0;
    if (covered <= 0)
        return QHeaderView::paintSection(painter, rect, section);
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, -covered, 0), section);
    QStyleOption end;
    end.initFrom(this);
    end.rect = rect.adjusted(rect.width() - covered, 0, 0, 0);
    style()->drawControl(QStyle::CE_HeaderEmptyArea, &end, painter, this);
}

void ListHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    fitColumns();
}

int ListHeader::sectionOf(const QString& identifier) const
{
    const auto found = std::ranges::find(columns_, identifier, &TableColumn::identifier);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

std::vector<int> ListHeader::shownSections() const
{
    std::vector<int> sections;
    for (int position = 0; position < std::min(count(), int(columns_.size())); ++position)
        if (!isSectionHidden(logicalIndex(position)))
            sections.push_back(logicalIndex(position));
    return sections;
}

/// Takes over the layout's widths, and returns its sections.
std::vector<int> ListHeader::readLayout(const QVariantList& layout)
{
    std::vector<int> sections;
    for (const QVariant& value : layout) {
        const QVariantMap entry = value.toMap();
        const int section = sectionOf(entry[identifierKey].toString());
        if (section < 0 || std::ranges::count(sections, section))
            continue;
        sections.push_back(section);
        TableColumn& column = columns_[size_t(section)];
        if (const double wanted = entry[widthKey].toDouble(); wanted > 0)
            column.width = bounded(column, int(std::min<double>(wanted, column.maxWidth)));
    }
    return sections;
}

void ListHeader::arrange(const std::vector<int>& sections, bool hideOthers)
{
    const QScopedValueRollback guard(arranging_, true);
    for (int position = 0; const int section : sections)
        moveSection(visualIndex(section), position++);
    if (hideOthers)
        for (int section = 0; section < count(); ++section)
            setSectionHidden(section, !std::ranges::count(sections, section));
    fitColumns();
}

void ListHeader::fitColumns()
{
    const QScopedValueRollback guard(arranging_, true);
    const std::vector<int> sections = shownSections();
    if (zoomButton_)
        zoomButton_->move(width() - zoomButton_->width(), (height() - 1 - zoomButton_->height()) / 2);

    std::vector<int> growing;
    for (const int section : sections)
        if (columns_[size_t(section)].grows)
            growing.push_back(section);
    if (growing.empty() && !sections.empty())
        growing.push_back(sections.back());

    int spare = width() - wantedWidth();
    if (spare < 0) {
        // Short of room, the other columns give way before the growing ones, which hold what is read. Then the titles
        // give way, and the sort arrow: a column that declares what it usually holds lets its title be shortened
        // down to that, and any other lets the arrow take the room of its title. A title never takes the room of
        // the data.
        int lack = -spare;
        std::vector<int> sizes;
        for (const int section : sections)
            sizes.push_back(usualWidth(section));
        const auto isGrowing = [&](int section) { return bool(std::ranges::count(growing, section)); };
        const auto isOther = [&](int section) { return !isGrowing(section); };
        const auto least = [this](int section) { return leastWidth(section); };
        const auto shortened = [this](int section) { return shortenedWidth(section); };
        lack = giveWay(sections, sizes, isOther, least, lack);
        lack = giveWay(sections, sizes, isOther, shortened, lack);
        giveWay(sections, sizes, isGrowing, least, lack);
        for (size_t index = 0; index < sections.size(); ++index)
            resizeSection(sections[index], sizes[index]);
        return;
    }
    int sharesLeft = int(growing.size());
    for (const int section : sections) {
        const int usual = usualWidth(section);
        const int share = std::ranges::count(growing, section) ? spare / sharesLeft-- : 0;
        const int size = std::max(leastWidth(section), bounded(columns_[size_t(section)], usual + share));
        spare -= size - usual;
        resizeSection(section, size);
    }
}

// Narrows the chosen columns by `lack` in all, each in proportion to its room above its floor. Returns what they
// could not give.
int ListHeader::giveWay(const std::vector<int>& sections, std::vector<int>& sizes,
                        const std::function<bool(int)>& chosen, const std::function<int(int)>& floor, int lack)
{
    int roomLeft = 0;
    for (size_t index = 0; index < sections.size(); ++index)
        if (chosen(sections[index]))
            roomLeft += std::max(0, sizes[index] - floor(sections[index]));
    const int taken = std::min(lack, roomLeft);
    int takeLeft = taken;
    for (size_t index = 0; index < sections.size() && roomLeft > 0; ++index) {
        if (!chosen(sections[index]))
            continue;
        const int room = std::max(0, sizes[index] - floor(sections[index]));
        const int part = int(qint64(takeLeft) * room / roomLeft);
        sizes[index] -= part;
        takeLeft -= part;
        roomLeft -= room;
    }
    return lack - taken;
}

int ListHeader::usualWidth(int section) const
{
    return std::max(columns_[size_t(section)].width, leastWidth(section));
}

// Room for the title, with the arrow where it is shown unless it may be left out, and for the widest text.
int ListHeader::leastWidth(int section, bool withArrow) const
{
    const TableColumn& column = columns_[size_t(section)];
    int least = contentWidth(section);
    if (!column.title.isEmpty()) {
        QStyleOptionHeader title;
        initStyleOption(&title);
        initStyleOptionForIndex(&title, section);
        if (!withArrow)
            title.sortIndicator = QStyleOptionHeader::None;
        title.rect = QRect(0, 0, 1000, height());
        const int around = title.rect.width() - style()->subElementRect(QStyle::SE_HeaderLabel, &title, this).width();
        // The zoom button stands over the end of the last title only: the cells below it reach the edge.
        const int zoom =
            zoomButton_ && !shownSections().empty() && section == shownSections().back() ? zoomButton_->width() : 0;
        least = std::max(least, fontMetrics().horizontalAdvance(column.title) + 1 + around + zoom);
    }
    return std::min(least, column.maxWidth);
}

// Room for the widest text, of whichever digits are widest.
int ListHeader::contentWidth(int section) const
{
    const TableColumn& column = columns_[size_t(section)];
    int widest = column.minWidth;
    if (!column.widestText.isEmpty() && parentWidget()) {
        static const QRegularExpression digit("\\d");
        for (const QChar wide : QStringLiteral("0123456789"))
            widest = std::max(widest, cellWidthForText(parentWidget()->font(),
                                                       QString(column.widestText).replace(digit, QString(wide))));
    }
    return std::min(widest, column.maxWidth);
}

// A column that declares what it usually holds may shorten its title to that; any other keeps the room of its title,
// which then makes room for the sort arrow.
int ListHeader::shortenedWidth(int section) const
{
    const TableColumn& column = columns_[size_t(section)];
    return column.widestText.isEmpty() && !column.titleGivesWay ? leastWidth(section, false) : contentWidth(section);
}

void ListHeader::userResized(int section, int size)
{
    if (arranging_ || size_t(section) >= columns_.size())
        return;
    // What the user sees while dragging is what stays: the other columns keep their present widths.
    const QScopedValueRollback guard(arranging_, true);
    resizeSection(section, std::max(leastWidth(section), bounded(columns_[size_t(section)], size)));
    for (const int shown : shownSections())
        columns_[size_t(shown)].width = sectionSize(shown);
    emit columnLayoutChanged();
}

void ListHeader::titleClicked(int section)
{
    const TableColumn& column = columns_[size_t(section)];
    if (!column.sortable)
        return setSortOrder(sortOrder_); // Qt has already moved the indicator.
    setSortOrder({column.identifier, sortOrder_.ascending != (column.identifier == sortOrder_.column)});
    emit sortOrderChanged(sortOrder_);
}

} // namespace fenlock
