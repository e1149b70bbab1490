#pragma once

#include "model/log/FLDNRThreadPool.h"
#include "model/log/WatchedFile.h"
#include "model/records/LogRecord.h"

#include <vector>

namespace fenlock {

/// The one reader of the firewall log file. Once a second it reads the file, if it has changed, for each view that
/// plays: the log pane, and the log window once there is one. Nothing is read while neither can draw.
class FLLogReader {
public:
    /// A view of the log, as the reader sees it.
    class Feed {
    public:
        virtual ~Feed() = default;

        /// Whether the view is on the screen now.
        virtual bool canDraw() const = 0;
        virtual bool play() const = 0;
        /// Whether the view asked for a read even of an unchanged file. The request ends here.
        virtual bool takeForceUpdate() = 0;
        /// The file was read for the view.
        virtual void updateArray(const std::vector<FLLogRecord>& records) = 0;
        /// Host names have arrived: the view shows them.
        virtual void reloadTable() = 0;
        /// There is no file, or a folder stands in its place. The view keeps what it shows.
        virtual void fileIsMissing() {}
    };

    FLLogReader(QString path, FLDNRThreadPool& names, Feed& tab);

    /// Null while there is no window.
    void setWindow(Feed* window) { window_ = window; }

    /// What was last read for the window, which takes it when it is shown.
    const std::vector<FLLogRecord>& saarray() const { return saarray_; }

    /// One poll.
    void updateTableFromFile();

private:
    void fileChanged(std::vector<FLLogRecord> records, bool tabPlays, bool windowPlays);
    void reloadForNames(Feed& feed, FLDNRThreadPool::View view);

    WatchedFile file_;
    FLDNRThreadPool& names_;
    Feed& tab_;
    Feed* window_ = nullptr;
    std::vector<FLLogRecord> saarray_;
    /// The window's buffer was refilled while the window could not draw.
    bool windowIsBehind_ = false;
};

} // namespace fenlock
