#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QIcon>

#include <vector>

namespace fenlock {

/// The entries of one folder, read in the calling thread and nowhere else. Nothing changes them behind the views'
/// backs: `refresh` reads the folder again and reports each entry that came or went as rows inserted or removed, so
/// an index that a view or a proxy holds always stands for an entry that is there.
class FolderListing : public QAbstractTableModel {
public:
    enum Column { Name, Size, Type, Date, ColumnCount };
    enum Role {
        PathRole = Qt::UserRole,
        IsFolderRole,
        SortRole, ///< What a column sorts by: a name, a size in bytes, a type, a date.
    };

    explicit FolderListing(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    /// Lists another folder, or only the folders in it.
    void setFolder(const QString& path, bool foldersOnly);
    const QString& folder() const { return folder_; }

    /// Reads the folder again.
    void refresh();

    /// Whether entries whose names begin with a dot are listed too; they are not by default.
    bool showsHidden() const { return showsHidden_; }
    void setShowsHidden(bool shown);

    QString pathAt(int row) const;
    bool isFolderAt(int row) const;
    int rowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(entries_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Renames the entry; refused when another entry has that name.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct Entry {
        QString name;
        bool isFolder = false;
        qint64 size = 0;
        QDateTime modified;
        mutable QString type; ///< Found when first shown.
        mutable QIcon icon;
    };

    std::vector<Entry> read() const;
    static bool sameFile(const Entry& left, const Entry& right);

    QString folder_;
    bool foldersOnly_ = false;
    bool showsHidden_ = false;
    std::vector<Entry> entries_;
};

} // namespace fenlock
