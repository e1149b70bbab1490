#pragma once

#include "kit/prompts/FileChooser.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// Whether the import's file chooser offers a path.
bool isSettingsFileOrFolder(const QString& path);

/// Import and export of the daemon's settings. Only the path is sent: the daemon reads or writes the file, and
/// announces an import when it is done.
class SettingsFiles {
public:
    SettingsFiles(QWidget& window, RecordCache& records, std::function<bool()> isLocked);

    void exportSettings();
    void importSettings();
    /// Asks before importing a file that was opened from the desktop. Refused while the interface is locked, with a
    /// word why.
    void openFile(const QString& path);

    /// Whether one of the two file choosers is up.
    bool sheetDisplayed() const { return sheetDisplayed_; }

private:
    using Request = PortStatus (DaemonClient::*)(const QString&) const;

    PathChosen beginSheet(std::function<void(const QString&)> chosen);
    void importFrom(const QString& path);
    void exportTo(const QString& path);
    void refuseLockedImport(const QString& path);
    void send(Request request, const QString& path);

    QWidget& window_;
    RecordCache& records_;
    std::function<bool()> isLocked_;
    bool sheetDisplayed_ = false;
};

} // namespace fenlock
