/*
 * Declares the table model of the application filter and the pane that owns it. The model reads
 * names and icons from the avatars and the flags from the cached list, but changes neither: ticks
 * and drops go back to the controller through two callbacks. The controller keeps avatars and list
 * in step and reloads the model after each change of the rows.
 */
#pragma once

#include "panes/FLTabViewController.h"
#include "protection/antivandal/ApplicationListForm.h"
#include "protection/antivandal/FLFilteredApplicationAvatar.h"

namespace fenlock {

/// The rows of the application filter: the avatars, sorted by name.
class ApplicationModel final : public TableModel {
public:
    using Switch = std::function<void(const FLFilteredApplicationAvatar&, FLFilteredApplicationItem::Flag, bool)>;

    // Both references are kept and not copied, so the avatars and the cached list must outlive the
    // model.
    ApplicationModel(const std::vector<FLFilteredApplicationAvatar>& avatars,
                     const Cached<FLFilteredApplicationList>& list, Switch switched,
                     std::function<bool(const QList<QUrl>&)> dropped);

    // Counts the avatars and not the list's entries, so a change of the list shows no new row
    // until the avatars follow.
    int numberOfRows() const override { return int(avatars_.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    // The alias in hex stays with a program when sorting moves its row. The bytes 01 AB give
    // "01ab".
    QString identity(int row) const override { return QString::fromLatin1(avatars_[size_t(row)].alias.toHex()); }

protected:
    void setChecked(int row, const TableColumn& column, bool checked) override;
    bool validateDrop(const QMimeData& data) const override;
    bool acceptDrop(const QMimeData& data) override;

private:
    const FLFilteredApplicationItem* itemAt(int row) const;

    const std::vector<FLFilteredApplicationAvatar>& avatars_;
    const Cached<FLFilteredApplicationList>& list_;
    Switch switched_;
    std::function<bool(const QList<QUrl>&)> dropped_;
};

/// Which programs may connect, and may be connected to, while application filtering is on.
class FLApplicationListController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLApplicationListController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

    // NoAlias covers three failures: a path that cannot be stored, an alias that cannot be made,
    // and a list that refuses the entry.
    enum class Added { Yes = 0, AlreadyListed = -1, NoAlias = -2 };
    /// Adds an entry, and notes in `log` that it was added; the caller sends the list and the log once for all.
    Added addApplicationAtPath(const QString& path, ChangeLog& log);

private:
    using Flag = FLFilteredApplicationItem::Flag;

    void lockTabView() override;
    void unlockTabView() override;
    void selectAll() override;

    // The list belongs to the records, so it can be changed even through this const method.
    FLFilteredApplicationList& list() const { return *records().gFilteredApplicationList; }
    bool isRead() const { return records().gFilteredApplicationList.isLoaded(); }
    // Sends the list as it is cached at this moment, so the change has to be made before the call.
    void push(const ChangeLog& log = {}) const { records().MPSetFilteredApplicationList(log); }
    /// Enables what the lock and the record allow.
    void enableControls();
    void rebuildAvatars();
    void sortAndShow(const QList<QByteArray>& selectedAliases);

    void addApplication();
    void addApplications(const QStringList& paths);
    bool acceptDrop(const QList<QUrl>& urls);
    void removeApplication();
    void removeSelectedEntries();
    void switchFlag(const FLFilteredApplicationAvatar& avatar, Flag flag, bool on);
    void switchMode(int tag);
    void switchSystemBehavior();
    void switchClassicBehavior();
    void switchBehavior(QCheckBox* box, FLFilteredApplicationList::Flag flag);
    void switchDefaultBehavior(int tag);
    void revealInFinder();
    void applicationListChanged();

    // The order of these three members matters. The model keeps a reference to the avatars, which
    // are therefore built before it. The form is destroyed first, so its table is gone before the
    // model it shows.
    std::vector<FLFilteredApplicationAvatar> avatarArray_;
    ApplicationModel model_;
    ApplicationListForm form_;
};

} // namespace fenlock
