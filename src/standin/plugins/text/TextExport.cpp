#include "standin/plugins/ExportRow.h"

#include <algorithm>

using namespace fenlock::standin;

namespace {

void writeLine(int file, const ExportRow& row)
{
    std::string line;
    for (std::string field : row) {
        // A name from outside must not be able to start a field or a line of its own.
        std::ranges::replace_if(
            field, [](unsigned char character) { return character < ' '; }, ' ');
        line += field + '\t';
    }
    line.back() = '\n';
    writeText(file, line);
}

} // namespace

void FLExportStart(int file, const char*, int32_t, int32_t, uint8_t, uint32_t, uint32_t, uint32_t)
{
    writeLine(file, exportHeadings());
}

void FLExportAdd(int file, const FLExportRecord* record, const char* const* values, int32_t count)
{
    writeLine(file, exportRow(*record, values, count));
}

void FLExportStop(int)
{
    // The format has no closing line.
}

int32_t FLExportExceptionRaised(int32_t)
{
    return FLExportKeepRecord;
}
