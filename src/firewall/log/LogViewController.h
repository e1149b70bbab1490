#pragma once

#include "firewall/log/LogTable.h"
#include "firewall/log/LogViewForm.h"
#include "model/log/FLLogReader.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// The user defaults under which a log view keeps how it shows the log.
struct LogViewKeys {
    QString displayedInfo;
    QString sortColumn;
    QString sortDirection;
    QString standardLayout;
    QString advancedLayout;
};

/// The behaviour that the log pane and the log window share: which records and columns are shown and in which order,
/// the play button, the lock, and the commands on the selected records. Its owner lays out the form and adds what is
/// its own.
class LogViewController : public QObject, public FLLogReader::Feed {
    Q_OBJECT

public:
    LogViewController(PaneContext& context, LogViewForm& form, FLDNRThreadPool& names, LogViewKeys keys);

    LogTable& table() { return table_; }
    const LogTable& table() const { return table_; }
    FLTableView& tableView() const { return *form_.IBarray_; }

    bool canDraw() const override;
    bool play() const override { return play_; }
    bool takeForceUpdate() override { return std::exchange(forceUpdate_, false); }
    void updateArray(const std::vector<FLLogRecord>& records) override;
    void reloadTable() override { table_.refresh(); }
    void fileIsMissing() override { emit fileWentMissing(); }

    /// Shows none of the records, until the next read.
    void clear();

    void playPause();
    /// Has the next poll read the file for this view, whether it changed or not.
    void forceUpdate() { forceUpdate_ = true; }

    /// Disables what changes how the log is shown; rows can no longer be selected.
    void setLocked(bool locked);
    bool locked() const { return locked_; }

    bool validateMenuAction(StandardAction action) const;
    void copy() const;
    void selectAll();
    void print() const;

    // On the one selected record.
    void copySource() const;
    void copyDestination() const;
    void findDomainInfo();
    void findRoute();
    void addStopList();
    void addFriendList();

    /// The commands on the selected records, for the table's own menu and any other.
    void addRecordCommands(QMenu* menu);

signals:
    /// New records were read, or the displayed classes changed.
    void recordsChanged();
    /// The log file is not there; what is shown stays.
    void fileWentMissing();

private:
    void switchDisplayedInfo(LogDisplay bit, bool on);
    void buildTableView(bool firstTime);
    void saveTableView(const QString& key) const;
    QStringList defaultColumns(bool firstTime) const;
    void sortOrderChanged(const SortOrder& order);
    void showSortOrder(const QString& column);
    void showPlayState();

    std::optional<int> selectedRow() const { return tableView().selectedRow(); }
    const FLLogRecord* selectedRecord() const;
    bool canCopySource() const;
    bool canCopyDestination() const;
    bool canActOnAddress() const;
    void copyText(const QString& content) const;
    QString selectedAddress() const;
    Navigator& navigator() const { return context_.navigator; }

    PaneContext& context_;
    LogViewForm& form_;
    LogViewKeys keys_;
    LogTable table_;
    SortOrder sortOrder_;
    bool play_ = true;
    bool forceUpdate_ = false;
    bool locked_ = false;
};

} // namespace fenlock
