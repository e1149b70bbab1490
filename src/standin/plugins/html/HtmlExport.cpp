/*
 * Writes the exported log as one HTML page with a table. FLExportStart opens the page and the
 * table and writes the headings, FLExportAdd appends a row for each record, and FLExportStop
 * closes what the start opened. The calls must come in that order for the page to be complete.
 */
#include "standin/plugins/ExportRow.h"

using namespace fenlock::standin;

namespace {

constexpr char pageStart[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Fenlock Log</title>
<style>
:root { color-scheme: light dark; font: 14px system-ui, sans-serif }
body { margin: 2em }
table { border-collapse: collapse }
th, td { padding: .4em .8em; text-align: left; border-bottom: 1px solid #8884 }
</style>
</head>
<body>
<h1>Fenlock Log</h1>
)";

// Works byte by byte, which suits UTF-8 because the bytes of multi-byte characters never equal
// these three signs. "a<b" becomes "a&lt;b". Quotes stay as they are, so the result fits between
// tags but not inside an attribute.
std::string escaped(const std::string& text)
{
    std::string html;
    for (const char character : text) {
        if (character == '&')
            html += "&amp;";
        else if (character == '<')
            html += "&lt;";
        else if (character == '>')
            html += "&gt;";
        else
            html += character;
    }
    return html;
}

void writeRow(int file, const ExportRow& row, const std::string& tag)
{
    std::string html = "<tr>";
    for (size_t column = 0; column < row.size(); ++column)
        html += '<' + tag + '>' + (column == eventColumn ? row[column] : escaped(row[column])) + "</" + tag + '>';
    writeText(file, html + "</tr>\n");
}

} // namespace

void FLExportStart(int file, const char*, int32_t, int32_t, uint8_t, uint32_t now, uint32_t, uint32_t)
{
    // `now` counts from FLExportEpoch, while exportDate() expects seconds since 1970.
    writeText(file, pageStart + ("<p>Exported " + exportDate(now + FLExportEpoch) + "</p>\n<table>\n"));
    writeRow(file, exportHeadings(), "th");
}

void FLExportAdd(int file, const FLExportRecord* record, const char* const* values, int32_t count)
{
    writeRow(file, exportRow(*record, values, count), "td");
}

void FLExportStop(int file)
{
    writeText(file, "</table>\n</body>\n</html>\n");
}

int32_t FLExportExceptionRaised(int32_t)
{
    return FLExportKeepRecord;
}
