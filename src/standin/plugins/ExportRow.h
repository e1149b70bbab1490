#pragma once

#include "model/export/FLExport.h"

#include <array>
#include <string>

// The table that both export formats write.

namespace fenlock::standin {

using ExportRow = std::array<std::string, 9>;

/// The column whose text is in the form that the plug-in's Info.plist asks for.
inline constexpr size_t eventColumn = 1;

ExportRow exportHeadings();
ExportRow exportRow(const FLExportRecord& record, const char* const* values, int32_t count);

/// Seconds since 1970 as local time, in a form that sorts and that spreadsheets read.
std::string exportDate(int64_t time);

void writeText(int file, const std::string& text);

} // namespace fenlock::standin
