#pragma once

#include "kit/prompts/FolderReading.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace fenlock {

/// The entries of one folder, filtered and in the order asked for. A thread of its own reads the folder, whenever it
/// changes, compares it with what is shown, and hands over only what changed; the rows change only here, in this
/// thread, so an index that a view holds always stands for an entry that is there. What changed is told in a few
/// steps of rows inserted and removed, or as one change of layout when most did, which keeps the selection and the
/// current entry by name. Showing a reading takes the time of its change, whatever the size of the folder.
class FolderListing : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Size, Type, Date, ColumnCount };
    enum Role {
        PathRole = Qt::UserRole,
        IsFolderRole,
    };

    explicit FolderListing(QObject* parent = nullptr);
    ~FolderListing() override;

    /// Lists another folder, or only the folders in it. Its entries come once it has been read.
    void setFolder(const QString& path, bool foldersOnly);
    const QString& folder() const { return query_.folder; }

    /// Which files are listed; folders always are. It is called in another thread, and may only look at the file.
    void setFilter(std::function<bool(const QString& path)> accepts);

    /// Reads the folder again, as a change in it does.
    void refresh();

    /// Whether a reading is under way, or asked for.
    bool isReading() const { return reading_ || readAgain_; }

    /// Why the folder could not be read when it was last read, in the system's words; empty when it could.
    const QString& failure() const { return failure_; }

    /// Whether entries whose names begin with a dot are listed too; they are not by default.
    bool showsHidden() const { return query_.showsHidden; }
    void setShowsHidden(bool shown);

    /// Lists an entry that was just made in the folder, at once; -1 when there is none of that name.
    int add(const QString& name);

    const QString& nameAt(int row) const { return entries_.at(size_t(row)).name; }
    const NameStart& nameStartAt(int row) const { return entries_.at(size_t(row)).start; }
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

    /// Orders the rows once the folder has been read in that order.
    void sort(int column, Qt::SortOrder order) override;

signals:
    /// A reading of the folder has been shown.
    void wasRead();

private:
    struct Reading {
        quint64 ticket;
        QString failure;
        FolderChange change;
    };

    /// A change that this thread made to the rows itself, which the next reading makes to its copy of them first.
    struct Edit {
        enum Kind { Clear, Insert, Rename };
        Kind kind = Clear;
        int row = 0;
        FolderEntry entry; ///< What is inserted, or the new name.
    };

    /// The query changed, or the rows did here: a reading that was asked for before is of no use.
    void outdate();
    void startReading();
    void received();
    void show(Reading reading);
    void rearrange(FolderChange& change);
    void watch(bool readable);
    /// Entries are let go of in the next reading's thread, which spares this one the time of a large folder.
    void discard(std::vector<FolderEntry> entries);

    FolderQuery query_;
    std::vector<FolderEntry> entries_;
    QString failure_;
    std::vector<Edit> edits_;
    std::vector<std::vector<FolderEntry>> discarded_;
    /// Whether the last reading was shown, which makes its listing the one that the next is compared with.
    bool lastShown_ = false;

    quint64 ticket_ = 0;
    bool reading_ = false;
    bool readAgain_ = false;
    QFileSystemWatcher watcher_;
    QTimer poll_; ///< Where the folder cannot be watched.

    // What the reading thread hands over, read here once it has finished. Nothing else is shared with it.
    std::optional<Reading> delivered_;
    // Only the reading threads, one after the other, use these: the rows shown, as the last reading that was shown
    // found them, and the listing of the last reading, which is what is shown if it was.
    std::vector<FolderEntry> shown_;
    std::vector<FolderEntry> lastListing_;
    std::stop_source stop_;
    std::unique_ptr<QThread> reader_;
};

} // namespace fenlock
