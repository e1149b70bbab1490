#include "kit/prompts/FolderCompleter.h"

#include "kit/prompts/FolderListing.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

#include <algorithm>

namespace fenlock {

/// The rows of a listing whose names, or paths, begin with what was typed, in the listing's order. It holds only their
/// rows in the listing, and is told of each change of the listing, which it makes to them in the time of the change;
/// the rows that follow a change are moved by a number, and only a new prefix or a new order of the listing has the
/// whole listing looked through. Nothing matches an empty prefix.
class FolderMatches : public QAbstractListModel {
public:
    FolderMatches(const FolderListing& listing, FolderCompleter::Completes completes, Qt::CaseSensitivity cases,
                  QObject* parent)
        : QAbstractListModel(parent), listing_(listing), completes_(completes), cases_(cases)
    {
    }

    void setPrefix(const QString& prefix)
    {
        if (prefix != prefix_) {
            prefix_ = prefix;
            rescan();
        }
    }

    // Each of these gives whether the matches changed.

    /// Looks through the whole listing again.
    bool rescan()
    {
        std::vector<int> found;
        if (const Criterion criterion = this->criterion(); !criterion.none)
            for (int row = 0, rows = listing_.rowCount(); row < rows; ++row)
                if (matches(criterion, row))
                    found.push_back(row);
        if (found == rows_)
            return false;
        beginResetModel();
        rows_ = std::move(found);
        endResetModel();
        return true;
    }

    bool inserted(int first, int last)
    {
        const int count = last - first + 1;
        const auto at = std::ranges::lower_bound(rows_, first);
        std::for_each(at, rows_.end(), [count](int& row) { row += count; });
        std::vector<int> found;
        if (const Criterion criterion = this->criterion(); !criterion.none)
            for (int row = first; row <= last; ++row)
                if (matches(criterion, row))
                    found.push_back(row);
        if (found.empty())
            return false;
        const int row = int(at - rows_.begin());
        beginInsertRows({}, row, row + int(found.size()) - 1);
        rows_.insert(rows_.begin() + row, found.begin(), found.end());
        endInsertRows();
        return true;
    }

    bool removed(int first, int last)
    {
        const int count = last - first + 1;
        const auto from = std::ranges::lower_bound(rows_, first), to = std::ranges::lower_bound(rows_, last + 1);
        const bool gone = from != to;
        if (gone)
            beginRemoveRows({}, int(from - rows_.begin()), int(to - rows_.begin()) - 1);
        std::for_each(to, rows_.end(), [count](int& row) { row -= count; });
        rows_.erase(from, to);
        if (gone)
            endRemoveRows();
        return gone;
    }

    /// The entries of the rows were renamed.
    bool renamed(int first, int last)
    {
        bool changed = false;
        const Criterion criterion = this->criterion();
        for (int row = first; row <= last; ++row) {
            const auto at = std::ranges::lower_bound(rows_, row);
            const int match = int(at - rows_.begin());
            const bool was = at != rows_.end() && *at == row, is = !criterion.none && matches(criterion, row);
            if (was && is) {
                emit dataChanged(index(match), index(match));
            } else if (was) {
                beginRemoveRows({}, match, match);
                rows_.erase(at);
                endRemoveRows();
            } else if (is) {
                beginInsertRows({}, match, match);
                rows_.insert(at, row);
                endInsertRows();
            }
            changed = changed || was || is;
        }
        return changed;
    }

    /// The row of the entry that completes to `completion`; -1 when it does not match.
    int rowOf(const QString& completion) const
    {
        QString name = completion;
        if (completes_ == FolderCompleter::Completes::Paths) {
            const QString stem = this->stem();
            if (stem.isEmpty() || !completion.startsWith(stem))
                return -1;
            name = completion.mid(stem.size());
        }
        const int row = listing_.rowOf(name);
        const auto at = std::ranges::lower_bound(rows_, row);
        return row >= 0 && at != rows_.end() && *at == row ? int(at - rows_.begin()) : -1;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= rows_.size() ||
            rows_[size_t(index.row())] >= listing_.rowCount())
            return {};
        const int row = rows_[size_t(index.row())];
        if (role == Qt::DisplayRole)
            return listing_.nameAt(row);
        if (role == Qt::EditRole)
            return completes_ == FolderCompleter::Completes::Paths ? listing_.pathAt(row) : listing_.nameAt(row);
        if (role == Qt::DecorationRole)
            return listing_.index(row, FolderListing::Name).data(role);
        return {};
    }

private:
    /// What a name must begin with, found once for the prefix and the folder.
    struct Criterion {
        bool none = true;
        bool all = false;
        QString name;
        QString folded; ///< `name` without case.
    };

    /// What each path begins with; empty before a folder is listed.
    QString stem() const
    {
        const QString& folder = listing_.folder();
        return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
    }

    Criterion criterion() const
    {
        if (prefix_.isEmpty())
            return {};
        if (completes_ == FolderCompleter::Completes::Names)
            return {.none = false, .name = prefix_, .folded = NameStart::folded(prefix_)};
        // A path matches when the folder's path and the name, one after the other, begin with the prefix.
        const QString stem = this->stem();
        if (stem.isEmpty())
            return {};
        if (prefix_.size() <= stem.size())
            return {.none = !stem.startsWith(prefix_, cases_), .all = true};
        if (!prefix_.startsWith(stem, cases_))
            return {};
        const QString name = prefix_.mid(stem.size());
        return {.none = false, .name = name, .folded = NameStart::folded(name)};
    }

    bool matches(const Criterion& criterion, int row) const
    {
        if (criterion.all)
            return true;
        const NameStart::Verdict verdict = listing_.nameStartAt(row).begins(criterion.folded);
        if (verdict == NameStart::No)
            return false;
        // Folded characters that are equal may differ in case.
        if (verdict == NameStart::Yes && cases_ == Qt::CaseInsensitive)
            return true;
        return listing_.nameAt(row).startsWith(criterion.name, cases_);
    }

    const FolderListing& listing_;
    const FolderCompleter::Completes completes_;
    const Qt::CaseSensitivity cases_;
    QString prefix_;
    std::vector<int> rows_; ///< In the listing, in its order.
};

FolderCompleter::FolderCompleter(const FolderListing& listing, Completes completes, QLineEdit& field)
    : QCompleter(&field),
      field_(field),
      matches_(new FolderMatches(listing, completes,
                                 completes == Completes::Names ? Qt::CaseInsensitive : Qt::CaseSensitive, this))
{
    setModel(matches_);
    setCaseSensitivity(completes == Completes::Names ? Qt::CaseInsensitive : Qt::CaseSensitive);
    // Every row of the model matches what was typed, so a search that takes the rows to be in order finds them all,
    // and it weighs only a few of them, where one that does not would look at each.
    setModelSorting(completes == Completes::Names ? CaseInsensitivelySortedModel : CaseSensitivelySortedModel);
    // Its rows are all of one height, which spares measuring each of tens of thousands.
    if (auto* list = qobject_cast<QListView*>(popup()))
        list->setUniformItemSizes(true);
    field.setCompleter(this);
    // Before the field hands what was typed to the completer.
    connect(&field, &QLineEdit::textEdited, this, [this](const QString& typed) { matches_->setPrefix(typed); });

    // What the popup shows is read before the rows of the listing change under the matches.
    const auto remember = [this] { before_ = popupState(); };
    connect(&listing, &QAbstractItemModel::rowsAboutToBeInserted, this, remember);
    connect(&listing, &QAbstractItemModel::rowsAboutToBeRemoved, this, remember);
    connect(&listing, &QAbstractItemModel::layoutAboutToBeChanged, this, remember);
    connect(&listing, &QAbstractItemModel::modelAboutToBeReset, this, remember);
    connect(&listing, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        follow([&] { return matches_->inserted(first, last); });
    });
    connect(&listing, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        follow([&] { return matches_->removed(first, last); });
    });
    connect(&listing, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() <= FolderListing::Name)
                    follow([&] { return matches_->renamed(topLeft.row(), bottomRight.row()); });
            });
    const auto rescan = [this] { follow([&] { return matches_->rescan(); }); };
    connect(&listing, &QAbstractItemModel::modelReset, this, rescan);
    connect(&listing, &QAbstractItemModel::layoutChanged, this, rescan);
}

FolderCompleter::PopupState FolderCompleter::popupState() const
{
    const QAbstractItemView& list = *popup();
    const QModelIndex current = list.currentIndex();
    return {.shown = list.isVisible(),
            .rows = completionModel()->rowCount(),
            .top = list.verticalScrollBar()->value(),
            .row = current.row(),
            .highlighted = current.isValid() ? current.data(completionRole()).toString() : QString()};
}

template <class Change>
void FolderCompleter::follow(const Change& change)
{
    QAbstractItemView& list = *popup();
    const auto [shown, rows, top, row, highlighted] = before_ ? *std::exchange(before_, std::nullopt) : popupState();
    // The popup is told of every change as a new filtering, which loses its place.
    if (!change() || !shown || !list.isVisible())
        return;
    if (completionModel()->rowCount() != rows)
        complete(); // which fits the popup to the rows, or closes it when none are left
    if (!list.isVisible())
        return;
    list.doItemsLayout();
    int shift = 0;
    if (!highlighted.isEmpty() && field_.text() == highlighted && !list.currentIndex().isValid()) {
        const QModelIndex again = completionModel()->index(matches_->rowOf(highlighted), 0);
        if (again.isValid() && again.data(completionRole()).toString() == highlighted) {
            list.setCurrentIndex(again);
            shift = again.row() - row;
        }
    }
    list.verticalScrollBar()->setValue(top + shift);
}

} // namespace fenlock
