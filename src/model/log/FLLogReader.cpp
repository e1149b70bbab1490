#include "model/log/FLLogReader.h"

#include "model/log/LogFile.h"

namespace fenlock {

using View = FLDNRThreadPool::View;

FLLogReader::FLLogReader(QString path, FLDNRThreadPool& names, Feed& tab)
    : file_(std::move(path)), names_(names), tab_(tab)
{
}

void FLLogReader::updateTableFromFile()
{
    const bool windowCanDraw = window_ && window_->canDraw();
    const bool windowPlays = window_ && window_->play();
    const bool windowForces = window_ && window_->takeForceUpdate();
    if (!tab_.canDraw() && !windowCanDraw)
        return;
    if (!file_.exists())
        return tab_.fileIsMissing();

    // A request for a read is used up, even while no view plays to take it.
    const bool tabForces = tab_.takeForceUpdate();
    if (tabForces || windowForces)
        file_.forceUpdate();

    const bool tabPlays = tab_.play();
    if (tabPlays || windowPlays) {
        // A file that cannot be read leaves the records as they were, as if it had not changed.
        if (const std::optional<QByteArray> content = file_.readIfChanged())
            return fileChanged(parseLogFile(*content), tabPlays, windowPlays);
    }

    reloadForNames(tab_, View::Tab);
    if (window_ && windowIsBehind_ && windowCanDraw && windowPlays) {
        windowIsBehind_ = false;
        window_->updateArray(saarray_);
    }
    if (window_)
        reloadForNames(*window_, View::Window);
}

void FLLogReader::fileChanged(std::vector<FLLogRecord> records, bool tabPlays, bool windowPlays)
{
    if (tabPlays)
        tab_.updateArray(records);
    else
        reloadForNames(tab_, View::Tab);
    if (!window_)
        return;
    if (windowPlays) {
        saarray_ = std::move(records);
        windowIsBehind_ = !window_->canDraw();
        if (!windowIsBehind_)
            window_->updateArray(saarray_);
    } else {
        reloadForNames(*window_, View::Window);
    }
}

void FLLogReader::reloadForNames(Feed& feed, View view)
{
    if (feed.canDraw() && names_.takeRefreshFlag(view))
        feed.reloadTable();
}

} // namespace fenlock
