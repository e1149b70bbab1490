#pragma once

#include "firewall/log/LogTable.h"
#include "model/export/FLExportPlugInManager.h"

namespace fenlock {

/// The export that both log views offer: a save panel with a pop-up of the export formats, then the file, written
/// through the chosen plug-in from the records that the view shows when the user confirms.
void exportLogWithTarget(QWidget* window, const FLExportPlugInManager& manager, const LogTable& table);

/// Writes the records through the plug-in with that identifier. An existing file at the path is replaced only once
/// the new one is complete; every failure is told in an alert, and leaves the file as it was.
void createFile(QWidget* parent, const FLExportPlugInManager& manager, quint32 identifier, const QString& path,
                std::span<const FLLogRecord* const> records, bool withHostNames, const LogCellSource& source);

} // namespace fenlock
